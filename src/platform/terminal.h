#pragma once
// The real screen and keyboard: video memory shown on a tty through one output
// buffer (terminal_output), keys decoded into BIOS key codes (terminal_input),
// the tty given back on every way out (terminal_signals).
#include <termios.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/key_table.h"
#include "platform/sgr_colours.h"
#include "platform/terminal_input.h"
#include "platform/terminal_output.h"
#include "platform/terminal_signals.h"

namespace platform {

inline constexpr const char* kNeedTerminal = "This program needs a terminal (at least 80 x 25).";
// Set by the launcher for the programs it starts: it keeps the alternate
// screen between them, so that a hand-over never shows the shell.
inline constexpr const char* kScreenSharedEnv = "KEDGE_SCREEN";

struct TerminalSettings {
  std::string term;         // TERM
  std::string colorterm;    // COLORTERM
  bool no_color = false;    // NO_COLOR is set
  int escape_wait_ms = 50;  // how long a lone Esc waits for the rest of a sequence
  // The launcher holds the screen: on exit the last picture stays up and the
  // normal screen is not brought back.
  bool screen_shared = false;
  // This is the launcher: a child takes the screen as it is, without the
  // normal screen showing in between.
  bool share_screen_with_children = false;

  static TerminalSettings from_environment();
};

class Terminal : public Backend {
 public:
  // Takes the tty on the given descriptors: raw mode, alternate screen. A
  // terminal without colours sets the video mode to 7 (monochrome). The first
  // Terminal also takes the signals (see terminal_signals.h), so that the tty
  // is restored on every exit.
  Terminal(Video& video, int in_fd, int out_fd, TerminalSettings settings);
  ~Terminal() override;

  bool key_ready() override;
  // Throws InputClosed when the terminal has gone or a hang-up or termination
  // signal asks the program to end.
  uint16_t read_key() override;
  bool wait_key_ready(int milliseconds) override;
  void present() override;
  void beep() override;
  void write_stdout(uint8_t c) override;
  // Hands the tty to a child; resume takes it back, and the next present()
  // draws everything in one go.
  void suspend() override;
  void resume() override;
  void show_to_child(std::string_view text) override;

  // Forgets what the terminal shows: the next present() draws everything.
  void invalidate();
  ColourStyle colour_style() const { return style_; }
  bool too_small() const { return too_small_; }
  long bytes_written() const { return bytes_written_; }
  long bytes_read() const { return bytes_read_; }

 private:
  void enter();
  void leave(bool to_normal_screen);
  void query_size();
  void handle_signal_events();
  bool pump(int timeout_ms);
  void read_input();
  void decode(bool force);
  void flush();

  int in_fd_;
  int out_fd_;
  TerminalSettings settings_;
  KeyFamily family_;
  ColourStyle style_;
  KeyInput input_;
  ScreenWriter writer_;
  bool have_termios_ = false;
  termios saved_{};
  std::string restore_sequence_;  // back to the normal screen
  std::string keep_sequence_;     // modes restored, the picture left up
  std::unique_ptr<TerminalSignals> signals_;

  std::string out_;
  long bytes_written_ = 0;
  long bytes_read_ = 0;
  std::chrono::steady_clock::time_point last_present_{};
  std::chrono::steady_clock::time_point drained_at_{};  // the last read that left the tty empty

  int rows_ = kRows, cols_ = kColumns;
  bool too_small_ = false;
  bool suspended_ = false;
  bool input_closed_ = false;
  bool output_broken_ = false;
  bool wake_readable_ = false;  // the last poll saw the signal pipe readable
};

struct TerminalOpening {
  std::unique_ptr<Terminal> terminal;
  std::string error;  // kNeedTerminal when standard input or output is no tty
};

// The terminal on standard input and output, set up from the environment; the
// launcher's shares its screen with the programs it starts.
enum class TerminalRole { program, launcher };
TerminalOpening open_terminal(Video& video, TerminalRole role = TerminalRole::program);

}  // namespace platform
