// A store of 512 documents: overwriting one in the middle (a new store is
// written beside the old one and renamed over it), reading the last one
// (every document before it is skipped), and recalling many numbers at once
// (one pass, against one read per number).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    // Laid out directly: 512 synced saves would make the set-up the benchmark.
    std::string image = {char(0xFF), char(0x01), char(text::kMaxDocs & 0xFF), char(text::kMaxDocs >> 8)};
    for (int i = 0; i < text::kMaxDocs; ++i)
      image += text::encode_doc(
          {"LENDER NUMBER " + std::to_string(i) + std::string(26 + extra, 'L'), std::string(60 + extra, 'A')});
    std::ofstream(dir / "A-1-21.RPD", std::ios::binary | std::ios::trunc) << image;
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
    if (text::load_doc(store.fs, store.file, text::kMaxDocs, doc) != text::StoreStatus::ok)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(doc);
  }
  state.counters["store_bytes"] = static_cast<double>(std::filesystem::file_size(store.dir / "A-1-21.RPD"));
}
BENCHMARK(BM_ReadLastDoc)->Arg(0)->Arg(900)->Unit(benchmark::kMicrosecond);

// Every 8th number of the store, asked for from the last down.
std::vector<int> many_numbers() {
  std::vector<int> numbers;
  for (int n = text::kMaxDocs; n >= 1; n -= 8) numbers.push_back(n);
  return numbers;
}

void BM_RecallManyInOnePass(benchmark::State& state) {
  Store store(static_cast<size_t>(state.range(0)));
  const std::vector<int> numbers = many_numbers();
  std::vector<text::RecalledDoc> got;
  for (auto _ : state) {
    if (text::load_docs(store.fs, store.file, numbers, got) != text::StoreStatus::ok)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(got);
  }
}
BENCHMARK(BM_RecallManyInOnePass)->Arg(0)->Arg(900)->Unit(benchmark::kMicrosecond);

// The way it was: one read of the store per number.
void BM_RecallManyOneByOne(benchmark::State& state) {
  Store store(static_cast<size_t>(state.range(0)));
  const std::vector<int> numbers = many_numbers();
  text::Doc doc;
  for (auto _ : state) {
    for (int n : numbers)
      if (text::load_doc(store.fs, store.file, n, doc) != text::StoreStatus::ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_RecallManyOneByOne)->Arg(0)->Arg(900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
