#include "screens/field_text.h"

#include <string>

#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/backend.h"
#include "platform/key_codes.h"
#include "report/help_viewer.h"
#include "screens/draw_page.h"

namespace screens {

namespace {

bool ends_entry(int key) { return key == key::Enter || key == key::Tab || key == key::ShiftTab; }

std::string trimmed_upper(std::string_view text) {
  std::string t(console::skip_blanks(text));
  console::trim_right(t);
  for (char& c : t) c = static_cast<char>(console::to_upper(static_cast<unsigned char>(c)));
  return t;
}

bool is_blank_text(std::string_view text) { return console::skip_blanks(text).empty(); }

// Runs the editor on the area as laid out and keeps its cursor for a return
// to the same field.
std::string run_editor(FormSession& s, const form::WrapLayout& layout, std::string_view value) {
  text::Editor& ed = s.editor;
  text::SCREEN_CONVERT(s.con, ed.area, layout);
  text::INIT_TEXT(s.con, ed.area, value);
  ed.help_page = s.calc.pos.grid_column != 0 ? report::help_page::grid_screen : report::help_page::form_screen;
  std::string typed = text::edit_text(s.con, ed, s.state.text_cursor, false);
  s.state.text_cursor = ed.area.cursor;
  console::clear_cells(s.con, text::kModeRow, text::kModeCol, kModeCells);
  return typed;
}

}  // namespace

bool finish_text(console::Console& con, const form::FieldRecord& f, std::string& text, int ended) {
  const int type = f.type();
  const auto cut = [&] {
    if (text.size() > f.width) text.resize(f.width);
  };
  if (type != form::kNumber && type != form::kAdjust) {
    cut();
    if (type == form::kRightText && !is_blank_text(text) && ends_entry(ended)) {
      console::trim_right(text);
      if (text.size() < f.width) text.insert(0, f.width - text.size(), ' ');
    }
    return false;
  }
  // The whole of what was typed is read: cut first, 12345678 would become
  // 1234567.
  console::ParsedNumber parsed = console::parse_number(text, f.width);
  if (!parsed.valid) {
    const std::string zero = trimmed_upper(con.settings.zero_text(f.zero_style(), 0));
    if (zero.empty() || trimmed_upper(text) != zero) {
      cut();
      return false;
    }
    // The zero text itself: a zero, with nothing of the parse left behind.
    parsed = {};
  }
  // A number too long to keep as typed is fitted whatever key left it.
  if (!ends_entry(ended) && text.size() <= f.width) return false;
  if (type == form::kAdjust) parsed.flags.sign = con.settings.signed_adjustments() != 0;
  text = console::format_number(con, parsed.value, f.width, f.format, f.kind, parsed.flags);
  return true;
}

void edit_text_field(FormSession& s, std::span<const form::FieldRecord> fields, std::span<const form::WrapLayout> wraps,
                     int i) {
  const form::FieldRecord& f = fields[static_cast<size_t>(i)];
  const form::FieldRef ref{form::table_of(s.calc.pos.screen), i};
  std::string text;
  try {
    text = run_editor(s, layout_of(f, wraps), s.values.get(ref));
  } catch (const platform::InputClosed&) {
    // The terminal has gone: what was typed so far is kept, as if entered.
    text = s.editor.area.text;
    finish_text(s.con, f, text, key::Enter);
    s.values.set(ref, text);
    throw;
  }
  const bool formatted = finish_text(s.con, f, text, console::peek_pushed_key(s.con));
  s.values.set(ref, text);
  if (formatted || f.type() == form::kRightText) {
    const PageTables page{{}, fields, wraps};
    draw_field(s.con, s.screen, page, i, [&](int k) -> std::string_view { return s.values.get({ref.table, k}); });
  }
}

void edit_head_text(FormSession& s, std::span<const form::FieldRecord> fields, int head) {
  const form::FieldRecord& f = fields[static_cast<size_t>(head)];
  const form::FieldRef ref{form::table_of(s.calc.pos.screen), head};
  form::WrapLayout one = layout_of(f, {});
  std::string text = run_editor(s, one, s.values.get(ref));
  if (text.size() > f.width) text.resize(f.width);
  s.values.set(ref, text);
}

}  // namespace screens
