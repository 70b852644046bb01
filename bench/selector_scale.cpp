// The file selector on 100, 1,000 and 10,000 reports, from reading the data
// folder to the first page drawn, beside `ls -l` on the same folder; each
// report with the lock file of a past claim.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kedge/file_selector.h"
#include "peer_timing.h"
#include "platform/key_codes.h"
#include "report_folder.h"

namespace {

struct Folder : ReportFolder {
  explicit Folder(int reports) : ReportFolder("bench_selector_scale_" + std::to_string(reports) + "_", reports, true) {}
  double draw_ms() {
    headless.push_keys({key::F3, 'y'});
    const auto t0 = std::chrono::steady_clock::now();
    launcher::run_file_selector(con, fs);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(11, std::atoi(argv[1])) : 11;
  for (int reports : {100, 1000, 10000}) {
    Folder f(reports);
    const std::string data = (f.dir / "DATA").string();
    const auto p = bench_support::interleave(
        runs, [&] { return f.draw_ms(); },
        [&] {
          return bench_support::time_child({"ls", "-l", data}).wall_ms;
        });
    const std::string what = "selector, " + std::to_string(reports) + " reports to the first page";
    bench_support::print_paired(what.c_str(), "ms", p, "ls -l", runs);
  }
  return 0;
}
