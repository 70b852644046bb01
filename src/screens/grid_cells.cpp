/*
 * Maps between grid positions and field indexes, fits values into grid cells and repaints single
 * fields. Columns count from 1 and rows from 0, and column_start holds the first field of each
 * column. A result of -1 means there is no such field or row.
 */
#include "screens/grid_cells.h"

#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "screens/draw_page.h"

namespace screens {

const calc::GridPage* shown_grid(const calc::CalcContext& ctx) { return calc::grid_page_of_screen(ctx.pos.screen); }

std::vector<const calc::GridPage*> pages_of_grid(const calc::GridPage& page) {
  std::vector<const calc::GridPage*> pages;
  for (const calc::GridPage& g : calc::grid_pages())
    if (g.grid == page.grid) pages.push_back(&g);
  return pages;
}

int grid_field(const calc::GridPage& page, int column, int row) {
  if (column < 1 || column > 4 || row < 0) return -1;
  // The next column's start is the limit. With starts 10 and 30, column 1 row 19 is field 29,
  // while row 20 would be 30 and gives -1.
  const int field = page.column_start[static_cast<size_t>(column - 1)] + row;
  return field < page.column_start[static_cast<size_t>(column)] ? field : -1;
}

int grid_row(const calc::GridPage& page, int field) {
  const int column = calc::column_of(page, field);
  // column_of gives 0 for a field outside the columns, which must not reach the index below zero.
  return column == 0 ? -1 : field - page.column_start[static_cast<size_t>(column - 1)];
}

bool is_number_field(const form::FieldRecord& f) {
  return f.type() == form::kNumber || f.type() == form::kComputedNumber;
}

std::optional<std::string> fit_grid_value(console::Console& con, std::string_view text,
                                          const form::FieldRecord& destination, bool as_number) {
  const size_t width = destination.width;
  if (as_number) {
    const console::ParsedNumber parsed = console::parse_number(text, static_cast<int>(text.size()));
    if (parsed.valid) {
      // Shown as it was typed: a sign or "K" goes along.
      console::FormattedNumber formatted = console::format_number_checked(
          con, parsed.value, destination.width, destination.format, destination.kind, parsed.flags);
      // A number that overflows the width is not lost yet: it is tried as plain text below.
      if (!formatted.overflow) return std::move(formatted.text);
    }
  }
  // Text that fits keeps its outer blanks; only longer text is trimmed. At width 4, "  ab  "
  // becomes "ab".
  if (text.size() <= width) return std::string(text);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (trimmed.size() <= width) return std::string(trimmed);
  // Nothing is cut to fit; the caller learns that the value has no room.
  return std::nullopt;
}

void draw_shown_field(calc::CalcContext& ctx, int table, int field) {
  const int screen = ctx.pos.screen;
  // A field of a table that is not on show has no place on the screen, so it is not drawn.
  if (form::table_of(screen) != table) return;
  ScreenState state;
  state.screen = screen;
  state.grid_column = ctx.pos.grid_column;
  draw_field(ctx.con, state, page_tables(ctx.form, screen), field, values_of(ctx.values, screen));
}

void grid_message(console::Console& con, std::string_view text) {
  console::put_text(con, console::kStatusRow, console::kMessageAreaCol, text, kGridMessageColour);
  console::beep(con);
}

}  // namespace screens
