// TAMSU printing a fully filled report (every field at its width) to files,
// as a user's headless run does: through the A PAK (PostScript: drawings and
// rows, configuration 2) and the E PAK (the text proof). Wall time per page,
// program start included, and bytes per page. Then the PostScript job to a
// file beside `cat` of the same bytes, wall and CPU time.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "filled_report.h"
#include "peer_timing.h"
#include "platform/process.h"
#include "support/written_report.h"

namespace {

bool write_filled_report(const std::string& dir) {
  return test_support::write_report(dir, "SMITH", bench_support::fill_every_field);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
  const std::string bin = VELDA_BINARY_DIR;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_print_run";
  std::filesystem::remove_all(dir);
  if (platform::run_child({bin + "/kedge", "init", dir.string()}).exit_code != 0 || !write_filled_report(dir.string())) {
    std::fprintf(stderr, "print_run: cannot set up %s\n", dir.c_str());
    return 1;
  }
  struct Job {
    const char* name;
    const char* options;
    const char* output;
  };
  for (Job job : {Job{"A, PostScript file", "--config 2", "PRINT/1025.PS"}, Job{"E, text proof", "--pak E", "PRINT/PROOF.TXT"}}) {
    const std::filesystem::path out = dir / job.output;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
      std::filesystem::remove(out);
      const auto r = platform::run_shell(bin + "/tamsu --install '" + dir.string() + "' --print SMITH " + job.options +
                                         " </dev/null");
      if (r.exit_code != 0) {
        std::fprintf(stderr, "print_run: %s failed (%d)\n", job.name, r.exit_code);
        return 1;
      }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto bytes = std::filesystem::file_size(out);
    std::printf("print_run: %s: %.2f ms per page (2 pages a run, start included), %ju bytes per page\n", job.name,
                ms / (rounds * 2.0), static_cast<uintmax_t>(bytes / 2));
  }
  // The same job as a whole program beside cat of what it printed.
  const std::filesystem::path job = dir / "PRINT/1025.PS", copy = dir / "PRINT/COPY.PS";
  std::filesystem::rename(job, copy);
  const std::vector<std::string> tamsu = {bin + "/tamsu", "--install", dir.string(), "--print", "SMITH", "--config", "2"};
  const int runs = std::max(11, rounds);
  for (bool cpu : {false, true}) {
    auto figure = [cpu](const bench_support::ChildTimes& t) { return cpu ? t.cpu_ms : t.wall_ms; };
    const auto p = bench_support::interleave(
        runs,
        [&] {
          std::filesystem::remove(job);
          return figure(bench_support::time_child(tamsu));
        },
        [&] { return figure(bench_support::time_child({"cat", copy.string()}, "", (dir / "PRINT/CAT.PS").string())); });
    bench_support::print_paired(cpu ? "print_run: PostScript job to a file, CPU" : "print_run: PostScript job to a file, wall",
                                "ms", p, "cat of its bytes", runs);
  }
  std::printf("print_run: the job files stay in %s\n", dir.c_str());
  return 0;
}
