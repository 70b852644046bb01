#pragma once
// The fields of grid columns as the column commands see them: rows of two
// columns correspond by their position within the column, a value moves into
// another column's field only whole, and a changed field is drawn again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_context.h"
#include "calc/grid_pages.h"
#include "form/screen_records.h"

namespace screens {

// The editor's message area of line 24 (columns 50-71), in the message colour.
inline constexpr int kGridMessageColour = 9;  // in the message area

// The grid page on show (ctx.pos.screen), nullptr when none.
const calc::GridPage* shown_grid(const calc::CalcContext& ctx);
// Every page of the grid the page belongs to, in table order.
std::vector<const calc::GridPage*> pages_of_grid(const calc::GridPage& page);

// Field index of row r of column c (1-4) on a page, or -1 when that column
// has no such row.
int grid_field(const calc::GridPage& page, int column, int row);
// Row of a field within its column, -1 outside the columns.
int grid_row(const calc::GridPage& page, int field);

// The text as the destination field can hold it, or nullopt when it cannot be
// held whole. A number (as_number and a valid parse) is formatted again in
// the destination's width, format byte and kind byte; when that overflows into
// asterisks, or for any other text, the text is kept as it is when it fits,
// else without its surrounding blanks. Nothing is ever cut.
std::optional<std::string> fit_grid_value(console::Console& con, std::string_view text,
                                          const form::FieldRecord& destination, bool as_number);

// Types 5 (typed number) and 6 (computed number).
bool is_number_field(const form::FieldRecord& f);

// Draws the value part of a field of the table on show, as draw_page does.
// It is the calculations' field painter too.
void draw_shown_field(calc::CalcContext& ctx, int table, int field);

// A short note in the editor's message area, with a beep.
void grid_message(console::Console& con, std::string_view text);

}  // namespace screens
