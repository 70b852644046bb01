// One keystroke in a form field, from the key arriving on the terminal to the
// screen flushed out: CPU time and bytes sent per key. Keys are typed into the
// "Borrower:" field of A-1 through a pseudo-terminal, alternating a letter and
// Backspace, so every key changes the screen. First all at once (type-ahead),
// then one key at a time, each after the screen answered the last, beside a
// raw echo on a pseudo-terminal of its own measured the same way.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <termios.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_report_session.h"
#include "peer_timing.h"
#include "platform/terminal.h"
#include "screens/field_editor.h"
#include "velda/velda_session.h"

namespace {

double thread_cpu_us() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// Writes each key and waits (a second at most) for the answer on the screen.
void type_in_step(int master, const std::vector<std::string>& keys) {
  char buf[16384];
  for (const std::string& k : keys) {
    if (::write(master, k.data(), k.size()) != static_cast<ssize_t>(k.size())) return;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 1000) > 0) [[maybe_unused]]
      ssize_t n = ::read(master, buf, sizeof buf);
  }
}

// The peer: read what came, write it back, as little as a program can do per key.
void echo_keys(int fd, size_t count) {
  char buf[64];
  for (size_t i = 0; i < count; ++i) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, -1) <= 0) return;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0 || ::write(fd, buf, static_cast<size_t>(n)) != n) return;
  }
}

std::vector<std::string> step_keys(int pairs) {
  std::vector<std::string> keys = {"\r"};
  for (int i = 0; i < pairs; ++i) {
    keys.push_back("x");
    keys.push_back("\x7f");
  }
  keys.push_back("\x1bOP");
  return keys;
}

}  // namespace

int main() {
  constexpr int kPairs = 1500;
  winsize ws{};
  ws.ws_row = platform::kRows;
  ws.ws_col = platform::kColumns;
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return 1;
  std::atomic<bool> stop{false};
  std::thread drain([&] {
    char buf[16384];
    while (!stop) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 10) > 0 && ::read(master, buf, sizeof buf) <= 0) break;
    }
  });

  const auto dir = make_bench_folder("bench_keys_");
  auto video = std::make_unique<platform::Video>();
  platform::TerminalSettings settings;
  settings.term = "xterm-256color";
  settings.colorterm = "truecolor";
  auto terminal = std::make_unique<platform::Terminal>(*video, slave, slave, settings);
  platform::Terminal* term = terminal.get();
  frame::Program program(std::move(terminal));
  frame::VeldaSession v(program);
  open_bench_report(v, dir);
  v.calc.pos.section = 'A';

  // Into the second field: Enter once, then letter / Backspace pairs, then F1.
  std::string keys = "\r";
  for (int i = 0; i < kPairs; ++i) keys += "x\x7f";
  keys += "\x1bOP";
  std::thread typist([&] {
    size_t off = 0;
    while (off < keys.size()) {
      ssize_t n = ::write(master, keys.data() + off, std::min<size_t>(256, keys.size() - off));
      if (n > 0) off += static_cast<size_t>(n);
      usleep(200);
    }
  });

  // Warm up on the first screen, then measure from the first keystroke.
  const long bytes_before = term->bytes_written();
  const double cpu_before = thread_cpu_us();
  int result = screens::edit_form_section(v.session, 'A', false, false);
  const double cpu = thread_cpu_us() - cpu_before;
  const long bytes = term->bytes_written() - bytes_before;
  typist.join();
  stop = true;
  drain.join();

  const int key_count = 2 * kPairs + 2;
  std::printf("keystroke: %d keys, ended with key 0x%04X\n", key_count, result);
  std::printf("keystroke: CPU time %.1f us per key (screen drawing included)\n", cpu / key_count);
  std::printf("keystroke: %.1f bytes sent to the terminal per key\n", static_cast<double>(bytes) / key_count);

  // One key at a time: VELDA on its terminal, the echo on a raw one of its own.
  constexpr int kStepPairs = 200, kRuns = 11;
  const std::vector<std::string> step = step_keys(kStepPairs);
  int echo_master = -1, echo_slave = -1;
  if (openpty(&echo_master, &echo_slave, nullptr, nullptr, &ws) != 0) return 1;
  termios raw{};
  tcgetattr(echo_slave, &raw);
  cfmakeraw(&raw);
  tcsetattr(echo_slave, TCSANOW, &raw);
  auto measure = [&](int master_fd, const std::function<void()>& run) {
    std::thread typist_thread([&] { type_in_step(master_fd, step); });
    const double before = thread_cpu_us();
    run();
    const double used = thread_cpu_us() - before;
    typist_thread.join();
    return used / static_cast<double>(step.size());
  };
  const auto p = bench_support::interleave(
      kRuns, [&] { return measure(master, [&] { screens::edit_form_section(v.session, 'A', false, false); }); },
      [&] { return measure(echo_master, [&] { echo_keys(echo_slave, step.size()); }); });
  bench_support::print_paired("keystroke, one at a time: CPU per key", "us", p, "a raw echo", kRuns);
  std::filesystem::remove_all(dir);
  return 0;
}
