#pragma once
// The report files of dat_path, found by their extension: the names VELDA
// would open, with the file times of the listing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/block.h"
#include "platform/dosfs.h"

namespace frame {

struct ReportFile {
  std::string name;      // base name, upper case
  int64_t modified = 0;  // file time in nanoseconds
};

// By name, each once; DEFAULTS (which lives in def_path) is not among them.
std::vector<ReportFile> find_report_files(const platform::Settings& settings, const platform::DosFs& fs);
// The same among the names of files (no folders) that a listing of dat_path
// gave; the times are left 0, for the caller to read from each file.
std::vector<ReportFile> report_files_among(const platform::Settings& settings,
                                           const std::vector<std::string>& file_names);

}  // namespace frame
