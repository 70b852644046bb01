// The PAK and PCD readers: every file under data/ as the reader that fits its
// kind, and a PAK of the most blocks and commands a file may hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tamsu/pak/pak_loader.h"
#include "tamsu/pak/printer_config.h"

namespace {

struct DataFile {
  std::string name;
  std::string bytes;
};

std::vector<DataFile> data_files() {
  std::vector<DataFile> out;
  for (auto& e : std::filesystem::recursive_directory_iterator(std::string(VELDA_SOURCE_DIR) + "/data")) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    out.push_back({e.path().filename().string(), s.str()});
  }
  return out;
}

bool is_pcd(const std::string& name) {
  return name.size() > 4 && (name.substr(name.size() - 4) == ".pcd" || name.substr(name.size() - 4) == ".PCD");
}

// One file of data/, parsed as a PCD header when it is one and as a PAK
// otherwise (the help, map and form sources are neither, and stop at their first line).
void parse_data_file(benchmark::State& state, const DataFile& f) {
  for (auto _ : state) {
    if (is_pcd(f.name))
      benchmark::DoNotOptimize(tamsu::read_pcd_header(f.bytes));
    else
      benchmark::DoNotOptimize(tamsu::loadpak(f.bytes, 'N', 4, 4));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

// Every file of data/ in one go: the time per file is the mean over them.
void BM_ParseDataFiles(benchmark::State& state) {
  const std::vector<DataFile> files = data_files();
  for (auto _ : state)
    for (const DataFile& f : files) {
      if (is_pcd(f.name))
        benchmark::DoNotOptimize(tamsu::read_pcd_header(f.bytes));
      else
        benchmark::DoNotOptimize(tamsu::loadpak(f.bytes, 'N', 4, 4));
    }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["us_per_file"] = benchmark::Counter(
      static_cast<double>(files.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseDataFiles)->Unit(benchmark::kMicrosecond);

// 105 blocks of 34 commands of every kind of line.
std::string full_pak() {
  static const char* commands[] = {"B12,3 &DATPATH&&FILE&.TXT",
                                   "C 1BH 'E' \"A\"\"B\" 0X1B 27 0 69",
                                   "P 1 0",
                                   "A 1 2 3 4 5 6 7 8",
                                   "I \"Y\" \"C:\\DATA\\X.TXT\" \"LABEL\"",
                                   ": LABEL",
                                   "D LPT1:",
                                   "E &DATPATH&PRINT.Q &FILE&",
                                   "X 0"};
  std::string s = "V 071387\nT A full print package\n";
  for (int b = 0; b < tamsu::kMaxBlocks; ++b) {
    s += "T Block " + std::to_string(b) + "\nN " + std::to_string(b + 1) + " 1 0 0 0\n";
    for (int c = 0; c < tamsu::kMaxCommands; ++c) s += std::string(commands[c % 9]) + "\n";
    s += "*\n";
  }
  return s;
}

void BM_ParseFullPak(benchmark::State& state) {
  const std::string pak = full_pak();
  const char order = static_cast<char>(state.range(0));
  for (auto _ : state) {
    auto p = tamsu::loadpak(pak, order, 4, 4);
    if (!p.ok()) state.SkipWithError("the full PAK did not load");
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pak.size()));
}
BENCHMARK(BM_ParseFullPak)->Arg('N')->Arg('A')->Unit(benchmark::kMicrosecond);

}  // namespace
int main(int argc, char** argv) {
  for (const DataFile& f : data_files())
    benchmark::RegisterBenchmark(("BM_ParseDataFile/" + f.name).c_str(), parse_data_file, f)
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
