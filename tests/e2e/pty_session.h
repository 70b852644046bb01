#pragma once
// Runs a real program in a pseudo-terminal and reads its screen through a
// terminal emulator, as a user would see it.
#include <functional>
#include <map>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

class PtySession {
 public:
  PtySession(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::string& working_dir, int rows = 25, int cols = 80);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Sends bytes as the terminal's keyboard would.
  void send(const std::string& bytes);
  // Closes the terminal as a window that is shut does: the programs on it get SIGHUP.
  void hang_up();
  // Sends a signal to the program started (not to the ones it starts).
  void send_signal(int sig);
  // Reads output for up to `ms` milliseconds (stops early when the child ends).
  void pump(int ms);
  // Waits until the screen shows the text anywhere (or the timeout passes).
  bool wait_for(const std::string& text, int timeout_ms = 10000);
  // Reads output until the condition holds; false when it still does not after
  // the timeout, which only a hang reaches.
  bool pump_until(const std::function<bool()>& condition, int timeout_ms = 10000);
  // Waits until the program has read every byte sent to its terminal.
  bool wait_keys_read(int timeout_ms = 10000);
  bool running();
  // Waits for the child to end; its exit code, or -1 on timeout.
  int wait_exit(int timeout_ms = 10000);

  std::string row(int r) const;                           // one screen row as UTF-8
  const std::string& raw_output() const { return raw_; }  // every byte the programs wrote
  std::string screen() const;                             // all rows, newline-separated
  bool contains(const std::string& text) const;
  int pid() const { return pid_; }  // the program started

 private:
  int master_ = -1;
  int pid_ = -1;
  int status_ = -1;
  bool exited_ = false;
  int rows_, cols_;
  std::string raw_;
  VTerm* vt_ = nullptr;
  VTermScreen* vs_ = nullptr;
  void reap(bool block);
};
