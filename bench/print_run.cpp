// TAMSU printing a fully filled report (every field at its width) to files,
// as a user's headless run does: through the A PAK (PostScript: drawings and
// rows, configuration 2; a PDF, configuration 4) and the E PAK (the text
// proof). Wall time per page, program start included, and bytes per page;
// then gs alone making the PDF of the same PostScript from stdin, the floor
// of the PDF step, and the ratio of the PDF job to it.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "filled_report.h"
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
    std::string command;
    const char* output;
  };
  const std::string tamsu = "</dev/null " + bin + "/tamsu --install '" + dir.string() + "' --print SMITH ";
  const std::string ps = (dir / "PRINT" / "SMITH.PS").string();
  double pdf_ms = 0, gs_ms = 0;
  int pages = 2;
  for (const Job& job : {Job{"A, PostScript file", tamsu + "--config 2", "PRINT/SMITH.PS"},
                         Job{"A, PDF", tamsu + "--config 4", "PRINT/SMITH.PDF"},
                         Job{"gs alone, the same PostScript from stdin",
                             "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile='" + dir.string() +
                                 "/PRINT/GS.PDF' - <'" + ps + "'",
                             "PRINT/GS.PDF"},
                         Job{"E, text proof", tamsu + "--pak E", "PRINT/PROOF.TXT"}}) {
    const std::filesystem::path out = dir / job.output;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
      std::filesystem::remove(out);
      const auto r = platform::run_shell(job.command);
      if (r.exit_code != 0) {
        std::fprintf(stderr, "print_run: %s failed (%d)\n", job.name, r.exit_code);
        return 1;
      }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (out == ps) {
      // The document says how many pages it has.
      std::FILE* f = std::fopen(ps.c_str(), "rb");
      char line[256];
      while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "%%%%Pages: %d", &pages) == 1) break;
      if (f) std::fclose(f);
    }
    if (std::string(job.name) == "A, PDF") pdf_ms = ms;
    if (std::string(job.name).rfind("gs alone", 0) == 0) gs_ms = ms;
    const auto bytes = std::filesystem::file_size(out);
    std::printf("print_run: %s: %.2f ms per page (%d pages a run, start included), %ju bytes per page\n", job.name,
                ms / (rounds * static_cast<double>(pages)), pages, static_cast<uintmax_t>(bytes / static_cast<unsigned>(pages)));
  }
  if (gs_ms > 0) std::printf("print_run: the PDF job takes %.3f x the time of gs alone\n", pdf_ms / gs_ms);
  std::printf("print_run: the job files stay in %s\n", dir.c_str());
  return 0;
}
