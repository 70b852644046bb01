#pragma once
// The release version stamp, taken from the form map file.
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace report {

inline constexpr std::string_view kDefaultVersionStamp = "1.63.??";
inline constexpr size_t kVersionStampMax = 15;

// report_ext + "_MAP.FMI".
std::string form_map_name(std::string_view report_ext);

// The stamp from the form map file in the current directory: after the first
// Ctrl-Z a "1" and eight lines; the eighth, trimmed on the right, is the stamp
// (its first 15 characters). "1.63.??" when the file, the marker or the line
// is missing.
std::string load_version_stamp(const platform::DosFs& fs, std::string_view report_ext);

// Builds a form map file from its text source: the lines before a line "@data"
// come first, then Ctrl-Z, then the data lines, which must start with "1" and
// hold the stamp on the eighth line. Lines end in CR LF. Empty, with `error`
// set, when the source is bad.
std::string build_form_map(std::string_view source, std::string& error);

}  // namespace report
