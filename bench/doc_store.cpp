// A store of 512 documents: overwriting one in the middle (the tail moves, one
// way and back) and reading the last one (every document before it is
// skipped).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/dosfs.h"
#include "text/doc_store.h"

namespace {

struct Store {
  // Documents like a lender and address group: two strings of about 40 and 60.
  explicit Store(size_t extra = 0) {
    dir = std::filesystem::temp_directory_path() / ("bench_doc_store_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    fs.map_drive('C', dir.string());
    fs.set_current_drive('C');
    std::filesystem::remove(dir / "A-1-21.RPD");
    for (int i = 0; i < text::kMaxDocs; ++i)
      text::store_doc(fs, file, {"LENDER NUMBER " + std::to_string(i) + std::string(26 + extra, 'L'), std::string(60 + extra, 'A')}, 0);
  }
  ~Store() { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  platform::DosFs fs;
  const std::string file = "C:\\A-1-21.RPD";
};

void BM_WriteDocInTheMiddle(benchmark::State& state) {
  Store store(static_cast<size_t>(state.range(0)));
  const text::Doc longer = {std::string(70, 'N'), std::string(90, 'S')};
  const text::Doc shorter = {"SHORT", "DOC"};
  bool grow = true;
  for (auto _ : state) {
    const auto r = text::store_doc(store.fs, store.file, grow ? longer : shorter, 256);
    if (r.index != 255) state.SkipWithError("write failed");
    grow = !grow;
  }
  state.counters["store_bytes"] = static_cast<double>(std::filesystem::file_size(store.dir / "A-1-21.RPD"));
}
BENCHMARK(BM_WriteDocInTheMiddle)->Arg(0)->Arg(900)->Unit(benchmark::kMicrosecond);

void BM_ReadLastDoc(benchmark::State& state) {
  Store store(static_cast<size_t>(state.range(0)));
  text::Doc doc;
  for (auto _ : state) {
    if (text::load_doc(store.fs, store.file, text::kMaxDocs, doc) != text::StoreStatus::ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(doc);
  }
  state.counters["store_bytes"] = static_cast<double>(std::filesystem::file_size(store.dir / "A-1-21.RPD"));
}
BENCHMARK(BM_ReadLastDoc)->Arg(0)->Arg(900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
