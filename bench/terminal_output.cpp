// Terminal output for a changed field (20 cells) and for a full-screen redraw:
// bytes written and time per flush, into a pseudo-terminal that a thread
// drains, and into /dev/null for the rendering cost alone.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/terminal.h"

namespace {

// A pseudo-terminal of the size the renderer draws, with a thread that reads and discards what
// arrives at the master end. Without that reader the kernel's buffer would fill and a write to the
// slave would block.
struct Pty {
  Pty() {
    winsize ws{};
    ws.ws_row = platform::kRows;
    ws.ws_col = platform::kColumns;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) std::abort();
    drain = std::thread([this] {
      char buf[16384];
      while (!stop) {
        // The 10 ms timeout lets the loop look at stop again even when no output comes, so the
        // join in the destructor cannot hang on an idle terminal.
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 10) > 0 && ::read(master, buf, sizeof buf) <= 0) break;
      }
    });
  }
  ~Pty() {
    stop = true;
    // The thread polls and reads master, so it must have ended before the descriptors are closed.
    drain.join();
    ::close(master);
    ::close(slave);
  }
  int master = -1, slave = -1;
  std::atomic<bool> stop{false};
  std::thread drain;
};

// A form screen: frame, labels, underlined fields, a status line.
void draw_form(platform::Video& v) {
  v.scroll(0, 0, 24, 79, 0, 0x1F);
  for (int c = 1; c < 79; ++c) v.ch(0, c) = v.ch(22, c) = 0xC4;
  v.ch(0, 0) = 0xDA, v.ch(0, 79) = 0xBF, v.ch(22, 0) = 0xC0, v.ch(22, 79) = 0xD9;
  for (int r = 1; r < 22; ++r) v.ch(r, 0) = v.ch(r, 79) = 0xB3;
  for (int r = 2; r < 21; r += 2) {
    const char* label = "Property Address";
    for (int i = 0; label[i]; ++i) v.ch(r, 3 + i) = static_cast<uint8_t>(label[i]);
    for (int c = 25; c < 75; ++c) v.ch(r, c) = '_', v.attr(r, c) = 0x1E;
  }
  for (int c = 0; c < 80; ++c) v.attr(24, c) = 0x70;
}

// The pseudo-terminal is set up even when output goes to /dev/null, because the Terminal is still
// given its slave end.
void run(benchmark::State& state, bool full, bool to_pty) {
  Pty pty;
  platform::Video video;
  const int out = to_pty ? pty.slave : ::open("/dev/null", O_WRONLY);
  auto terminal = std::make_unique<platform::Terminal>(video, pty.slave, out,
                                                       platform::TerminalSettings{"xterm-256color", "", false, 50});
  draw_form(video);
  terminal->present();
  // Taken after the first present, so the bytes of the initial drawing stay out of the average.
  const long start = terminal->bytes_written();
  uint8_t next = 'A';
  for (auto _ : state) {
    if (full) {
      terminal->invalidate();
    } else {
      // Columns 25 to 44 are the 20 cells of the changed field; the letter differs from the one
      // before in every pass, Z being followed by A.
      for (int c = 25; c < 45; ++c) video.ch(10, c) = next;
      next = next == 'Z' ? 'A' : static_cast<uint8_t>(next + 1);
    }
    terminal->present();
  }
  // kAvgIterations divides the total by the number of passes: 5,000 bytes over 100 passes would
  // show as 50.
  state.counters["bytes_per_flush"] =
      benchmark::Counter(static_cast<double>(terminal->bytes_written() - start), benchmark::Counter::kAvgIterations);
  // Destroyed here, ahead of its scope's end, so that it goes while out is still open.
  terminal.reset();
  if (!to_pty) ::close(out);
}

void BM_FieldChange(benchmark::State& state) { run(state, false, true); }
void BM_FullRedraw(benchmark::State& state) { run(state, true, true); }
void BM_FieldChangeRenderOnly(benchmark::State& state) { run(state, false, false); }
void BM_FullRedrawRenderOnly(benchmark::State& state) { run(state, true, false); }

BENCHMARK(BM_FieldChange);
BENCHMARK(BM_FullRedraw);
BENCHMARK(BM_FieldChangeRenderOnly);
BENCHMARK(BM_FullRedrawRenderOnly);

}  // namespace

BENCHMARK_MAIN();
