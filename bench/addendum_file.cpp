// A full addendum: 400 lines of 77 characters spread over the 13 sections,
// loaded into a fresh pool and saved (synced, renamed into place).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/dosfs.h"
#include "report/addendum_file.h"

namespace {

// Times loading and saving one full addendum in a temporary folder mapped as drive C:. The fixture
// fills the pool and saves it once, so the load benchmark has a file to read, and removes the
// folder when destroyed. Each benchmark builds its own fixture before its timed loop.
struct FullAddendum {
  FullAddendum() {
    dir = std::filesystem::temp_directory_path() / ("bench_addendum_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    fs.map_drive('C', dir.string());
    fs.set_current_drive('C');
    a.files.own = "C:\\SMITH.RPA";
    a.files.defaults = {"C:\\DEFAULTS.RPA"};
    text::AddendumPool& p = a.pool;
    for (int i = 0; i < text::kPoolLines; ++i) {
      const int s = i % text::kSections;
      const int l = p.insert_after(s, p.last_line(s));
      p.line(l).text = std::string(text::kLineWidth, static_cast<char>('a' + i % 26));
      p.line(l).flags = i % 5 == 4 ? text::line_flag::hard_end : 0;
    }
    text::save_addendum(a, fs);
  }
  ~FullAddendum() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  platform::DosFs fs;
  text::Addendum a;
};

void BM_LoadFullAddendum(benchmark::State& state) {
  FullAddendum full;
  for (auto _ : state) {
    text::Addendum fresh;
    // The load takes its file names from the addendum itself, so they are set first.
    fresh.files = full.a.files;
    if (text::load_addendum(fresh, full.fs) != text::AddendumLoad::loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(fresh.pool.free_count());
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(full.dir / "SMITH.RPA"));
}
BENCHMARK(BM_LoadFullAddendum)->Unit(benchmark::kMicrosecond);

void BM_SaveFullAddendum(benchmark::State& state) {
  FullAddendum full;
  for (auto _ : state)
    if (!text::save_addendum(full.a, full.fs)) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveFullAddendum)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
