/*
 * Writes a sale into one column of a saved report without opening the editor, and tells what a
 * column holds beforehand. Posting claims the report, loads it, stores the texts from column_texts
 * one by one with the grid's calculations run after each, and then saves the whole report. Any
 * failure before the save returns early with a message and leaves the report file unwritten. The
 * query loads its own copy and takes no claim, and posting loads the report afresh.
 */
#include "comps/grid_post.h"

#include <cstring>
#include <memory>

#include "calc/calc_context.h"
#include "calc/dispatch.h"
#include "calc/field_access.h"
#include "console/number_format.h"
#include "console/text_utils.h"
#include "form/editor_position.h"
#include "form/field_types.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/key_codes.h"
#include "report/report_claim.h"
#include "report/report_file.h"
#include "report/standalone_report.h"

namespace comps {

namespace {

// The system's error text is used only for an unreadable file with an error number; other failures
// have their own wording.
const char* why_unreadable(report::LoadResult r, int error) {
  return r == report::LoadResult::unreadable && error ? std::strerror(error) : report::load_failure_text(r);
}

// A text as the field keeps it after typing: cut to its width, a number
// formatted as the editor formats it, upper case when the installation asks.
std::string field_text(console::Console& con, const form::FieldRecord& f, std::string text) {
  if (con.settings.upper_case()) text = console::upper_text(text);
  const int type = f.type();
  // A blank number field skips the parsing and stays blank.
  if ((type == form::kNumber || type == form::kAdjust) && !console::skip_blanks(text).empty()) {
    const console::ParsedNumber n = console::parse_number(text, static_cast<int>(text.size()));
    // Text that does not parse as a number falls through and is kept as plain text, cut to the
    // width.
    if (n.valid) return console::format_number(con, n.value, f.width, f.format, f.kind, n.flags);
  }
  if (text.size() > f.width) text.resize(f.width);
  // Right-aligned text is padded on the left: "AB" in a field 6 wide gets four blanks in front.
  if (type == form::kRightText && !console::skip_blanks(text).empty() && text.size() < f.width)
    text.insert(0, f.width - text.size(), ' ');
  return text;
}

// The report, or nullptr with the reason.
std::unique_ptr<report::StandaloneReport> load(const platform::DosFs& fs, const PostTarget& t, std::string& why) {
  auto loaded = std::make_unique<report::StandaloneReport>();
  loaded->values.allocate_values();
  const report::LoadResult r = report::load_report(loaded->report, fs, t.path);
  if (r != report::LoadResult::loaded) {
    why = "Report " + t.report + ": " + why_unreadable(r, loaded->report.load_error);
    return nullptr;
  }
  return loaded;
}

}  // namespace

// Three answers are possible: nullopt with the reason in why, an empty string for an empty column,
// or a line naming the content. The caller must tell nullopt from empty, since only the latter
// means that the column was read and is free.
std::optional<std::string> column_holder(const platform::DosFs& fs, const PostTarget& t, std::string& why) {
  auto loaded = load(fs, t, why);
  if (!loaded) return std::nullopt;
  const form::FieldValues& v = loaded->values;
  const int table = t.column.grid->table;
  std::string shown(console::skip_blanks(v.get(form::FieldRef{table, t.column.first + kColumnAddress})));
  console::trim_right(shown);
  if (!shown.empty()) return shown;
  // No address, but a typed field all the same: the column is not empty.
  for (auto& [index, unused] : column_texts(t.column, SaleRecord{}))
    if (!console::skip_blanks(v.get(form::FieldRef{table, t.column.first + index})).empty())
      return std::string("a sale without an address");
  return std::string();
}

PostOutcome post_sale(console::Console& con, const platform::DosFs& fs, const PostTarget& t, const SaleRecord& sale) {
  PostOutcome out;
  report::ReportClaim claim;
  // The claim comes before the load, so the content changed and written back below is read while
  // the report is held.
  const report::ClaimResult held = claim.take(fs, t.path);
  if (held == report::ClaimResult::in_use) {
    out.status = PostStatus::in_use;
    out.message = "Report " + t.report + " is in use";
    return out;
  }
  // The status is still not_written here, the default of PostOutcome; the failed save below relies
  // on the same default.
  if (held != report::ClaimResult::held) {
    out.message = "Report " + t.report + " cannot be claimed";
    return out;
  }
  std::string why;
  auto loaded = load(fs, t, why);
  if (!loaded) {
    out.status = PostStatus::unreadable;
    out.message = why;
    return out;
  }
  report::StandaloneReport& l = *loaded;
  // The grid's handlers run as VELDA runs them when the user leaves each
  // field of the column, with nothing drawn.
  calc::CalcContext ctx(con, l.form, l.values, l.position);
  // Copied before the position is moved to the posted column, and put back before the write,
  // because the position is part of what the report carries.
  const form::EditorPosition kept = l.position;
  const int screen = t.column.screen();
  const auto fields = l.form.field_table(screen);
  ctx.pos.screen = screen;
  ctx.pos.section = t.column.grid->section[static_cast<size_t>(t.column.column - 1)];
  ctx.pos.page = t.column.grid->page;
  ctx.pos.grid_column = t.column.column;
  ctx.pos.stop_count = calc::reachable_end(l.form, *t.column.grid, t.column.column);
  ctx.display_on = 0;
  // The position must already name the screen, section and column when field access is worked out.
  calc::refresh_field_access(ctx);
  for (auto& [index, text] : column_texts(t.column, sale)) {
    const int i = t.column.first + index;
    // An index past the end of the column would land in the next comparable, and one past the
    // screen's table has no field record to format by.
    if (i >= t.column.end || i >= static_cast<int>(fields.size())) continue;
    const form::FieldRef f{t.column.grid->table, i};
    // The old value has to be saved before the set below replaces it, as the handlers get it as
    // the copy from before the edit.
    ctx.pre_edit_copy = l.values.get(f);
    l.values.set(f, field_text(con, fields[static_cast<size_t>(i)], text));
    ctx.pos.field = i;
    // The field just stored is i and the one moved to is i + 1, as if Enter had been pressed. Each
    // run sees the new texts posted so far and the old ones in the fields still to come.
    calc::run_after_field(ctx, i + 1, key::Enter);
  }
  // The report opens again where the user left it.
  l.position = kept;
  // A report changed outside VELDA always keeps the file it was as its backup.
  report::SaveOptions options;
  options.backup = true;
  const platform::Settings& s = con.settings;
  if (report::write_report(l.report, fs, t.path, s.report_ext(), options) != report::SaveResult::saved) {
    // strerror needs some error number, so a failure that recorded none is reported as EIO.
    out.message = "Report " + t.report +
                  " was not written: " + std::strerror(l.report.save_error ? l.report.save_error : EIO) +
                  "; it is as it was";
    return out;
  }
  out.status = PostStatus::posted;
  // Grid column 3 is reported as comparable #2, the reverse of the step in comparable_column.
  out.message = "Posted into " + std::string(t.column.rental() ? "rental " : "") + "comparable #" +
                std::to_string(t.column.column - 1) + " of " + t.report;
  return out;
}

}  // namespace comps
