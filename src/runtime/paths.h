#pragma once
// Composing file names from path entries, the DEFAULTS rule, companion file
// names and the check of report names.
#include <optional>
#include <string>
#include <string_view>

#include "platform/block.h"
#include "platform/dosfs.h"
#include "report/addendum_file.h"

namespace frame {

// Drive part + directory part + file name, at most 79 characters. "0:" takes the
// part from mas_path; an empty part means the current drive or its current
// directory. nullopt when the result would not fit: never cut.
std::optional<std::string> make_path(const platform::Settings& settings, const platform::DosFs& fs,
                                     std::string_view drive_part, std::string_view dir_part,
                                     std::string_view file_name);
std::optional<std::string> make_path(const platform::Settings& settings, const platform::DosFs& fs,
                                     platform::PathSlot slot, std::string_view file_name);

// A report named DEFAULTS (any case, first 8 characters) lives in def_path.
bool is_defaults_report(std::string_view report_name);
platform::PathSlot report_dir_slot(std::string_view report_name);

// The report's addendum file and DEFAULTS's, by the report's name.
text::AddendumFiles addendum_files(const platform::Settings& settings, const platform::DosFs& fs,
                                   std::string_view report_name);

// Report base name + "." + report_ext.
std::string report_file_name(std::string_view report_name, std::string_view report_ext);

// A DOS base name: 1 to 8 letters, digits, "_" or "-"; no path, drive or dot.
bool valid_report_name(std::string_view name);
inline constexpr const char* kBadReportName =
    "Invalid report name: 1 to 8 letters, digits, _ or -, no path or extension.";

}  // namespace frame
