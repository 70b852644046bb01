#pragma once
// Drawing a form screen: frame, static texts, labels, field values by type,
// the report name, and the field indicator on line 24.
#include <functional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/status_rows.h"
#include "form/field_values.h"
#include "form/form.h"
#include "form/screen_records.h"
#include "screens/screen_state.h"

namespace screens {

inline constexpr std::string_view kBadTypeText = "Error - draw_page/ftype bad.";
inline constexpr int kLabelColour = 4;
inline constexpr int kValueColour = 7;
inline constexpr int kReportNameColour = 5;
inline constexpr int kIndicatorRow = console::kStatusRow, kIndicatorCol = 74, kIndicatorColour = 1;
inline constexpr int kEmptyAddendumColour = 2;

// The tables of one screen as draw_page walks them.
struct PageTables {
  std::span<const form::StaticText> texts;
  std::span<const form::FieldRecord> fields;
  std::span<const form::WrapLayout> wraps;
};

// The value of field i of the table being drawn.
using ValueOf = std::function<std::string_view(int field)>;

PageTables page_tables(const form::Form& form, int screen);
ValueOf values_of(const form::FieldValues& values, int screen);

// The wrap layout of a text-like field: its own entry, or (index 0, or an
// index the table does not have) a single line filled from the field.
form::WrapLayout layout_of(const form::FieldRecord& field, std::span<const form::WrapLayout> wraps);

// The underscores of an empty wrapped field; with marks, the "-" and "+" in the
// column before the continuation column.
void draw_placeholders(console::Console& con, const form::WrapLayout& layout, bool marks);

// The screen's frame, its further boxes and its dividers.
void draw_frame(console::Console& con, int screen);

// The value part of field i (no label): by type, as draw_page draws it. A field
// of an invalid type shows kBadTypeText on line 24.
void draw_field(console::Console& con, const ScreenState& state, const PageTables& page, int i, const ValueOf& value);

// Draws the page with the cursor hidden and sets state.stop_count; labels are
// left empty and wrap marks out while state.grid_column is not 0. Then runs
// the display hooks of state.screen and shows the cursor as a block.
void draw_page(console::Console& con, ScreenState& state, const PageTables& page, const ValueOf& value);

// The whole of state.screen as the editor enters it: the screen cleared in
// colour index 11, the frame, then draw_page. The grid column is the caller's.
void draw_screen(console::Console& con, ScreenState& state, const form::Form& form, const form::FieldValues& values);

// The indicator of a field at line 24, column 74: its type's, or "ADDEND" for a
// field of the addendum field list (colour index 1 when that addendum holds
// text, 2 when empty). Types without an indicator write nothing.
void show_indicator(console::Console& con, const ScreenState& state, int field_index, const form::FieldRecord& field);

}  // namespace screens
