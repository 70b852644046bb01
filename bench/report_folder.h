#pragma once
// A data folder of full reports for the file selector benchmarks: every
// field filled, so that a reader that went past the fields it shows would
// pay for it. With `lock_files`, each report has the lock file of a past
// claim beside it, as after a year's work.
#include <filesystem>
#include <fstream>
#include <string>

#include "form/field_values.h"
#include "form/form.h"
#include "headless_installation.h"
#include "platform/block.h"
#include "report/report_file.h"

struct ReportFolder : HeadlessInstallation {
  ReportFolder(const std::string& prefix, int reports, bool lock_files) : HeadlessInstallation(prefix) {
    block->settings().set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    const std::filesystem::path data = dir / "DATA";
    std::filesystem::create_directories(data);
    fs.set_current_drive('C');
    form::Form form;
    form::FieldValues values(form);
    values.allocate_values();
    form::EditorPosition position;
    report::Report r(values, position);
    for (int seq = 0; seq < values.count(); ++seq) values.set(seq, std::string(80, 'x'));
    for (int i = 0; i < reports; ++i) {
      const std::string n = std::to_string(i);
      values.set_by_id("A-1-2", "Borrower " + n);
      values.set_by_id("A-1-5", n + " Oak Lane");
      values.set_by_id("A-1-6", "Springfield");
      std::ofstream((data / ("R" + n + ".RPT")).string(), std::ios::binary) << report::encode_report(r);
      if (lock_files) std::ofstream((data / (".R" + n + ".RPT.lock")).string());
    }
  }
};
