#pragma once
// The report file: loading into the field values, a blank report, the save
// with its free-space check, the backup, and the start-up rule.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "platform/dosfs.h"
#include "platform/safe_writer.h"
#include "report/report_header.h"

namespace report {

enum class LoadResult {
  loaded,
  missing,      // no such file
  unreadable,   // exists but cannot be opened
  foreign,      // not a report of this form
  old_version,  // "1025:" but not version 5, and it could not be converted
  damaged,      // version 5 (or convertible) but cut short or malformed
};

// Why a report could not be loaded, as a tool says it: "no such report",
// "not a report of this form" ...; empty for a loaded one.
const char* load_failure_text(LoadResult r);

enum class SaveResult {
  saved,
  not_saved,     // the user gave up at the disk-full prompt; nothing was written
  write_failed,  // nothing was replaced
};

// The report of one program run. The values belong to the program; this holds
// what the file adds around them.
struct Report {
  Report(form::FieldValues& v, form::EditorPosition& p) : values(v), position(p) {}

  form::FieldValues& values;
  // Where the user is: the session's position, kept current by the form
  // screens. Every save writes its section, page and field (-1 as 255); a
  // load sets them from the header, so a program that saves without moving
  // through the form writes back the place it loaded.
  form::EditorPosition& position;
  Header loaded_header = empty_header();  // offsets 108-126 of every save come from it
  std::array<uint16_t, 3> doc_numbers{};  // A-1-21, O-2-1, O-2-3 (DocSlot)
  // Where to start editing, from the file: only set when the check byte
  // matched, and always naming a screen and field that exist.
  std::optional<Position> resume;
  std::string print_state;  // TAMSU's state line; VELDA saves it empty
  bool check_matched = false;
  int load_error = 0;  // errno of a file that could not be read
  int save_error = 0;  // errno of the last failed write
  // The last save replaced the file, but the disk did not confirm it (the
  // folder sync failed): saved all the same, and the user is told.
  bool save_unconfirmed = false;
  // A file that could not be read as a report: before the first save replaces
  // it, it is renamed to this name (in the same directory).
  std::string keep_damaged_as;
  std::string damaged_path;
};

struct SaveOptions {
  bool backup = false;  // the previous file becomes the backup once the new one is complete
  bool sync = true;     // flush to the disk before the rename
};

// Reads the file into the values. A failed load leaves the values, the loaded
// header and the document numbers as they were.
LoadResult load_report(Report& r, const platform::DosFs& fs, std::string_view path);

// Empties every field; computed numbers get their zero text.
void blank_report(Report& r, console::Console& con);
// The same for one field table (a screen's reset).
void blank_table(form::FieldValues& values, console::Console& con, int table);

// The bytes of the file: header, Ctrl-Z, every value and its NUL, with the
// check byte.
std::string encode_report(const Report& r);

// Writes the report through the safe writer, without the screen: the old file
// stays whole until the new one is complete, and becomes the backup when
// asked. A damaged file that was announced is kept under its keep name. On
// failure `r.save_error` holds the reason. Callable wherever the console
// cannot be used (a hang-up, a headless tool).
SaveResult write_report(Report& r, const platform::DosFs& fs, std::string_view path, std::string_view report_ext,
                        const SaveOptions& options = {});

// A report save written whole beside the report and not yet in place, for a
// caller that replaces the report together with another file: it puts the
// other in place first, then commits this one.
class PreparedSave {
 public:
  PreparedSave(Report& r, const platform::DosFs& fs, std::string_view path, std::string_view report_ext,
               const SaveOptions& options = {});
  // False when nothing can be saved; r.save_error says why.
  bool ready() const { return ready_; }
  SaveResult commit();

 private:
  Report& r_;
  const platform::DosFs& fs_;
  std::string path_, ext_;
  platform::SafeWriter writer_;
  platform::ReplaceOptions replace_;
  bool keep_damaged_ = false;
  bool ready_ = false;
};

// write_report as the user meets it: "Saving..." on line 24 and the disk-full
// prompt when the space is short.
SaveResult save_report(Report& r, console::Console& con, const platform::DosFs& fs, std::string_view path,
                       const SaveOptions& options = {});

// Size of the saved file: 129 + every value and its NUL.
uint64_t report_file_size(const form::FieldValues& values);

// The path, directory kept, with the file's extension replaced by report_ext
// whose last character is `last` ("K" for the backup).
std::string companion_path(std::string_view path, std::string_view report_ext, char last);
inline std::string backup_name(std::string_view path, std::string_view report_ext) {
  return companion_path(path, report_ext, 'K');
}

// Where a damaged file is kept before a save replaces it: NAME.BAD, or
// NAME.BA1 .. NAME.BA9 when that is taken; empty when all are.
std::string damaged_keep_name(const platform::DosFs& fs, std::string_view path);

}  // namespace report
