// One keystroke in a form field, from the key arriving on the terminal to the
// screen flushed out: CPU time and bytes sent per key. Keys are typed into the
// "Borrower:" field of A-1 through a pseudo-terminal, alternating a letter and
// Backspace, so every key changes the screen.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "bench_report_session.h"
#include "velda/velda_session.h"
#include "platform/terminal.h"
#include "screens/field_editor.h"

namespace {

double thread_cpu_us() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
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
  std::filesystem::remove_all(dir);

  const int key_count = 2 * kPairs + 2;
  std::printf("keystroke: %d keys, ended with key 0x%04X\n", key_count, result);
  std::printf("keystroke: CPU time %.1f us per key (screen drawing included)\n", cpu / key_count);
  std::printf("keystroke: %.1f bytes sent to the terminal per key\n", static_cast<double>(bytes) / key_count);
  return 0;
}
