// Load and save of a report whose every field is filled to its width.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "headless_installation.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"
#include "report/report_file.h"

namespace {

// The base is built first, so the console and drive C: are ready when the constructor saves. The
// members below depend on their order: `values` needs `form`, and `rep` needs `values` and
// `position`.
struct Setup : HeadlessInstallation {
  Setup() : HeadlessInstallation("bench_report_") {
    values.allocate_values();
    for (int seq = 0; seq < values.count(); ++seq) {
      std::string text;
      // Cycles through the 95 printable ASCII characters, shifted by one per field: field 94
      // starts with '~' (32 + 94) and goes on with a space.
      for (int i = 0; i < form.field_by_sequence(seq)->width; ++i) text += static_cast<char>(' ' + (seq + i) % 95);
      values.set(seq, text);
    }
    // BM_Load needs this file to exist, and BM_Save thereby replaces an existing file from its
    // first iteration on.
    report::save_report(rep, con, fs, kPath);
  }
  static constexpr const char* kPath = "C:\\FULL.RPT";
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;
  report::Report rep{values, position};
};

void BM_Load(benchmark::State& state) {
  Setup s;
  for (auto _ : state) benchmark::DoNotOptimize(report::load_report(s.rep, s.fs, Setup::kPath));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(report::report_file_size(s.values)));
}

void BM_Save(benchmark::State& state) {
  Setup s;
  // The argument order is that of ArgNames below, sync then backup, not that of the fields here.
  report::SaveOptions options{.backup = state.range(1) != 0, .sync = state.range(0) != 0};
  for (auto _ : state) benchmark::DoNotOptimize(report::save_report(s.rep, s.con, s.fs, Setup::kPath, options));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(report::report_file_size(s.values)));
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
// Against the first pair, the second drops only the sync and the third adds only the backup.
BENCHMARK(BM_Save)
    ->ArgNames({"sync", "backup"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
