// Write and read speed of lzwc and cf on a few megabytes of text and of mixed
// binary data, beside the classic 12-bit `compress -b 12` on the same files.
// "ratio" is compressed size / original size. The compress figures, and those
// of the cfpack and cfunpack programs run the same way, include starting the
// process, a millisecond or so; "cpu_ms" is the child's user + system time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "codec/compressed_file.h"
#include "peer_timing.h"

// Compares the in-process lzwc and cf streams with child programs on two generated samples, text
// and mixed. The samples are built once, held in memory and also written as plain files to a work
// folder, where the coded files are named by kind and sample. Streams are called directly, while
// programs go through run, which also collects the child's CPU time. After the registered
// benchmarks, main times the programs against compress in pairs and removes the work folder last,
// because everything before it reads files there. environ is handed on to the children.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kSize = 4 << 20;

// Word salad with a skewed vocabulary, in lines of about 70 characters.
std::string make_text() {
  // The pick below uses the literal 30, so it must stay equal to the number of entries here. "a"
  // is listed twice and so comes up twice as often.
  static const char* syllables[] = {"ap",  "pra",  "is", "al",   "val",  "ue",  "si", "te",   "cost", "mar",
                                    "ket", "rent", "in", "come", "land", "are", "a",  "of",   "the",  "gross",
                                    "net", "sq",   "ft", "de",   "pre",  "ci",  "a",  "tion", "sale", "com"};
  // The fixed seed makes the generator repeat its sequence, so runs can be compared with each
  // other.
  std::mt19937 rng(1025);
  std::vector<std::string> words;
  for (int i = 0; i < 3000; ++i) {
    std::string w;
    for (int n = 1 + rng() % 3; n > 0; --n) w += syllables[rng() % 30];
    words.push_back(w);
  }
  std::string s;
  size_t line = 0;
  while (s.size() < kSize) {
    // Zipf-like pick: low indices far more often.
    double u = std::uniform_real_distribution<double>(0, 1)(rng);
    // Cubing favours low indices: u = 0.5 gives 0.125 * 3000 = 375, so half of the picks fall on
    // the first 375 words. As u stays below 1, the index stays inside the vocabulary.
    const std::string& w = words[static_cast<size_t>(std::pow(u, 3.0) * words.size())];
    if (rng() % 11 == 0)
      s += std::to_string(rng() % 100000);
    else
      s += w;
    line += w.size() + 1;
    if (line > 70) {
      s += "\r\n";
      line = 0;
    } else {
      s += ' ';
    }
  }
  // The last piece may run past the limit; cutting it gives a sample of exactly 4 MiB.
  s.resize(kSize);
  return s;
}

// Blocks of noise, zero runs, little-endian counters, small values and text.
std::string make_mixed() {
  std::mt19937 rng(6);
  std::string text = make_text();
  std::string s;
  size_t text_at = 0;
  while (s.size() < kSize) {
    // Block lengths run from 512 to 8703 bytes, so one sample switches between kinds of data many
    // times.
    size_t length = 512 + rng() % 8192;
    switch (rng() % 5) {
      case 0:
        for (size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(rng()));
        break;
      case 1: s.append(length, '\0'); break;
      case 2:
        // Counters start at 7 and grow by 12, written low byte first: i = 22 gives 271, stored as
        // 0F 01 00 00.
        for (uint32_t i = 0; s.size() < kSize && i < length / 4; ++i)
          for (int b = 0; b < 4; ++b) s.push_back(static_cast<char>((i * 12 + 7) >> (8 * b)));
        break;
      case 3:
        // About one byte in eight is a value from 0 to 63, the rest are FF, which gives short runs
        // with breaks.
        for (size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(rng() % 8 == 0 ? rng() % 64 : 0xFF));
        break;
      // The wrap keeps text_at more than 10000 characters before the end of the text. The longest
      // block is 8703, so substr never comes back short.
      default: s += text.substr(text_at, length); text_at = (text_at + length) % (text.size() - 10000);
    }
  }
  s.resize(kSize);
  return s;
}

struct Sample {
  std::string data;
  std::string plain;  // the data as a file, for compress
};

