#pragma once
// A new report written as VELDA saves it, into DATA of the installation whose
// drive C: is the host directory `root`: blank but for what `fill` sets.
#include <filesystem>
#include <functional>
#include <string>

#include "console/console.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"
#include "report/report_file.h"

namespace test_support {

inline bool write_report(const std::filesystem::path& root, const std::string& name,
                         const std::function<void(const form::Form&, form::FieldValues&)>& fill = {}) {
  platform::Video video;
  platform::Headless keys(video);
  auto block = platform::Block::in_memory();
  console::Console con(keys, block->settings());
  form::Form form;
  form::FieldValues values{form};
  values.allocate_values();
  if (fill) fill(form, values);
  form::EditorPosition position;
  report::Report r{values, position};
  platform::DosFs fs;
  fs.map_drive('C', root.string());
  return report::save_report(r, con, fs, "C:\\DATA\\" + name + ".RPT", {false, false}) == report::SaveResult::saved;
}

}  // namespace test_support
