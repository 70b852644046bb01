#pragma once
// The real screen and keyboard: video memory shown on a tty through one output
// buffer, keys decoded by libtermkey into BIOS key codes.
#include <termios.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/key_table.h"
#include "platform/sgr_colours.h"

struct TermKey;

namespace platform {

inline constexpr const char* kNeedTerminal = "This program needs a terminal (at least 80 x 25).";

struct TerminalSettings {
  std::string term;       // TERM
  std::string colorterm;  // COLORTERM
  bool no_color = false;  // NO_COLOR is set
  int escape_wait_ms = 50;  // how long a lone Esc waits for the rest of a sequence

  static TerminalSettings from_environment();
};

class Terminal : public Backend {
 public:
  // Takes the tty on the given descriptors: raw mode, alternate screen. A
  // terminal without colours sets the video mode to 7 (monochrome). The first
  // Terminal also takes SIGWINCH, SIGCONT, SIGTSTP and, where nobody else has
  // claimed them, the fatal signals, so that the tty is restored on every exit.
  Terminal(Video& video, int in_fd, int out_fd, TerminalSettings settings);
  ~Terminal() override;

  bool key_ready() override;
  uint16_t read_key() override;  // throws InputClosed when the terminal has gone
  bool wait_key_ready(int milliseconds) override;
  void present() override;
  void beep() override;
  void write_stdout(uint8_t c) override;
  void suspend() override;
  void resume() override;

  // Forgets what the terminal shows: the next present() draws everything.
  void invalidate();
  ColourStyle colour_style() const { return style_; }
  bool too_small() const { return too_small_; }
  long bytes_written() const { return bytes_written_; }

 private:
  void enter();
  void leave();
  void query_size();
  void handle_signal_flags();
  bool pump(int timeout_ms);
  void read_input();
  void decode_buffered(bool force);
  void draw_screen();
  void draw_message();
  void draw_cursor();
  void move_to(int row, int col);
  void set_look(uint8_t attribute);
  void build_looks(ColourStyle style);
  void flush();

  int in_fd_;
  int out_fd_;
  TerminalSettings settings_;
  KeyFamily family_;
  ColourStyle style_;
  TermKey* termkey_ = nullptr;
  KeyDecoder decoder_;
  std::deque<uint16_t> keys_;
  bool partial_ = false;  // termkey holds the start of a sequence
  std::chrono::steady_clock::time_point partial_deadline_{};

  bool have_termios_ = false;
  termios saved_{};
  int wake_[2] = {-1, -1};  // self-pipe: signal handlers wake the key wait
  bool owner_ = false;      // this Terminal holds the signal handlers
  std::string restore_sequence_;

  std::string out_;
  long bytes_written_ = 0;
  std::chrono::steady_clock::time_point last_present_{};

  // What the terminal shows.
  std::array<uint8_t, kVideoBytes> shown_{};
  bool shown_valid_ = false;
  bool message_shown_ = false;
  int cur_row_ = -1, cur_col_ = -1;  // -1: unknown
  int look_ = -1;
  int cursor_visible_ = -1;
  int cursor_block_ = -1;

  // SGR per attribute for the style in use.
  std::array<std::string, 256> sgr_;
  std::array<uint8_t, 256> look_id_{};
  std::array<bool, 256> blank_{};
  ColourStyle looks_style_ = ColourStyle::Mono;
  bool looks_built_ = false;

  int rows_ = kRows, cols_ = kColumns;
  bool too_small_ = false;
  bool suspended_ = false;
  bool input_closed_ = false;
  bool output_broken_ = false;
};

struct TerminalOpening {
  std::unique_ptr<Terminal> terminal;
  std::string error;  // kNeedTerminal when standard input or output is no tty
};

// The terminal on standard input and output, set up from the environment.
TerminalOpening open_terminal(Video& video);

}  // namespace platform
