// The file selector on 100, 1,000 and 10,000 reports, from reading the data
// folder to the first page drawn, beside `ls -l` on the same folder. Each
// report has the lock file of a past claim beside it, as after a year's work.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "form/field_values.h"
#include "form/form.h"
#include "headless_installation.h"
#include "launcher/file_selector.h"
#include "peer_timing.h"
#include "platform/key_codes.h"
#include "report/report_file.h"

namespace {

struct Folder : HeadlessInstallation {
  explicit Folder(int reports) : HeadlessInstallation("bench_selector_scale_" + std::to_string(reports) + "_") {
    block->settings().set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    std::filesystem::create_directories(dir / "DATA");
    fs.set_current_drive('C');
    form::Form form;
    form::FieldValues values(form);
    values.allocate_values();
    form::EditorPosition position;
    report::Report r(values, position);
    // Full reports, every field filled, as an appraiser's folder holds them.
    for (int seq = 0; seq < values.count(); ++seq) values.set(seq, std::string(80, 'x'));
    for (int i = 0; i < reports; ++i) {
      const std::string n = std::to_string(i);
      values.set_by_id("A-1-2", "Borrower " + n);
      values.set_by_id("A-1-5", n + " Oak Lane");
      values.set_by_id("A-1-6", "Springfield");
      std::ofstream((dir / "DATA" / ("R" + n + ".RPT")).string(), std::ios::binary) << report::encode_report(r);
      std::ofstream((dir / "DATA" / (".R" + n + ".RPT.lock")).string());  // each was open once
    }
  }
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
        [&] { return bench_support::time_child({"ls", "-l", data}).wall_ms; });
    const std::string what = "selector, " + std::to_string(reports) + " reports to the first page";
    bench_support::print_paired(what.c_str(), "ms", p, "ls -l", runs);
  }
  return 0;
}
