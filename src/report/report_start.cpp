/*
 * Decides what a program starts with. open_report_at_start tries the report itself; if it is
 * missing, recover() offers the newest copy that copies_of could load, and otherwise the report
 * starts blank. A file that was read but is no report is only marked here, and PreparedSave moves
 * it aside at the next save. Old and unreadable files end in con.fail. Leftover temporaries are
 * removed last, after recovery had its chance to read them.
 */
#include "report/report_start.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "platform/safe_writer.h"
#include "report/abandoned_saves.h"

namespace report {

namespace {

std::string_view file_name(std::string_view path) {
  const size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// Keeps the closing separator, so a file name can be appended directly: "C:\R\A.X" gives "C:\R\".
// A bare name gives an empty folder.
std::string folder_of(std::string_view path) {
  const size_t cut = path.find_last_of("\\:");
  return std::string(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
}

struct Copy {
  std::string path;  // DOS path
  std::string told;  // how the question names it
  int64_t modified = 0;
};

// The complete copies of a missing report, newest first.
std::vector<Copy> copies_of(const Report& r, const platform::DosFs& fs, std::string_view path,
                            std::string_view report_ext) {
  std::vector<Copy> found;
  // Loads the candidate in full into a scratch Report, so `r` is untouched and a copy that is cut
  // short is never offered. A wrong check byte does not rule a copy out.
  auto consider = [&](const std::string& candidate, std::string told) {
    form::FieldValues values(r.values.form());
    values.allocate_values();
    form::EditorPosition position;
    Report probe(values, position);
    if (load_report(probe, fs, candidate) != LoadResult::loaded) return;
    found.push_back({candidate, std::move(told), fs.modified(candidate).value_or(0)});
  };
  const std::string backup = backup_name(path, report_ext);
  consider(backup, "its backup " + std::string(file_name(backup)));
  const std::string aside = companion_path(path, report_ext, '$');
  consider(aside, std::string(file_name(aside)));
  if (auto host = fs.host_path(path)) {
    // The temporaries are listed by host path, but load_report takes a DOS path, so each bare name
    // is joined to the report's DOS folder.
    const size_t slash = host->rfind('/');
    for (const std::string& temp : platform::stale_temp_files(host->substr(0, slash), host->substr(slash + 1)))
      consider(folder_of(path) + temp.substr(temp.rfind('/') + 1), "an interrupted save");
  }
  // Copies of equal age keep the order they were tried in: backup, aside file, temporaries. A copy
  // without a known time counts as 0.
  std::stable_sort(found.begin(), found.end(), [](const Copy& a, const Copy& b) { return a.modified > b.modified; });
  return found;
}

// False when there is no copy, the user declines or the copy no longer loads; the caller then
// starts a blank report.
bool recover(Report& r, console::Console& con, const platform::DosFs& fs, std::string_view path) {
  const std::vector<Copy> copies = copies_of(r, fs, path, con.settings.report_ext());
  if (copies.empty()) return false;
  const Copy& newest = copies.front();
  const std::string question = std::string(file_name(path)) + " is missing. Open " + newest.told + " <Y/N>? Y";
  const uint16_t answer =
      console::ask_yes_no(con, console::kStatusRow, 0, question.substr(0, 79), console::colour::prompt, true);
  console::clear_cells(con, console::kStatusRow, 0, 79);
  if (answer != console::kYes) return false;
  // Read again, this time into the real report, since copies_of threw its scratch values away.
  if (load_report(r, fs, newest.path) != LoadResult::loaded) return false;
  // Back under its own name at once, so that the copy is not the only one.
  const bool written = write_report(r, fs, path, con.settings.report_ext()) == SaveResult::saved;
  // A failed write does not undo the recovery: the values are already in `r`, and the message says
  // that they are not yet saved.
  const std::string told = std::string(file_name(path)) + (written ? " recovered from " : " read from ") + newest.told +
                           (written ? "" : "; not yet saved");
  console::message_line(con, told.substr(0, 76));
  return true;
}

}  // namespace

StartResult open_report_at_start(Report& r, console::Console& con, const platform::DosFs& fs, std::string_view path) {
  // A failed load leaves these three as they were, so they are cleared beforehand.
  r.doc_numbers = {};
  r.resume.reset();
  r.check_matched = false;
  const LoadResult result = load_report(r, fs, path);
  // The code below relies on con.fail not returning: an old or unreadable file would otherwise be
  // treated as a new, blank report.
  if (result == LoadResult::old_version)
    con.fail(1, "First Run Maint to Convert Old " + con.settings.report_ext() + " File.");
  if (result == LoadResult::unreadable) {
    // Never replaced, never kept aside: the file may be sound behind the error.
    const std::string text = "Cannot read " + std::string(path) + ": " + std::strerror(r.load_error);
    con.fail(1, text.substr(0, 76));
  }
  StartResult start = StartResult::existing;
  if (result != LoadResult::loaded) {
    // Only a missing file leads to recovery. A foreign or damaged one goes straight to a blank
    // report, even when a backup exists.
    start = result == LoadResult::missing && recover(r, con, fs, path) ? StartResult::recovered : StartResult::created;
    if (start == StartResult::created) {
      // Later saves copy offsets 108-126 from this header, so a blank report must not inherit them
      // from an earlier load.
      r.loaded_header = empty_header();
      blank_report(r, con);
    }
  }
  // `result` is still that of the first load, so a recovered report does not come through here.
  if (result == LoadResult::foreign || result == LoadResult::damaged) {
    r.damaged_path = std::string(path);
    r.keep_damaged_as = damaged_keep_name(fs, path);
    const std::string text = std::string(file_name(path)) + " is damaged or not a report; kept as " +
                             std::string(file_name(r.keep_damaged_as)) + " at the next save";
    console::message_line(con, text.substr(0, 76));
  }
  // Only this report's: another's may be the only copy of a new report.
  const std::string_view name = file_name(path);
  // Passes the name without its extension: "SMITH" for "C:\R\SMITH.X". A name without a dot is
  // passed whole.
  remove_abandoned_saves_beside(fs, path, con.settings.report_ext(), name.substr(0, name.rfind('.')));
  return start;
}

}  // namespace report
