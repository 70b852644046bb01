/*
 * Moves a report between its file and the field values of a Report. Loading pulls each value
 * through ReportReader into temporary texts and changes the values only after the last one has
 * arrived. Saving runs the other way: encode_report builds the whole file in memory, PreparedSave
 * writes it beside the report, and its commit() puts it in place. write_report does both steps at
 * once, and save_report puts the free-space prompt in front of it. The header and position stored
 * by a load feed the next save.
 */
#include "report/report_file.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/windows.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/safe_writer.h"
#include "report/check_byte.h"
#include "report/report_reader.h"

namespace report {

namespace {

constexpr uint8_t kNoField = 255;  // a field index of -1 in the header

size_t name_start(std::string_view path) {
  size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? 0 : cut + 1;
}

std::string with_extension(std::string_view path, std::string_view ext) {
  size_t start = name_start(path);
  // The search starts at the name, so a dot in a directory is left alone, and the first dot
  // counts: "C:\A.B\R.X.Y" with "BAD" gives "C:\A.B\R.BAD".
  size_t dot = path.find('.', start);
  std::string out(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
  return out + "." + std::string(ext);
}

// Compares host paths, so two spellings of one file match; a path that has no host path matches
// nothing.
bool same_file(const platform::DosFs& fs, std::string_view a, std::string_view b) {
  auto ha = fs.host_path(a);
  auto hb = fs.host_path(b);
  return ha && hb && *ha == *hb;
}

// The resume position a header names, when its screen has a section letter of
// the report proper; a screen or field that does not exist falls back to the
// section's first field.
std::optional<Position> resume_from(const Header& h) {
  Position p = header_position(h);
  if (!form::in_sections(form::kReportSections, p.section)) return std::nullopt;
  // The header counts screens from 0 and screen_at from 1, so a stored 0 asks for screen 1.
  int screen = form::screen_at(p.section, p.screen + 1);
  if (screen < 0 || p.field >= form::table_size(form::table_of(screen))) return Position{p.section, 0, 0};
  return p;
}

}  // namespace

std::string damaged_keep_name(const platform::DosFs& fs, std::string_view path) {
  for (int i = 0; i < 10; ++i) {
    std::string ext = i == 0 ? "BAD" : "BA" + std::to_string(i);
    std::string name = with_extension(path, ext);
    if (!fs.exists(name)) return name;
  }
  return {};
}

// The extension is cut to three characters before its last one is replaced: with 'K', "ABC" gives
// "ABK" and "AB" gives "AK". An empty one becomes the single letter.
std::string companion_path(std::string_view path, std::string_view report_ext, char last) {
  std::string ext(report_ext.substr(0, 3));
  if (ext.empty())
    ext = std::string(1, last);
  else
    ext.back() = last;
  return with_extension(path, ext);
}

// Has to agree with what encode_report appends. Two values of 3 and 0 characters take 129 + 4 + 1
// = 134 bytes.
uint64_t report_file_size(const form::FieldValues& values) {
  uint64_t size = kHeaderSize + 1;
  for (int seq = 0; seq < values.count(); ++seq) size += values.get(seq).size() + 1;
  return size;
}

LoadResult load_report(Report& r, const platform::DosFs& fs, std::string_view path) {
  r.load_error = 0;
  ReportReader reader(r.values.form());
  LoadResult opened = reader.open(fs, path);
  if (opened != LoadResult::loaded) {
    r.load_error = reader.error();
    return opened;
  }
  if (!r.values.allocated()) r.values.allocate_values();
  std::vector<std::string> texts(static_cast<size_t>(r.values.count()));
  for (std::string& text : texts) {
    LoadResult got = reader.next(text);
    if (got != LoadResult::loaded) {
      r.load_error = reader.error();
      return got;
    }
  }
  const Header& h = reader.header();
  // Read after the last next(), because the reader's sum covers only the values it has passed so
  // far.
  const uint8_t sum = reader.check_sum();

  // No step from here on returns a failure, so values, header and position change together.
  for (int seq = 0; seq < r.values.count(); ++seq) r.values.set(seq, texts[static_cast<size_t>(seq)]);
  r.loaded_header = h;
  // A wrong check byte does not fail the load. The values are kept, but the header's position and
  // document numbers are not believed and go back to their defaults.
  r.check_matched = check_byte(sum) == h[header_at::check];
  // A program that saves without moving through the form (TAMSU queuing a
  // job) writes back the position it loaded.
  Position at = r.check_matched ? header_position(h) : Position{};
  r.position.section = at.section;
  r.position.page = at.screen;
  // Undoes the coding of encode_report, which stores -1 as 255.
  r.position.field = at.field == kNoField ? -1 : at.field;
  if (r.check_matched) {
    for (int i = 0; i < 3; ++i) r.doc_numbers[i] = doc_number(h, static_cast<DocSlot>(i));
    r.resume = resume_from(h);
  } else {
    r.doc_numbers = {};
    r.resume.reset();
  }
  return LoadResult::loaded;
}

void blank_table(form::FieldValues& values, console::Console& con, int table) {
  const form::Form& form = values.form();
  auto records = form.table(table);
  // Records are indexed within their table, values across the whole form: record 2 of a table that
  // starts at 100 is value 102.
  int first = form::table_start(table);
  for (size_t i = 0; i < records.size(); ++i) {
    const form::FieldRecord& rec = records[i];
    int seq = first + static_cast<int>(i);
    if (rec.type() == form::kComputedNumber)
      values.set(seq, console::format_number(con, 0, rec.width, rec.format, rec.kind));
    else
      values.set(seq, "");
  }
}

void blank_report(Report& r, console::Console& con) {
  // A load that fails while opening returns before it allocates, so a blank start may arrive here
  // without storage.
  if (!r.values.allocated()) r.values.allocate_values();
  for (int t = 0; t < form::kTableCount; ++t) blank_table(r.values, con, t);
}

std::string encode_report(const Report& r) {
  HeaderFields fields;
  fields.doc_numbers = r.doc_numbers;
  const form::EditorPosition& at = r.position;
  fields.position = {at.section, static_cast<uint8_t>(at.page),
                     at.field < 0 ? kNoField : static_cast<uint8_t>(at.field)};
  fields.print_state = r.print_state;
  Header h = build_header(fields, r.loaded_header);

  std::string bytes;
  bytes.reserve(report_file_size(r.values));
  bytes.append(reinterpret_cast<const char*>(h.data()), h.size());
  bytes += static_cast<char>(kCtrlZ);
  // The sum runs over the values and their NULs, not over the header or the Ctrl-Z.
  // ReportReader::next adds up the same bytes, so a change here must be made there too.
  uint8_t sum = 0;
  for (int seq = 0; seq < r.values.count(); ++seq) {
    const std::string& v = r.values.get(seq);
    bytes.append(v);
    bytes += '\0';
    sum = check_step(check_sum(v, sum), 0);
  }
  // Filled in last, since the sum is known only after all values; build_header left 0 in this
  // place.
  bytes[header_at::check] = static_cast<char>(check_byte(sum));
  return bytes;
}

// Does all of the save except the replacement. Each early return leaves ready_ false and a reason
// in r.save_error. The Report and the file system are held by reference and must outlive this
// object.
PreparedSave::PreparedSave(Report& r, const platform::DosFs& fs, std::string_view path, std::string_view report_ext,
                           const SaveOptions& options)
    : r_(r), fs_(fs), path_(path), ext_(report_ext), writer_(fs, path) {
  r.save_error = 0;
  r.save_unconfirmed = false;
  const std::string bytes = encode_report(r);
  // A file that was read and is not a report is kept under its own name,
  // else the previous report becomes the backup when asked for.
  keep_damaged_ = !r.damaged_path.empty() && same_file(fs, r.damaged_path, path) && fs.exists(path);
  replace_.sync = options.sync;
  // Keeping a damaged file goes before the ordinary backup. The announced keep name is used unless
  // it is empty or has been taken since, in which case a free one is looked up again.
  std::string kept;
  if (keep_damaged_)
    kept = r.keep_damaged_as.empty() || fs.exists(r.keep_damaged_as) ? damaged_keep_name(fs, path) : r.keep_damaged_as;
  else if (options.backup)
    kept = backup_name(path, report_ext);
  if (!kept.empty()) {
    auto host = fs.host_path(kept);
    if (!host) {
      r.save_error = ENOENT;
      return;
    }
    // A kept damaged file and a backup go through the same slot, so one save makes at most one of
    // them.
    replace_.backup = *host;
  } else if (keep_damaged_) {
    r.save_error = EEXIST;  // every keep name is taken: the damaged file is not replaced
    return;
  }
  if (!writer_.write(bytes)) {
    r.save_error = writer_.error();
    return;
  }
  ready_ = true;
}

// Works once: ready_ is cleared first, so a second call returns write_failed even after a
// successful save.
SaveResult PreparedSave::commit() {
  if (!ready_) return SaveResult::write_failed;
  ready_ = false;
  if (!writer_.commit(replace_)) {
    r_.save_error = writer_.error();
    return SaveResult::write_failed;
  }
  r_.save_unconfirmed = writer_.unconfirmed();
  // An aside file of the old save order never outlives a save.
  const std::string aside = companion_path(path_, ext_, '$');
  if (fs_.exists(aside)) fs_.remove(aside);
  // Cleared only after the replacement succeeded, so that a failed commit still keeps the damaged
  // file at the next try.
  if (keep_damaged_) {
    r_.damaged_path.clear();
    r_.keep_damaged_as.clear();
  }
  return SaveResult::saved;
}

SaveResult write_report(Report& r, const platform::DosFs& fs, std::string_view path, std::string_view report_ext,
                        const SaveOptions& options) {
  // A failed preparation needs no test here, as commit() then returns write_failed.
  PreparedSave save(r, fs, path, report_ext, options);
  return save.commit();
}

SaveResult save_report(Report& r, console::Console& con, const platform::DosFs& fs, std::string_view path,
                       const SaveOptions& options) {
  console::clear_save_area(con);
  console::put_text(con, console::kStatusRow, 1, "Saving...", console::colour::prompt);

  uint64_t size = report_file_size(r.values);
  // "C:\R.X" is measured on C, a path without a drive letter on the current drive.
  char drive = path.size() >= 2 && path[1] == ':' ? path[0] : fs.current_drive();
  drive = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  // R and Enter come back to this test, which measures the free space anew. A drive outside A to Z
  // skips it.
  while (drive >= 'A' && drive <= 'Z' && fs.free_space(drive) < size) {
    console::put_text(con, console::kStatusRow, 0, "Disk Full!: A=Abort/R=Retry ", console::colour::message);
    // Column 27 is the blank that ends the 28-character prompt.
    console::set_cursor(con, console::kStatusRow, 27);
    console::beep(con);
    uint16_t key = console::get_key_in(con, "AR\r", true);
    console::clear_cells(con, console::kStatusRow, 0, 76);
    if (key == 'A') return SaveResult::not_saved;
  }
  return write_report(r, fs, path, con.settings.report_ext(), options);
}

const char* load_failure_text(LoadResult r) {
  switch (r) {
    case LoadResult::loaded: return "";
    case LoadResult::missing: return "no such report";
    case LoadResult::unreadable: return "cannot be read";
    case LoadResult::foreign: return "not a report of this form";
    case LoadResult::old_version: return "a version that cannot be converted";
    // Leaves the switch for the final return, which also covers a value outside the enum.
    case LoadResult::damaged: break;
  }
  return "damaged";
}

}  // namespace report
