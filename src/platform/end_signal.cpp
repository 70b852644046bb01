/*
 * Records the first SIGHUP or SIGTERM in a global that the rest of the program polls, and can
 * forward the signal to one child process. The handlers do no more than store a number and call
 * kill; the process ends later, in normal code, by raising the same signal again.
 */
#include "platform/end_signal.h"

#include <signal.h>

namespace platform {
namespace {

volatile sig_atomic_t g_end_signal = 0;
// The child that a hang-up or termination is passed on to.
volatile sig_atomic_t g_child = 0;

constexpr int kEndSignals[2] = {SIGHUP, SIGTERM};

void note(int sig) { note_end_signal(sig); }

void pass_on(int sig) {
  note_end_signal(sig);
  if (g_child > 0) kill(static_cast<pid_t>(g_child), sig);
}

// Installs the handler for both, except where the signal is ignored.
void install(void (*handler)(int), struct sigaction* previous, bool* installed) {
  for (size_t i = 0; i < 2; ++i) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    struct sigaction old {};
    // The first sigaction call only queries, so an ignored signal, as under nohup, stays ignored.
    installed[i] = sigaction(kEndSignals[i], nullptr, &old) == 0 && old.sa_handler != SIG_IGN &&
                   sigaction(kEndSignals[i], &action, nullptr) == 0;
    if (previous) previous[i] = old;
  }
}

}  // namespace

PassOnEndSignals::PassOnEndSignals() { install(pass_on, previous_, installed_); }

PassOnEndSignals::~PassOnEndSignals() {
  // Cleared before the old handlers return, so that a late signal is not sent to a pid that may be
  // gone.
  g_child = 0;
  for (size_t i = 0; i < 2; ++i)
    if (installed_[i]) sigaction(kEndSignals[i], &previous_[i], nullptr);
}

void PassOnEndSignals::child_started(int pid) {
  // Stored before the check: a signal arriving between the two lines reaches the child through the
  // handler.
  g_child = pid;
  if (const int sig = pending_end_signal()) kill(static_cast<pid_t>(pid), sig);  // came before the child was known
}

void note_end_signals() {
  bool installed[2];
  install(note, nullptr, installed);
}

void note_end_signal(int sig) {
  if (!g_end_signal) g_end_signal = sig;
}

int pending_end_signal() { return g_end_signal; }

void clear_pending_end_signal() { g_end_signal = 0; }

void end_by_pending_signal() {
  const int sig = g_end_signal;
  if (sig == 0) return;
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  // A blocked signal would stay pending, and raise would return without ending the process.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

}  // namespace platform
