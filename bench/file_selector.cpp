// The file selector over 1,000 reports: reading their fields, sorting and
// drawing the first page, and narrowing the list by a typed letter.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "headless_installation.h"
#include "kedge/file_selector.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "report/report_file.h"

namespace {

struct Setup : HeadlessInstallation {
  explicit Setup(int reports) : HeadlessInstallation("bench_selector_") {
    block->settings().set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    std::filesystem::create_directories(dir / "DATA");
    fs.set_current_drive('C');
    form::Form form;
    form::FieldValues values(form);
    values.allocate_values();
    form::EditorPosition position;
    report::Report r(values, position);
    // Full reports: every field filled, so a reader that went past the
    // fields it shows would pay for it.
    for (int seq = 0; seq < values.count(); ++seq) values.set(seq, std::string(80, 'x'));
    for (int i = 0; i < reports; ++i) {
      const std::string n = std::to_string(i);
      values.set_by_id("A-1-2", "Borrower " + n);
      values.set_by_id("A-1-5", n + " Oak Lane");
      values.set_by_id("A-1-6", "Springfield");
      report::SaveOptions quick;
      quick.sync = false;
      report::write_report(r, fs, "C:\\DATA\\R" + n + ".RPT", "RPT", quick);
    }
  }
};

// From the start to the first page on the screen, then leaving.
void BM_OpenAndDraw(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.headless.push_keys({key::F3, 'y'});
    benchmark::DoNotOptimize(launcher::run_file_selector(s.con, s.fs));
  }
}

// The same with three letters typed and taken back.
void BM_OpenNarrowAndWiden(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.headless.push_text("oak");
    s.headless.push_keys({key::Backspace, key::Backspace, key::Backspace, key::F3, 'y'});
    benchmark::DoNotOptimize(launcher::run_file_selector(s.con, s.fs));
  }
}

}  // namespace

BENCHMARK(BM_OpenAndDraw)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenNarrowAndWiden)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