// Created on the first call and the same folder afterwards. /dev/shm is held in memory, which
// keeps disk speed out of the figures where it exists; the process id keeps parallel runs apart.
const fs::path& work_dir() {
  static const fs::path dir = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("bench_cs_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// The first call generates both samples and writes their plain files, which takes a while, so
// callers fetch the sample before their timed loop. The index is not checked and must be 0 or 1.
const Sample& sample(int which) {
  static const std::array<Sample, 2> samples = [] {
    Sample t{make_text(), (work_dir() / "text").string()};
    Sample m{make_mixed(), (work_dir() / "mixed").string()};
    // Each temporary stream closes at the end of its statement, so the file is complete before a
    // child program opens it.
    for (const Sample* s : {&t, &m}) std::ofstream(s->plain, std::ios::binary) << s->data;
    return std::array<Sample, 2>{t, m};
  }();
  return samples[which];
}

const char* label(int which) { return which == 0 ? "text" : "mixed"; }

// Gives names such as cf_text or compress_mixed. Benchmarks that pass the same kind share the file
// and overwrite each other's copy.
std::string coded_name(const char* kind, int which) {
  return (work_dir() / (std::string(kind) + "_" + label(which))).string();
}

enum class Layer { lzwc, cf };

bool write_coded(Layer layer, const std::string& data, const std::string& name) {
  codec::Cf cf;
  codec::cfInit(cf);
  bool ok;
  if (layer == Layer::lzwc) {
    codec::LzwcStream* s = codec::lzwcOpen(cf.lzwc, name.c_str(), "wb");
    ok = codec::lzwcWrite(data.data(), 1, data.size(), s) == data.size();
    // The close stands before && so that it runs even after a short write; its result counts
    // because buffered data may fail only then.
    ok = codec::lzwcClose(s) == 0 && ok;
  } else {
    codec::CfStream* s = codec::cfOpen(cf, name.c_str(), "wb");
    ok = codec::cfWrite(data.data(), 1, data.size(), s) == data.size();
    ok = codec::cfClose(s) == 0 && ok;
  }
  return ok;
}

// Asks for out.size() bytes in a single call, so the caller's buffer size sets the limit and the
// return value tells how much was decoded.
size_t read_coded(Layer layer, const std::string& name, std::string& out) {
  codec::Cf cf;
  codec::cfInit(cf);
  size_t n;
  if (layer == Layer::lzwc) {
    codec::LzwcStream* s = codec::lzwcOpen(cf.lzwc, name.c_str(), "rb");
    n = codec::lzwcRead(out.data(), 1, out.size(), s);
    codec::lzwcClose(s);
  } else {
    codec::CfStream* s = codec::cfOpen(cf, name.c_str(), "rb");
    n = codec::cfRead(out.data(), 1, out.size(), s);
    codec::cfClose(s);
  }
  return n;
}

void set_figures(benchmark::State& state, const std::string& original, const std::string& coded) {
  // Speed is counted in uncompressed bytes for writing and reading alike, which keeps coders with
  // different ratios comparable.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(original)));
  state.counters["ratio"] = static_cast<double>(fs::file_size(coded)) / static_cast<double>(fs::file_size(original));
}

void BM_Write(benchmark::State& state, Layer layer) {
  const int which = static_cast<int>(state.range(0));
  const Sample& s = sample(which);
  std::string name = coded_name(layer == Layer::lzwc ? "lzwc" : "cf", which);
  for (auto _ : state)
    if (!write_coded(layer, s.data, name)) state.SkipWithError("write failed");
  state.SetLabel(label(which));
  set_figures(state, s.plain, name);
}

void BM_Read(benchmark::State& state, Layer layer) {
  const int which = static_cast<int>(state.range(0));
  const Sample& s = sample(which);
  std::string name = coded_name(layer == Layer::lzwc ? "lzwc" : "cf", which);
  write_coded(layer, s.data, name);
  // The spare byte exposes a decoder that yields too much: it would return size + 1 and fail the
  // length check.
  std::string out(s.data.size() + 1, '\0');
  for (auto _ : state) {
    size_t n = read_coded(layer, name, out);
    if (n != s.data.size()) state.SkipWithError("short read");
    benchmark::DoNotOptimize(out.data());
  }
  // The contents are compared once, after the loop, to keep the comparison out of the measured
  // time.
  if (out.compare(0, s.data.size(), s.data) != 0) state.SkipWithError("wrong bytes");
  state.SetLabel(label(which));
  set_figures(state, s.plain, name);
}

// Runs argv with standard input and output on the given files; true on exit
// 0. Adds the child's CPU time (user + system) to *cpu when given.
bool run(std::vector<std::string> args, const std::string& in, const std::string& out, double* cpu = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which is a by-value parameter and so outlives the
  // spawn. The list has to end with a null pointer.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  // A bare name such as compress is looked up in PATH; a name with a slash is used as it is. On an
  // error there is no child to wait for.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child, where a total over all children would mix in
  // earlier runs.
  wait4(pid, &status, 0, &usage);
  if (cpu)
    *cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The child's CPU time per run, beside the wall time the benchmark takes.
void set_cpu(benchmark::State& state, double cpu) {
  // kAvgIterations divides by the iteration count: 0.5 s over 10 runs is stored as 500 and shown
  // as 50 ms.
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

void BM_CompressWrite(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Sample& s = sample(which);
  std::string name = coded_name("compress", which);
  double cpu = 0;
  for (auto _ : state)
    if (!run({"compress", "-b", "12", "-c"}, s.plain, name, &cpu)) state.SkipWithError("compress -b 12 failed");
  state.SetLabel(label(which));
  set_figures(state, s.plain, name);
  set_cpu(state, cpu);
}

void BM_CompressRead(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Sample& s = sample(which);
  std::string name = coded_name("compress", which);
  // Makes the input outside the timed loop and without a CPU counter, so only decompression is
  // measured.
  if (!run({"compress", "-b", "12", "-c"}, s.plain, name)) state.SkipWithError("compress -b 12 failed");
  const std::string back = coded_name("compress_back", which);
  double cpu = 0;
  for (auto _ : state)
    if (!run({"compress", "-d", "-c"}, name, back, &cpu)) state.SkipWithError("compress -d failed");
  state.SetLabel(label(which));
  set_figures(state, s.plain, name);
  set_cpu(state, cpu);
}

// The cfpack and cfunpack programs on the same files as compress, file to
// file as a user runs them (the output synced and renamed into place).
std::string tool(const char* name) { return std::string(VELDA_BINARY_DIR) + "/" + name; }

void BM_CfpackTool(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Sample& s = sample(which);
  std::string name = coded_name("cfpack", which);
  double cpu = 0;
  // The program opens both files itself from its arguments, so its standard streams go to
  // /dev/null.
  for (auto _ : state)
    if (!run({tool("cfpack"), s.plain, name}, "/dev/null", "/dev/null", &cpu)) state.SkipWithError("cfpack failed");
  state.SetLabel(label(which));
  set_figures(state, s.plain, name);
  set_cpu(state, cpu);
}

void BM_CfunpackTool(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Sample& s = sample(which);
  std::string name = coded_name("cfpack", which);
  if (!run({tool("cfpack"), s.plain, name}, "/dev/null", "/dev/null")) state.SkipWithError("cfpack failed");
  const std::string back = coded_name("cfunpack_back", which);
  double cpu = 0;
  for (auto _ : state)
    if (!run({tool("cfunpack"), name, back}, "/dev/null", "/dev/null", &cpu)) state.SkipWithError("cfunpack failed");
  // Reads the last output back whole: an exit code of 0 alone would not show that the bytes are
  // right.
  std::ifstream in(back, std::ios::binary);
  if (std::string(std::istreambuf_iterator<char>(in), {}) != s.data) state.SkipWithError("wrong bytes");
  state.SetLabel(label(which));
  set_figures(state, s.plain, name);
  set_cpu(state, cpu);
}

BENCHMARK_CAPTURE(BM_Write, lzwc, Layer::lzwc)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, lzwc, Layer::lzwc)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, cf, Layer::cf)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, cf, Layer::cf)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
// The range picks the sample, 0 for text and 1 for mixed. Real time matters here because the work
// is done in a child, which the benchmark's own CPU clock does not count.
BENCHMARK(BM_CompressWrite)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressRead)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CfpackTool)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CfunpackTool)->DenseRange(0, 1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Leaving here needs no cleanup, since the work folder is created only when first used.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The programs beside compress in turn, CPU time per run.
  constexpr int kRuns = 11;
  for (int which = 0; which < 2; ++which) {
    const Sample& s = sample(which);
    const std::string packed = coded_name("cfpack", which), classic = coded_name("compress", which);
    auto cpu_of = [](std::vector<std::string> args, const std::string& in, const std::string& out) {
      double cpu = 0;
      // A failed run gives -1 instead of a time in milliseconds.
      return run(std::move(args), in, out, &cpu) ? cpu * 1000 : -1;
    };
    // This pair must come first: it leaves the packed and classic files that the unpacking pair
    // reads, even if a filter skipped the benchmarks that also write them.
    const auto pack = bench_support::interleave(
        kRuns,
        [&] {
          return cpu_of({tool("cfpack"), s.plain, packed}, "/dev/null", "/dev/null");
        },
        [&] {
          return cpu_of({"compress", "-b", "12", "-c"}, s.plain, classic);
        });
    bench_support::print_paired((std::string("cfpack CPU, ") + label(which)).c_str(), "ms", pack, "compress -b 12",
                                kRuns);
    const auto unpack = bench_support::interleave(
        kRuns,
        [&] {
          return cpu_of({tool("cfunpack"), packed, packed + ".back"}, "/dev/null", "/dev/null");
        },
        [&] {
          return cpu_of({"compress", "-d", "-c"}, classic, classic + ".back");
        });
    bench_support::print_paired((std::string("cfunpack CPU, ") + label(which)).c_str(), "ms", unpack, "compress -d",
                                kRuns);
  }
  fs::remove_all(work_dir());
  return 0;
}
