/*
 * Draws a form screen on the console: frame, report name, fixed texts, labels and field values.
 * draw_screen does the whole of it and hands the inner part to draw_page, which calls draw_field
 * for each field; that picks the way of drawing by field type. Positions come from the PageTables
 * of the screen, and values are fetched through a ValueOf function, so the drawing code does not
 * depend on where they are kept.
 */
#include "screens/draw_page.h"

#include <algorithm>
#include <string>

#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "form/addendum_fields.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/video.h"
#include "text/text_area.h"

namespace screens {

namespace {

using console::Console;
using form::FieldRecord;
using form::WrapLayout;

// The last cell of a choice group whose head is field `head`, on the head's row;
// -1 when the group has no further field there.
int group_end(std::span<const FieldRecord> fields, size_t head) {
  // Looks at the unbroken run of further choices after the head. Those on other rows are passed
  // over without ending the search.
  int end = -1;
  for (size_t k = head + 1; k < fields.size() && fields[k].type() == form::kChoiceMore; ++k)
    if (fields[k].value_row == fields[head].value_row)
      end = std::max(end, fields[k].value_col + static_cast<int>(fields[k].width) - 1);
  return end;
}

// A further choice whose cell the head's text covers is left to that text.
bool covered_by_head_text(const PageTables& page, size_t i, const ValueOf& value) {
  // Steps back over further choices to the head of the group. It may stop at field 0 without
  // finding one, which the type test below catches.
  size_t h = i;
  while (h > 0 && page.fields[h].type() == form::kChoiceMore) --h;
  if (h == i) return false;
  const FieldRecord& head = page.fields[h];
  if (head.type() != form::kChoice && head.type() != form::kChoiceOrText) return false;
  const int length = static_cast<int>(value(static_cast<int>(h)).size());
  if (length <= 1) return false;
  // A head at column 10 with a text of 5 characters covers columns 10 to 14: a choice at column 14
  // is left out, one at 15 is drawn.
  const FieldRecord& f = page.fields[i];
  return f.value_row == head.value_row && f.value_col >= head.value_col && f.value_col < head.value_col + length;
}

void draw_check(Console& con, const PageTables& page, size_t i, std::string_view text) {
  const FieldRecord& f = page.fields[i];
  if (text.empty()) {
    console::put_char_at(con, f.value_row, f.value_col, '_', console::colour::underline);
    return;
  }
  console::put_text(con, f.value_row, f.value_col, text, kValueColour);
  if ((f.type() == form::kChoice || f.type() == form::kChoiceOrText) && text.size() > 1) {
    // The underline runs from behind the text to the group's last cell on this row: 5 characters
    // at column 10 and a group ending at 20 give 6 underscores from column 15.
    const int from = f.value_col + static_cast<int>(text.size());
    const int end = group_end(page.fields, i);
    if (end >= from) {
      console::set_logical_cursor(con, f.value_row, from);
      console::put_underline(con, end - from + 1);
    }
  }
}

// The full width is filled before the value is written, so a shorter result leaves nothing of a
// longer one behind.
void draw_computed(Console& con, const FieldRecord& f, std::string_view text) {
  console::set_logical_cursor(con, f.value_row, f.value_col);
  console::put_repeat(con, f.width, '_', f.display_colour());
  console::put_text(con, f.value_row, f.value_col, text, f.display_colour());
}

void write_report_name(Console& con, const std::string& report_name) {
  std::string name = report_name;
  console::cut_extension(name);
  // Cutting the name to the screen width keeps the start column from going below 0; the name ends
  // in the last column.
  if (name.size() > static_cast<size_t>(platform::kColumns)) name.resize(platform::kColumns);
  console::put_text(con, 0, platform::kColumns - static_cast<int>(name.size()), name, kReportNameColour);
}

}  // namespace

PageTables page_tables(const form::Form& form, int screen) {
  return {form::static_texts(screen), form.field_table(screen), form::wrap_layouts(screen)};
}

// The returned function refers to the values and does not copy them, so it must not outlive them;
// it sees later changes.
ValueOf values_of(const form::FieldValues& values, int screen) {
  const int table = form::table_of(screen);
  return [&values, table](int field) -> std::string_view { return values.get(form::FieldRef{table, field}); };
}

WrapLayout layout_of(const FieldRecord& field, std::span<const WrapLayout> wraps) {
  // Index 0 stands for no layout, and one beyond the table is treated the same. The field then
  // gets a single row whose first part is the total, so no continuation rows follow.
  if (field.aux != 0 && field.aux < wraps.size()) return wraps[field.aux];
  WrapLayout one{};
  one.total = field.width;
  one.first_row = field.value_row;
  one.first_col = field.value_col;
  one.first_part = field.width;
  one.first_width = field.width;
  return one;
}

// With total 50, first_part 20, first_width 12 and cont_width 15, the first row gets 12
// underscores, a + row the 8 left of the first part, and the other 30 go on a - row and a + row of
// 15 each.
void draw_placeholders(Console& con, const WrapLayout& layout, bool marks) {
  int row = layout.first_row;
  console::set_logical_cursor(con, row, layout.first_col);
  console::put_underline(con, std::min(layout.first_part, layout.first_width));
  ++row;
  // A mark in the column before the continuation column, then the underscores.
  auto continuation = [&](uint8_t mark, int count) {
    // At column 0 there is no cell before the continuation for a mark.
    if (marks && layout.cont_col > 0)
      console::put_char_at(con, row, layout.cont_col - 1, mark, console::colour::underline);
    console::set_logical_cursor(con, row, layout.cont_col);
    console::put_underline(con, count);
    ++row;
  };
  if (layout.first_width < layout.first_part) continuation('+', layout.first_part - layout.first_width);
  int left = static_cast<int>(layout.total) - static_cast<int>(layout.first_part);
  if (left > 0 && layout.cont_width == 0) return;  // a row that holds nothing would never end
  bool minus = true;
  // The row limit stops a long field at the bottom of the screen.
  while (left > 0 && row < platform::kRows) {
    const int count = std::min<int>(left, layout.cont_width);
    continuation(minus ? '-' : '+', count);
    left -= count;
    minus = !minus;
  }
}

void draw_frame(Console& con, int screen) {
  const form::Frame f = form::frame_of(screen);
  console::draw_box(con, {f.top, f.left, f.bottom, f.right});
  for (const form::Frame& e : form::extra_frames_of(screen)) console::draw_box(con, {e.top, e.left, e.bottom, e.right});
  for (const form::Divider& d : form::dividers_of(screen)) console::draw_divider(con, {d.row, d.col, d.kind, d.length});
}

// An index outside the table draws nothing. An invalid type puts a message in the indicator row
// instead of the field, and the page goes on with the next one.
void draw_field(Console& con, const ScreenState& state, const PageTables& page, int i, const ValueOf& value) {
  if (i < 0 || static_cast<size_t>(i) >= page.fields.size()) return;
  const size_t k = static_cast<size_t>(i);
  const FieldRecord& f = page.fields[k];
  const int type = f.type();
  const std::string_view text = value(i);
  if (!form::is_valid_type(type)) {
    console::put_text(con, kIndicatorRow, 0, kBadTypeText, console::colour::message);
  } else if (form::is_check_type(type)) {
    if (type != form::kChoiceMore || !covered_by_head_text(page, k, value)) draw_check(con, page, k, text);
  } else if (form::is_computed_type(type)) {
    draw_computed(con, f, text);
  } else if (form::is_text_like_type(type)) {
    const WrapLayout layout = layout_of(f, page.wraps);
    // Continuation marks are drawn only outside a grid.
    draw_placeholders(con, layout, state.grid_column == 0);
    text::display_text(con, layout, text);  // over the placeholders, with word wrap
  }
  // Spare fields are not drawn.
}

// Neither clears the screen nor draws the frame; draw_screen does both before calling it. It also
// renews the state's stop_count for the fields of this page.
void draw_page(Console& con, ScreenState& state, const PageTables& page, const ValueOf& value) {
  console::set_cursor_shape(con, 15, 0);
  state.stop_count = form::stop_count(page.fields);
  write_report_name(con, state.report_name);
  for (const form::StaticText& t : page.texts) console::put_text(con, t.row, t.col, t.text, t.colour);
  const bool grid = state.grid_column != 0;
  for (size_t i = 0; i < page.fields.size(); ++i) {
    const FieldRecord& f = page.fields[i];
    if (!grid) console::put_text(con, f.label_row, f.label_col, f.label, kLabelColour);
    draw_field(con, state, page, static_cast<int>(i), value);
  }
  // Runs after the fields, so whatever the hook draws lies over them. The screen must be valid
  // before its section is looked up; the number within the section is passed counting from 0.
  if (state.run_display_hooks && form::valid_screen(state.screen))
    state.run_display_hooks(form::screen_number_in_section(state.screen) - 1, form::section_of(state.screen));
  console::set_cursor_shape(con, 0, 7);
}

void draw_screen(Console& con, ScreenState& state, const form::Form& form, const form::FieldValues& values) {
  console::clear_screen(con, console::colour::background);
  draw_frame(con, state.screen);
  draw_page(con, state, page_tables(form, state.screen), values_of(values, state.screen));
}

void show_indicator(Console& con, const ScreenState& state, int field_index, const FieldRecord& field) {
  // An addendum field shows ADDEND in place of its type indicator, in a colour that tells whether
  // there is text; without the hook it counts as empty.
  const int addendum = form::addendum_index(form::field_id(state.screen, field_index));
  if (addendum >= 0) {
    const bool has_text = state.addendum_has_text && state.addendum_has_text(addendum);
    console::put_text(con, kIndicatorRow, kIndicatorCol, "ADDEND", has_text ? kIndicatorColour : kEmptyAddendumColour);
    return;
  }
  const std::string_view indicator = form::type_indicator(field.type());
  // A type without an indicator writes nothing, so what stood there before remains.
  if (!indicator.empty()) console::put_text(con, kIndicatorRow, kIndicatorCol, indicator, kIndicatorColour);
}

}  // namespace screens
