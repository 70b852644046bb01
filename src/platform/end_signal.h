#pragma once
// A hang-up (SIGHUP) or termination (SIGTERM) asks the program to end: the
// handlers only note it, the program keeps its work and gives the terminal
// back, and then it ends by the signal, so that its parent sees how it ended.
#include <csignal>

namespace platform {

// Notes the signal; safe inside a signal handler. The first one counts.
void note_end_signal(int sig);
// The noted signal, 0 if none.
int pending_end_signal();
// Ends the process by the noted signal with its default action. Returns when
// no signal was noted.
void end_by_pending_signal();
// Forgets a noted signal (tests).
void clear_pending_end_signal();

// Notes SIGHUP and SIGTERM from now on (where they are not ignored), for a
// program without a terminal, which installs no handlers of its own.
void note_end_signals();

// While one lives, SIGHUP and SIGTERM are noted and passed on to the child
// named by child_started; one that came before is passed on at once.
class PassOnEndSignals {
 public:
  PassOnEndSignals();
  ~PassOnEndSignals();
  PassOnEndSignals(const PassOnEndSignals&) = delete;
  PassOnEndSignals& operator=(const PassOnEndSignals&) = delete;
  void child_started(int pid);

 private:
  bool installed_[2] = {};
  struct sigaction previous_[2]{};
};

}  // namespace platform
