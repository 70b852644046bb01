#include "platform/terminal_signals.h"

#include "platform/end_signal.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/write_all.h"

namespace platform {
namespace {

// Filled before the handlers are installed; the handlers only read it.
struct RestoreState {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  volatile sig_atomic_t woken = 0;  // a byte went to the wake pipe
  int in_fd = -1;
  int out_fd = -1;
  int wake_fd = -1;
  bool have_termios = false;
  termios saved{};
  char sequence[128] = {};
  size_t length = 0;
};

RestoreState g_restore;
bool g_owned = false;
bool g_atexit_registered = false;

constexpr int kFatalSignals[] = {SIGINT, SIGQUIT, SIGSEGV, SIGABRT};
constexpr int kEndingSignals[] = {SIGHUP, SIGTERM};
struct sigaction g_previous[NSIG];
bool g_installed[NSIG] = {};

void restore_now() {
  if (!g_restore.armed) return;
  const int saved_errno = errno;
  // Never waits in a signal handler: a terminal that takes nothing gets nothing.
  write_all(g_restore.out_fd, std::string_view(g_restore.sequence, g_restore.length), {.wait_ms = 0});
  if (g_restore.have_termios) tcsetattr(g_restore.in_fd, TCSANOW, &g_restore.saved);
  errno = saved_errno;
}

void wake() {
  const int saved_errno = errno;
  if (g_restore.wake_fd >= 0) {
    g_restore.woken = 1;
    const char c = 'w';
    [[maybe_unused]] ssize_t n = ::write(g_restore.wake_fd, &c, 1);
  }
  errno = saved_errno;
}

void on_fatal_signal(int sig) {
  restore_now();
  g_restore.armed = 0;
  // Deliver it again with the disposition that was there before us.
  sigaction(sig, &g_previous[sig], nullptr);
  // sig is blocked while its handler runs, so this one stays pending and strikes with the old
  // disposition once the handler returns.
  raise(sig);
}

// The program keeps its work and ends through its normal way out.
void on_ending_signal(int sig) {
  note_end_signal(sig);
  wake();
}

void on_window_change(int) {
  g_restore.resized = 1;
  wake();
}

void on_continue(int) {
  g_restore.continued = 1;
  wake();
}

void on_stop(int) {
  // Hand the tty back before stopping; SIGCONT takes it again.
  restore_now();
  const int saved_errno = errno;
  kill(getpid(), SIGSTOP);
  errno = saved_errno;
}

void at_exit_restore() {
  restore_now();
  g_restore.armed = 0;
}

bool ours(void (*h)(int)) {
  return h == on_fatal_signal || h == on_ending_signal || h == on_window_change || h == on_continue || h == on_stop;
}

void install(int sig, void (*handler)(int), bool only_if_default) {
  struct sigaction old {};
  if (sigaction(sig, nullptr, &old) != 0) return;
  if (only_if_default && old.sa_handler != SIG_DFL) return;  // somebody else's: leave it
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (sigaction(sig, &action, &g_previous[sig]) == 0) g_installed[sig] = true;
}

void uninstall_all() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!g_installed[sig]) continue;
    g_installed[sig] = false;
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0) continue;
    // A handler that somebody installed after ours stays.
    if (ours(now.sa_handler)) sigaction(sig, &g_previous[sig], nullptr);
  }
}

}  // namespace

TerminalSignals::TerminalSignals(const TtyRestore& restore) {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe");
  if (g_owned) return;
  g_owned = owner_ = true;
  g_restore.in_fd = restore.in_fd;
  g_restore.out_fd = restore.out_fd;
  g_restore.wake_fd = wake_[1];
  g_restore.have_termios = restore.have_termios;
  g_restore.saved = restore.saved;
  g_restore.length = std::min(restore.sequence.size(), sizeof g_restore.sequence - 1);
  std::memcpy(g_restore.sequence, restore.sequence.data(), g_restore.length);
  g_restore.resized = 0;
  g_restore.continued = 0;
  for (int sig : kFatalSignals) install(sig, on_fatal_signal, true);
  for (int sig : kEndingSignals) install(sig, on_ending_signal, true);
  install(SIGWINCH, on_window_change, false);
  install(SIGCONT, on_continue, false);
  install(SIGTSTP, on_stop, true);
  // atexit has no way to unregister, so one registration serves later owners too; with armed at 0
  // it does nothing.
  if (!g_atexit_registered) {
    g_atexit_registered = true;
    std::atexit(at_exit_restore);
  }
}

TerminalSignals::~TerminalSignals() {
  if (owner_) {
    g_restore.armed = 0;
    uninstall_all();
    g_restore.wake_fd = -1;
    g_owned = false;
  }
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void TerminalSignals::arm(bool on) {
  if (owner_) g_restore.armed = on ? 1 : 0;
}

SignalEvents TerminalSignals::take_events(bool pipe_readable) {
  SignalEvents events;
  // Only a signal fills the pipe: a read per call would cost a system call
  // on every key for nothing.
  if (pipe_readable || (owner_ && g_restore.woken)) {
    if (owner_) g_restore.woken = 0;
    char drain[64];
    while (::read(wake_[0], drain, sizeof drain) > 0) {
    }
  }
  if (!owner_) return events;
  if (g_restore.continued) {
    g_restore.continued = 0;
    events.continued = true;
  }
  if (g_restore.resized) {
    g_restore.resized = 0;
    events.resized = true;
  }
  events.ending = pending_end_signal();
  return events;
}

}  // namespace platform
