/*
 * Runs a modal menu over the current screen: the loop redraws three rows, reads a key and opens a
 * one-line box for the row chosen. An accepted entry is stored in its option field, and only a
 * change in the stored text starts the recalculation that depends on it. Menu and box each save
 * the cells beneath them and put them back, so a new way out of either needs the restore too. Esc
 * ends the loop.
 */
#include "calc/cost_options_menu.h"

#include <array>
#include <optional>
#include <string>

#include "calc/cost_approach.h"
#include "calc/handler_support.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "text/text_editor.h"

namespace calc {

namespace {

constexpr std::string_view kTitle = "Cost Approach Options";
struct Item {
  std::string_view name;
  char hot_key;
  std::string_view prompt;
  int option;  // S-1 field index
  std::string_view kind;
};
constexpr std::array<Item, 3> kItems = {{
    {"Cost Approach Rounding", 'C', "Cost Approach Rounding:", 1, "NUMBER"},
    {"Age/Life Method", 'A', "Age/Life Depreciation Method (y/n):", 2, "CHECK"},
    {"Functional % Calculation", 'F', "Calculate Functional % after Physical (y/n):", 3, "CHECK"},
}};

// The menu box, and the option box just under it; shadows included in the saves.
constexpr int kMenuTop = 6, kMenuLeft = 26, kMenuBottom = 12, kMenuRight = 53, kFirstItemRow = 9;
constexpr int kBoxTop = 14, kBoxLeft = 10, kBoxBottom = 16, kBoxRight = 69;
constexpr int kItemColour = 7, kSelectedColour = 5, kPromptColour = 5, kTextColour = 7, kBoxColour = 11;
constexpr int kKindRow = console::kStatusRow, kKindCol = 74, kKindColour = 1;

void draw_menu(CalcContext& ctx, size_t selected) {
  console::framed_window(ctx.con, kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, kTitle, kBoxColour);
  for (size_t i = 0; i < kItems.size(); ++i) {
    std::string line = " " + std::string(kItems[i].name);
    // Pads to 53 - 26 - 1 = 26 columns, the inside of the frame, so the row colour reaches both
    // borders without touching them.
    line.resize(kMenuRight - kMenuLeft - 1, ' ');
    console::put_text(ctx.con, kFirstItemRow + static_cast<int>(i), kMenuLeft + 1, line,
                      i == selected ? kSelectedColour : kItemColour);
  }
}

// A y/n entry keeps its first letter; anything else is no answer.
std::string yes_no_entry(std::string_view entry) {
  const std::string_view shown = console::skip_blanks(entry);
  if (!shown.empty() && (shown[0] == 'Y' || shown[0] == 'y' || shown[0] == 'N' || shown[0] == 'n'))
    return std::string(1, shown[0]);
  return {};
}

// Stores the entry and recomputes what depends on it, when it changed.
void apply(CalcContext& ctx, const Item& item, std::string_view entry) {
  const Field f = field_of('S', 0, item.option);
  // A copy, because field_text returns a reference to the stored text, which the code below
  // replaces.
  const std::string before = field_text(ctx, f);
  if (item.option == 1) {
    const console::ParsedNumber n = console::parse_number(entry, static_cast<int>(entry.size()));
    if (n.valid && !console::skip_blanks(entry).empty())
      set_field_number(ctx, f, n.value);
    else
      set_field_text(ctx, f, "");  // a bad entry is no step: the default
  } else {
    set_field_text(ctx, f, yes_no_entry(entry));
  }
  // Compares the text as stored, after formatting, so a number retyped in another form that
  // formats alike recalculates nothing.
  if (field_text(ctx, f) == before) return;
  if (item.option == 1) {
    indicated_value(ctx, 0, kForced);
  } else if (item.option == 2) {
    // Switching this option off runs no calculation here; the figures keep their present values.
    if (option_on(ctx, f)) recompute_age_life(ctx);
  } else {
    recompute_functional(ctx);
  }
}

void edit_option(CalcContext& ctx, const Item& item) {
  // Rect takes top before left, framed_window left before top. The menu's saved area ends at row
  // 13 and this one starts at 14, so the two do not overlap.
  const console::Rect box{kBoxTop, kBoxLeft, kBoxBottom + 1, kBoxRight + 1};
  console::save_window(ctx.con, box);
  console::framed_window(ctx.con, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, "", kBoxColour);
  const int row = kBoxTop + 1, col = kBoxLeft + 2;
  console::put_text(ctx.con, row, col, item.prompt, kPromptColour);
  const Field f = field_of('S', 0, item.option);
  const form::FieldRecord* r = ctx.form.field(f);
  const int width = r ? r->width : 1;
  const int entry_col = col + static_cast<int>(item.prompt.size()) + 1;
  console::put_text(ctx.con, row, entry_col, field_text(ctx, f), kTextColour);
  console::put_text(ctx.con, kKindRow, kKindCol, item.kind, kKindColour);
  const std::optional<std::string> entry = text::edit_line(ctx.con, row, entry_col, width, field_text(ctx, f));
  console::clear_cells(ctx.con, kKindRow, kKindCol, 8, kBoxColour);
  // Put back before apply runs, so the restore cannot wipe out anything a recalculation paints
  // there.
  console::restore_window(ctx.con, box);
  // No value from the editor leaves the option as it was; an empty string counts as an entry and
  // is applied.
  if (entry) apply(ctx, item, *entry);
}

}  // namespace

void cost_options_menu(CalcContext& ctx) {
  const console::Rect under{kMenuTop, kMenuLeft, kMenuBottom + 1, kMenuRight + 1};
  console::save_window(ctx.con, under);
  size_t selected = 0;
  for (;;) {
    draw_menu(ctx, selected);
    const uint16_t k = console::get_key(ctx.con);
    if (k == key::Esc) break;
    if (k == key::Up || k == key::CtrlE) {
      // Adding the size first keeps the unsigned index from going below 0: from row 0, (0 + 3 - 1)
      // % 3 = 2, the last row.
      selected = (selected + kItems.size() - 1) % kItems.size();
      continue;
    }
    if (k == key::Down || k == key::CtrlX) {
      selected = (selected + 1) % kItems.size();
      continue;
    }
    std::optional<size_t> chosen;
    if (k == key::Enter) chosen = selected;
    // Key codes of 128 and up are kept out of the letter comparison, so they cannot pass for a hot
    // key.
    for (size_t i = 0; i < kItems.size(); ++i)
      if (k < 128 && console::to_upper(k) == kItems[i].hot_key) chosen = i;
    if (!chosen) {
      console::beep(ctx.con);
      continue;
    }
    selected = *chosen;
    edit_option(ctx, kItems[selected]);
  }
  // The saved cells date from before the edits, so the ratio is shown only after they are back.
  console::restore_window(ctx.con, under);
  show_land_value_ratio(ctx, ctx.pos.page, ctx.pos.section);
}

}  // namespace calc
