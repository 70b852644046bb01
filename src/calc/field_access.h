#pragma once
// Reading and writing field texts of any screen. A field is named by its table
// and index (form::FieldRef); field_here and field_named build one from an
// index on the screen on show or an id. Results are written in the destination's own number format.
#include <string>
#include <string_view>

#include "calc/calc_context.h"
#include "console/number_format.h"
#include "form/screen_directory.h"

namespace calc {

using Field = form::FieldRef;

// Field index of the screen on show; by id ("E-1-31"). An unknown id gives a
// Field that reads empty and takes no writes.
Field field_here(const CalcContext& ctx, int index);
Field field_named(std::string_view id);
// Field index of a given screen (screen number as in the directory).
Field field_on(int screen, int index);

// Takes the shown screen's table from pos.screen. The dispatchers call it
// before every handler; callers that fill fields outside a dispatch
// (imports) call it themselves.
void refresh_field_access(CalcContext& ctx);

const std::string& field_text(const CalcContext& ctx, Field f);
// Empty or only blanks.
bool field_empty(const CalcContext& ctx, Field f);
// A check mark: not empty and not starting with character 26.
bool field_marked(const CalcContext& ctx, Field f);
// The field being left differs from pre_edit_copy (exact comparison).
bool field_changed(const CalcContext& ctx);

// The text read by parse_number within the field's width; its valid flag
// tells whether it was a plain number.
console::ParsedNumber field_number(const CalcContext& ctx, Field f);
double field_value(const CalcContext& ctx, Field f);

// Formats with format_number in the field's width, format byte and kind byte.
void set_field_number(CalcContext& ctx, Field f, double value);
// At most the field's width of characters.
void set_field_text(CalcContext& ctx, Field f, std::string_view text);
// A text that is not a plain number (or any text with keep_as_text) is stored
// trimmed and padded to the width; a number, an empty text or a text longer
// than the width is stored as the parsed number.
void set_field_from_text(CalcContext& ctx, Field f, std::string_view text, bool keep_as_text);

// Repaints the field through ctx.paint_field, only while display_on is set
// and its table is the one on show.
void redraw_field(CalcContext& ctx, Field f);
// A note or a re-coloured label; attribute is a colour index, 9 draws
// attention. Only while display_on is set.
void show_mark(CalcContext& ctx, int row, int col, std::string_view text, int attribute);

}  // namespace calc
