/*
 * Decides by file name which leftover temporaries may be deleted: the target's extension tells
 * whether a report owns it, and only unowned targets or those of the given report are let go.
 */
#include "report/abandoned_saves.h"

#include <cctype>

#include "platform/safe_writer.h"

namespace report {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string report_owning(std::string_view name, std::string_view report_ext) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  const std::string ext = upper(name.substr(dot + 1));
  const std::string own = upper(report_ext.substr(0, 3));
  // BAD and BA1 to BA9 count for any report extension.
  bool owned = ext == "BAD" || (ext.size() == 3 && ext.compare(0, 2, "BA") == 0 && ext[2] >= '1' && ext[2] <= '9');
  // All but the last character must agree. With extension TXT, NOTE.TXK belongs to NOTE, but
  // NOTE.TXD to no report.
  if (!own.empty() && ext.size() == own.size() && ext.compare(0, own.size() - 1, own, 0, own.size() - 1) == 0) {
    // The companions replace the last character; D is the stores', which are no report's.
    static constexpr std::string_view kCompanions = "KAPS!$";
    const char last = ext.back();
    owned = owned || last == own.back() || kCompanions.find(last) != std::string_view::npos;
  }
  return owned ? upper(name.substr(0, dot)) : std::string();
}

int remove_abandoned_saves(const std::string& host_folder, std::string_view report_ext, std::string_view report_base) {
  const std::string base = upper(report_base);
  return platform::remove_stale_temp_files(host_folder, [&](std::string_view target) {
    // Both names are in capitals here, so case does not matter.
    const std::string owner = report_owning(target, report_ext);
    return owner.empty() || owner == base;
  });
}

int remove_abandoned_saves_beside(const platform::DosFs& fs, std::string_view beside, std::string_view report_ext,
                                  std::string_view report_base) {
  auto host = fs.host_path(beside);
  if (!host) return 0;
  // The folder keeps its closing slash; without a slash, npos + 1 wraps to 0 and the folder is
  // empty.
  return remove_abandoned_saves(host->substr(0, host->rfind('/') + 1), report_ext, report_base);
}

}  // namespace report
