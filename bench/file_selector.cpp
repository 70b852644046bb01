// The file selector over 1,000 reports: reading their fields, sorting and
// drawing the first page, and narrowing the list by a typed letter.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "kedge/file_selector.h"
#include "platform/key_codes.h"
#include "report_folder.h"

namespace {

struct Setup : ReportFolder {
  explicit Setup(int reports) : ReportFolder("bench_selector_", reports, false) {}
};

// From the start to the first page on the screen, then leaving.
void BM_OpenAndDraw(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.headless.push_keys({key::F3, 'y'});
    benchmark::DoNotOptimize(launcher::run_file_selector(s.con, s.fs));
  }
}

// The same with three letters typed and taken back.
void BM_OpenNarrowAndWiden(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.headless.push_text("oak");
    s.headless.push_keys({key::Backspace, key::Backspace, key::Backspace, key::F3, 'y'});
    benchmark::DoNotOptimize(launcher::run_file_selector(s.con, s.fs));
  }
}

}  // namespace

BENCHMARK(BM_OpenAndDraw)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenNarrowAndWiden)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
