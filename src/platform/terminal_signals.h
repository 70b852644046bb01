#pragma once
// Signals while a program holds the terminal. Fatal signals give the tty back
// before the process dies; a hang-up or termination is only noted, so that the
// program can keep its work and end in order; a stop hands the tty back, and a
// resize or continue wakes the key wait.
#include <termios.h>

#include <string>

namespace platform {

// What a handler writes to give the tty back.
struct TtyRestore {
  int in_fd = -1;
  int out_fd = -1;
  bool have_termios = false;
  termios saved{};
  std::string sequence;  // at most 127 bytes are kept
};

struct SignalEvents {
  bool resized = false;
  bool continued = false;
  int ending = 0;  // a hang-up or termination was noted (end_signal.h)
};

class TerminalSignals {
 public:
  // Takes the signals unless another TerminalSignals holds them (owner() false).
  explicit TerminalSignals(const TtyRestore& restore);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  bool owner() const { return owner_; }
  // Readable after any signal that the key wait must see.
  int wake_fd() const { return wake_[0]; }
  // A fatal signal restores the tty only while it is armed (raw mode is on).
  void arm(bool on);
  // What happened since the last call; empties the wake pipe when a signal
  // filled it, or when a poll saw it readable (a handler on another thread
  // may not have written its byte yet when the flag was read).
  SignalEvents take_events(bool pipe_readable = false);

 private:
  bool owner_ = false;
  int wake_[2] = {-1, -1};
};

}  // namespace platform
