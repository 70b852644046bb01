/*
 * Lists reports, either by searching the dat path or from file names the caller supplies. Both
 * ways filter through take_report_file and finish in by_name_each_once, so both give upper-case
 * base names in order, without duplicates or DEFAULTS.
 */
#include "runtime/report_files.h"

#include <algorithm>

#include "console/text_utils.h"
#include "runtime/paths.h"

namespace frame {

namespace {

void take_report_file(std::vector<ReportFile>& found, std::string_view file_name, int64_t modified) {
  // Cuts at the first dot, so "jan.x" gives "JAN". Upper case here makes names that differ only in
  // case equal later.
  std::string base = console::upper_text(file_name.substr(0, file_name.find('.')));
  if (!valid_report_name(base)) return;  // not a name VELDA would open
  if (is_defaults_report(base)) return;  // DEFAULTS lives in def_path
  found.push_back({base, modified});
}

std::vector<ReportFile> by_name_each_once(std::vector<ReportFile> found) {
  std::sort(found.begin(), found.end(), [](const ReportFile& a, const ReportFile& b) { return a.name < b.name; });
  // unique removes only neighbours, so it relies on the sort by the same key. Which of several
  // equal names stays, and with it its time, is not fixed.
  found.erase(std::unique(found.begin(), found.end(),
                          [](const ReportFile& a, const ReportFile& b) { return a.name == b.name; }),
              found.end());
  return found;
}

}  // namespace

std::vector<ReportFile> find_report_files(const platform::Settings& settings, const platform::DosFs& fs) {
  std::vector<ReportFile> found;
  auto pattern = make_path(settings, fs, platform::PathSlot::dat, "*." + settings.report_ext());
  // A pattern too long for a DOS path gives an empty list, just as a search without matches does.
  if (!pattern) return found;
  for (auto& e : fs.find(*pattern))
    if (!e.directory) take_report_file(found, e.name, e.modified);
  return by_name_each_once(std::move(found));
}

std::vector<ReportFile> report_files_among(const platform::Settings& settings,
                                           const std::vector<std::string>& file_names) {
  std::vector<ReportFile> found;
  const std::string pattern = "*." + settings.report_ext();
  // Bare names carry no file time, so `modified` is 0.
  for (const std::string& name : file_names)
    if (platform::dos_wildcard_match(pattern, name)) take_report_file(found, name, 0);
  return by_name_each_once(std::move(found));
}

}  // namespace frame
