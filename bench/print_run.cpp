// TAMSU printing a fully filled report (every field at its width) to files,
// as a user's headless run does: through the A PAK to PostScript
// (configuration 2) and to PDF (configuration 4), and the E PAK (the text
// proof). Wall time per page, program start included, and bytes per page.
// The floor of the PDF job is gs alone converting the same PostScript from
// its standard input, as the PDF device runs it; the ratio of the two says
// what TAMSU adds to it. Then the PostScript job as a whole program beside
// `cat` of the same bytes, wall and CPU time, in turn.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>

#include "filled_report.h"
#include "peer_timing.h"
#include "platform/print_sink.h"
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
  // A folder of this run's own: two runs at once must not print into each other's installation.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench_print_run_" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(dir);
  if (platform::run_child({bin + "/kedge", "init", dir.string()}).exit_code != 0 ||
      !write_filled_report(dir.string())) {
    std::fprintf(stderr, "print_run: cannot set up %s\n", dir.c_str());
    return 1;
  }
  struct Job {
    const char* name;
    std::string command;
    const char* output;
  };
  const std::string tamsu = bin + "/tamsu --install '" + dir.string() + "' --print SMITH ";
  // The PDF device's own command, on the PostScript of configuration 2.
  std::string gs;
  for (const std::string& arg : platform::pdf_command((dir / "GS.PDF").string())) gs += "'" + arg + "' ";
  gs += "<'" + (dir / "PRINT" / "SMITH.PS").string() + "'";
  const Job jobs[] = {
      {"A, PostScript file", tamsu + "--config 2 </dev/null", "PRINT/SMITH.PS"},
      {"A, PDF", tamsu + "--config 4 </dev/null", "PRINT/SMITH.PDF"},
      {"gs alone on the PostScript", gs, "GS.PDF"},
      {"E, text proof", tamsu + "--pak E </dev/null", "PRINT/PROOF.TXT"},
  };
  // The rounds go through all jobs in turn, so that a change in the machine's
  // load falls on each of them alike.
  double ms[std::size(jobs)] = {};
  for (int i = 0; i < rounds; ++i)
    for (size_t j = 0; j < std::size(jobs); ++j) {
      // The text proof's file is appended to: each run starts it afresh.
      std::filesystem::remove(dir / jobs[j].output);
      const auto start = std::chrono::steady_clock::now();
      const auto r = platform::run_shell(jobs[j].command);
      if (r.exit_code != 0) {
        std::fprintf(stderr, "print_run: %s failed (%d)\n", jobs[j].name, r.exit_code);
        return 1;
      }
      ms[j] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  // The document says how many pages it has: the form's, the addendum's and the photos'.
  int pages = 2;
  if (std::FILE* f = std::fopen((dir / "PRINT" / "SMITH.PS").c_str(), "rb")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "%%%%Pages: %d", &pages) == 1) break;
    std::fclose(f);
  }
  for (size_t j = 0; j < std::size(jobs); ++j) {
    const auto bytes = std::filesystem::file_size(dir / jobs[j].output);
    std::printf("print_run: %s: %.2f ms per page (%d pages a run, start included), %ju bytes per page\n", jobs[j].name,
                ms[j] / (rounds * static_cast<double>(pages)), pages,
                static_cast<uintmax_t>(bytes / static_cast<unsigned>(pages)));
  }
  const double pdf_ms = ms[1], gs_ms = ms[2];
  std::printf("print_run: the PDF job takes %.3f times as long as gs alone (goal: at most 1.05)\n", pdf_ms / gs_ms);
  const std::filesystem::path copy = dir / "PRINT" / "COPY.PS";
  std::filesystem::copy_file(dir / "PRINT" / "SMITH.PS", copy, std::filesystem::copy_options::overwrite_existing);
  const std::vector<std::string> postscript = {bin + "/tamsu", "--install", dir.string(), "--print",
                                               "SMITH",        "--config",  "2"};
  const int runs = std::max(11, rounds);
  for (bool cpu : {false, true}) {
    auto figure = [cpu](const bench_support::ChildTimes& t) { return cpu ? t.cpu_ms : t.wall_ms; };
    const auto p = bench_support::interleave(
        runs, [&] { return figure(bench_support::time_child(postscript)); },
        [&] {
          return figure(bench_support::time_child({"cat", copy.string()}, "", (dir / "PRINT/CAT.PS").string()));
        });
    bench_support::print_paired(
        cpu ? "print_run: PostScript job to a file, CPU" : "print_run: PostScript job to a file, wall", "ms", p,
        "cat of its bytes", runs);
  }
  std::printf("print_run: the job files stay in %s\n", dir.c_str());
  return 0;
}
