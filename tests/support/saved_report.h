#pragma once
// A report of an installation (drive C: at `root`) as it was saved, read back.
#include <filesystem>
#include <string>
#include <string_view>

#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "report/report_file.h"

namespace test_support {

struct SavedReport {
  SavedReport(const std::filesystem::path& root, const std::string& name) {
    values.allocate_values();
    platform::DosFs fs;
    fs.map_drive('C', root.string());
    loaded = report::load_report(report, fs, "C:\\DATA\\" + name + ".RPT") == report::LoadResult::loaded;
  }
  std::string value(std::string_view id) const { return loaded ? values.get_by_id(id) : "<not loaded>"; }

  form::Form form;
  form::FieldValues values{form};
  form::EditorPosition position;
  report::Report report{values, position};
  bool loaded = false;
};

}  // namespace test_support
