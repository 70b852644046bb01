// Signals while a terminal is held, each in a child process on its own pty.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/end_signal.h"
#include "platform/terminal.h"
#include "platform/terminal_signals.h"

namespace {

struct ChildRun {
  int status = 0;
  std::string tty_output;  // what the child wrote to its terminal
  std::string report;      // what it wrote to the report pipe
  bool tty_restored = false;
};

// Runs `body` in a child holding a Terminal on a fresh pty; `body` gets the
// terminal and the write end of a report pipe.
ChildRun run_in_child(const std::function<void(platform::Terminal&, int)>& body) {
  ChildRun run;
  int master = -1, slave = -1;
  winsize ws{};
  ws.ws_row = platform::kRows;
  ws.ws_col = platform::kColumns;
  EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
  termios before{};
  tcgetattr(slave, &before);
  int report[2];
  EXPECT_EQ(pipe(report), 0);
  const pid_t child = fork();
  if (child == 0) {
    ::close(report[0]);
    {
      platform::Video video;
      platform::Terminal t(video, slave, slave, {"xterm-256color", "", false, 50});
      t.present();
      body(t, report[1]);
    }
    platform::end_by_pending_signal();
    _exit(3);
  }
  ::close(report[1]);
  char buf[1024];
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) run.report.append(buf, static_cast<size_t>(n));
  ::close(report[0]);
  EXPECT_EQ(waitpid(child, &run.status, 0), child);
  pollfd p{master, POLLIN, 0};
  while (poll(&p, 1, 0) > 0) {
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    run.tty_output.append(buf, static_cast<size_t>(n));
  }
  termios after{};
  tcgetattr(slave, &after);
  run.tty_restored = after.c_lflag == before.c_lflag && after.c_iflag == before.c_iflag &&
                     run.tty_output.find("\x1b[?1049l") != std::string::npos;
  ::close(master);
  ::close(slave);
  return run;
}

void say(int fd, const std::string& text) { EXPECT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size())); }

// "key", or "closed" and the signal that ended the wait.
void say_how_the_key_wait_ended(platform::Terminal& t, int report) {
  try {
    t.read_key();
    say(report, "key");
  } catch (const platform::InputClosed&) {
    say(report, "closed " + std::to_string(platform::pending_end_signal()));
  }
}

TEST(TerminalSignals, FatalSignalRestoresAndDies) {
  const ChildRun run = run_in_child([](platform::Terminal&, int) { raise(SIGQUIT); });
  ASSERT_TRUE(WIFSIGNALED(run.status));
  EXPECT_EQ(WTERMSIG(run.status), SIGQUIT);
  EXPECT_NE(run.tty_output.find("\x1b[?1049h"), std::string::npos);
  EXPECT_TRUE(run.tty_restored);
}

// A hang-up or termination ends the key wait as a closed keyboard does, so that
// the program keeps its work; it dies of the signal only after the tty is back.
TEST(TerminalSignals, HangUpAndTerminationEndTheKeyWaitInOrder) {
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(sig);
    const ChildRun run = run_in_child([sig](platform::Terminal& t, int report) {
      kill(getpid(), sig);
      say_how_the_key_wait_ended(t, report);
    });
    EXPECT_EQ(run.report, "closed " + std::to_string(sig));
    ASSERT_TRUE(WIFSIGNALED(run.status));
    EXPECT_EQ(WTERMSIG(run.status), sig);
    EXPECT_TRUE(run.tty_restored);
  }
}

// The handler may run on another thread, whatever moment it comes at: the
// key wait still learns of the signal through the wake pipe.
TEST(TerminalSignals, ASignalHandledOnAnotherThreadEndsTheKeyWait) {
  const ChildRun run = run_in_child([](platform::Terminal& t, int report) {
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, nullptr);  // only the sender can take it
    std::thread sender([] {
      sigset_t open;
      sigemptyset(&open);
      sigaddset(&open, SIGTERM);
      pthread_sigmask(SIG_UNBLOCK, &open, nullptr);
      kill(getpid(), SIGTERM);
    });
    say_how_the_key_wait_ended(t, report);
    sender.join();
  });
  EXPECT_EQ(run.report, "closed " + std::to_string(SIGTERM));
}

TEST(TerminalSignals, WithoutASignalNothingIsPending) {
  const ChildRun run = run_in_child([](platform::Terminal& t, int report) {
    EXPECT_FALSE(t.wait_key_ready(0));
    say(report, std::to_string(platform::pending_end_signal()));
  });
  EXPECT_EQ(run.report, "0");
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 3);
}

}  // namespace
