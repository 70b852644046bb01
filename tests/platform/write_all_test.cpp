#include "platform/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "platform/io_faults.h"

namespace {

void ignore_signal(int) {}

std::string pattern(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return s;
}

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(fd, O_CLOEXEC), 0); }
  ~Pipe() {
    for (int f : fd)
      if (f >= 0) ::close(f);
  }
  int fd[2] = {-1, -1};
};

// A full pipe cuts writes short, and a signal without SA_RESTART interrupts
// the writer again and again; every byte still arrives, in order.
TEST(WriteAllTest, ShortWritesAndSignalsLoseNoByte) {
  struct sigaction sa {
  }, old{};
  sa.sa_handler = ignore_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  ASSERT_EQ(sigaction(SIGUSR1, &sa, &old), 0);
  Pipe p;
  const std::string bytes = pattern(3 << 20);
  std::atomic<bool> finished{false};
  bool good = false;
  size_t written = 0;
  std::thread writer([&] {
    good = platform::write_all(p.fd[1], bytes, {}, &written);
    finished = true;
  });
  std::string got;
  std::vector<char> buf(1000);  // smaller than the pipe: the writer is cut short
  while (got.size() < bytes.size()) {
    pthread_kill(writer.native_handle(), SIGUSR1);
    const ssize_t n = ::read(p.fd[0], buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    ASSERT_GT(n, 0);
    got.append(buf.data(), static_cast<size_t>(n));
  }
  writer.join();
  sigaction(SIGUSR1, &old, nullptr);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(good);
  EXPECT_EQ(written, bytes.size());
  EXPECT_TRUE(got == bytes);
}

TEST(WriteAllTest, AWriteThatFailsIsToldWithItsErrnoAndTheCountSoFar) {
  std::signal(SIGPIPE, SIG_IGN);
  {
    Pipe p;
    ::close(p.fd[0]);
    p.fd[0] = -1;
    size_t written = 99;
    EXPECT_FALSE(platform::write_all(p.fd[1], "abc", {}, &written));
    EXPECT_EQ(errno, EPIPE);
    EXPECT_EQ(written, 0u);
  }
  {
    // A full non-blocking pipe with no wait allowed gives up at once.
    Pipe p;
    ASSERT_EQ(::fcntl(p.fd[1], F_SETFL, O_NONBLOCK), 0);
    const std::string bytes = pattern(1 << 20);
    size_t written = 0;
    EXPECT_FALSE(platform::write_all(p.fd[1], bytes, {.wait_ms = 0}, &written));
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, bytes.size());
  }
}

// The fault hook sees every write, and no write is larger than the piece,
// so that a test can stop a file in its middle.
TEST(WriteAllTest, WithAFaultPathEveryPieceIsAskedFirst) {
  Pipe p;
  int asked = 0;
  platform::ScopedIoFault hook([&](platform::IoOp op, const char* path) {
    EXPECT_EQ(op, platform::IoOp::write);
    EXPECT_STREQ(path, "TARGET");
    return ++asked == 3 ? ENOSPC : 0;
  });
  size_t written = 0;
  EXPECT_FALSE(platform::write_all(p.fd[1], pattern(10000), {.fault_path = "TARGET", .piece = 4096}, &written));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(written, 8192u);
}

}  // namespace
