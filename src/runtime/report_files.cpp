#include "runtime/report_files.h"

#include <algorithm>

#include "console/text_utils.h"
#include "runtime/paths.h"

namespace frame {

std::vector<ReportFile> find_report_files(const platform::Settings& settings, const platform::DosFs& fs) {
  std::vector<ReportFile> found;
  auto pattern = make_path(settings, fs, platform::PathSlot::dat, "*." + settings.report_ext());
  if (!pattern) return found;
  for (auto& e : fs.find(*pattern)) {
    if (e.directory) continue;
    std::string base = console::upper_text(e.name.substr(0, e.name.find('.')));
    if (!valid_report_name(base)) continue;  // not a name VELDA would open
    if (is_defaults_report(base)) continue;  // DEFAULTS lives in def_path
    found.push_back({base, e.modified});
  }
  std::sort(found.begin(), found.end(), [](const ReportFile& a, const ReportFile& b) { return a.name < b.name; });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const ReportFile& a, const ReportFile& b) { return a.name == b.name; }),
              found.end());
  return found;
}

}  // namespace frame
