#pragma once
// The reports the file selector offers, each with the few fields that tell
// one from another: borrower, address, city and when it was last saved.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block.h"
#include "platform/dosfs.h"

namespace launcher {

enum class ReportState {
  readable,
  none,        // no file yet (DEFAULTS before its first save)
  unreadable,  // the file cannot be opened or read
  damaged,     // read, but not a report that VELDA can load
};

struct ReportEntry {
  std::string name;
  std::string borrower, address, city;  // A-1-2, A-1-5, A-1-6, as stored (CP437)
  std::optional<int64_t> saved;         // file time in nanoseconds
  ReportState state = ReportState::none;
  bool in_use = false;  // another program holds the report's claim
};

enum class ReportOrder { newest_first, by_name };

// Report base names of dat_path, sorted, with DEFAULTS first.
std::vector<std::string> list_reports(platform::Settings settings, const platform::DosFs& fs);

// Every report of list_reports with its fields, read only as far as the last
// field shown. A file that cannot be read is an entry all the same.
std::vector<ReportEntry> read_report_entries(platform::Settings settings, const platform::DosFs& fs);

// The report file of a base name, by the DEFAULTS rule; and whether another
// program holds its claim right now.
std::optional<std::string> report_path_of(platform::Settings settings, const platform::DosFs& fs,
                                          const std::string& name);
bool report_now_in_use(platform::Settings settings, const platform::DosFs& fs, const std::string& name);

// DEFAULTS stays first; the rest newest first (name order among equal
// times) or by name.
void sort_reports(std::vector<ReportEntry>& entries, ReportOrder order);

// Whether the name, borrower or address holds `needle`, whatever the case.
bool report_matches(const ReportEntry& entry, std::string_view needle);

inline constexpr int kReportLineWidth = 76;
// One line of the list, kReportLineWidth columns, and the heading above them.
std::string report_line(const ReportEntry& entry);
std::string report_list_heading();

}  // namespace launcher
