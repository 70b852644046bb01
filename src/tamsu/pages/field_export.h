#pragma once
// The export files that outside programs read beside the report: the field
// export file (195 lines) and the photo export file of a photo page (135 lines).
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "form/field_values.h"
#include "platform/dosfs.h"

namespace tamsu {

inline constexpr int kFieldExportLines = 195;
inline constexpr int kPhotoExportLines = 135;

struct ExportSource {
  const form::FieldValues& values;
  const console::Console& con;
  int client = 0, appraiser = 0, review_appraiser = 0;
};

std::vector<std::string> field_export_lines(const ExportSource& src);
std::vector<std::string> photo_export_lines(const ExportSource& src, int photo_page);

// Writes the lines, each ended by "\n", to a DOS path: complete or not at all.
bool write_export_file(const platform::DosFs& fs, std::string_view dos_path, const std::vector<std::string>& lines);

// Photo page n's export file beside the report (extension ending in "!"); true when written and closed.
bool write_photo_export(const platform::DosFs& fs, std::string_view report_path, std::string_view report_ext,
                        const ExportSource& src, int photo_page);

// Composed lines: blanks and commas trimmed at both ends, and a run of commas
// with blanks between them cut to its last comma.
std::string tidy(std::string_view text);

}  // namespace tamsu
