/*
 * Keeps the first noted signal in one flag until the program is ready to die by it.
 */
#include "platform/end_signal.h"

#include <signal.h>

namespace platform {
namespace {

volatile sig_atomic_t g_end_signal = 0;

}  // namespace

void note_end_signal(int sig) {
  if (!g_end_signal) g_end_signal = sig;
}

int pending_end_signal() { return g_end_signal; }

void clear_pending_end_signal() { g_end_signal = 0; }

void end_by_pending_signal() {
  const int sig = g_end_signal;
  if (sig == 0) return;
  // Default action first: an instance already pending is delivered as soon as it is unblocked.
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

}  // namespace platform
