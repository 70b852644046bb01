// Load and save of a report whose every field is filled to its width.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"
#include "report/report_file.h"

namespace {

struct Setup {
  Setup() : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {
    platform::write_text(block->settings().data() + platform::setting_at::report_ext, 4, "RPT");
    dir = std::filesystem::temp_directory_path() / ("bench_report_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    fs.map_drive('C', dir.string());
    values.allocate_values();
    for (int seq = 0; seq < values.count(); ++seq) {
      std::string text;
      for (int i = 0; i < form.field_by_sequence(seq)->width; ++i) text += static_cast<char>(' ' + (seq + i) % 95);
      values.set(seq, text);
    }
    report::save_report(rep, con, fs, kPath);
  }
  ~Setup() { std::filesystem::remove_all(dir); }

  static constexpr const char* kPath = "C:\\FULL.RPT";
  std::unique_ptr<platform::Block> block;
  platform::Video video;
  platform::Headless headless;
  console::Console con;
  std::filesystem::path dir;
  platform::DosFs fs;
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
  report::SaveOptions options{.backup = state.range(1) != 0, .sync = state.range(0) != 0};
  for (auto _ : state) benchmark::DoNotOptimize(report::save_report(s.rep, s.con, s.fs, Setup::kPath, options));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(report::report_file_size(s.values)));
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->ArgNames({"sync", "backup"})->Args({1, 0})->Args({0, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
