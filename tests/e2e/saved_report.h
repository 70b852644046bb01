#pragma once
// A report file of an end-to-end installation read back into field values.
#include <filesystem>
#include <string>

#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "report/report_file.h"

// Reads a report file of the installation back into field values.
struct SavedReport {
  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;
  report::Report report{values, position};
  bool loaded = false;
  explicit SavedReport(const std::filesystem::path& dir) {
    values.allocate_values();
    platform::DosFs fs;
    fs.map_drive('C', dir.string());
    loaded = report::load_report(report, fs, "C:\\DATA\\SMITH.RPT") == report::LoadResult::loaded;
  }
  std::string value(std::string_view id) const { return values.get_by_id(id); }
};
