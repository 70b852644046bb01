/*
 * Keeps the cursor position in ctx.pos in step with the grid column being worked in. On field
 * entry the proposed field decides the column, whose heading is marked and whose bounds go into
 * ctx.pos. After a field, those stored bounds and the key decide whether the cursor stays, steps
 * to a neighbouring column or leaves with -1 (past the end) or -2 (before the start). Page keys
 * only shift pos.screen to the edge of a grid before the editor makes its own step.
 */
#include "calc/grid_focus.h"

#include "calc/grid_pages.h"
#include "console/screen_output.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"

namespace calc {

namespace {

constexpr int kMarkedHeading = 5;

// A key of -1 counts as upward, though the entry handler does not refocus for it.
bool is_up(int k) { return k == key::CtrlE || k == key::F5 || k == key::Up || k == -1; }
bool is_down(int k) { return k == key::Enter || k == key::CtrlX || k == key::F9 || k == key::Down; }

// Column c of g becomes the one worked in: a screen of its own for the editor.
void focus_column(CalcContext& ctx, const GridPage& g, int c) {
  // c must be 1 to 4, since c - 1 indexes the arrays unchecked; callers test it first.
  ctx.pos.column_first_field = g.column_start[c - 1];
  // stop_count is an absolute field index, one past the last reachable field, not a number of
  // fields in the column.
  ctx.pos.stop_count = reachable_end(ctx.form, g, c);
  ctx.pos.section = g.section[c - 1];
  ctx.pos.page = g.page;
}

void write_heading(CalcContext& ctx, const GridPage& g, int c, bool marked) {
  if (c < 1 || c > 4 || !ctx.display_on) return;
  const int h = g.heading[c - 1];
  const auto texts = form::static_texts(g.label_screen);
  // A column without a heading carries -1 and draws nothing; the upper test keeps a wrong index
  // from reading past the texts.
  if (h < 0 || h >= static_cast<int>(texts.size())) return;
  const form::StaticText& t = texts[h];
  console::put_text(ctx.con, t.row, t.col, t.text, marked ? kMarkedHeading : t.colour);
}

int first_screen_showing(int table) { return form::screen_of_table(table); }

int last_screen_showing(int table) {
  int last = -1;
  // The scan runs to the end so that the last match wins; -1 means no screen shows the table.
  for (int s = 0; s < form::kScreenCount; ++s)
    if (form::table_of(s) == table) last = s;
  return last;
}

}  // namespace

int column_focus_on_entry(CalcContext& ctx, int proposed, int key) {
  const GridPage* g = grid_page_of_screen(ctx.pos.screen);
  if (!g) return proposed;
  // pos.field is still the field being left. Unmarking comes before marking, so a move within one
  // column ends with its heading marked.
  if (ctx.pos.field >= 0) write_heading(ctx, *g, column_of(*g, ctx.pos.field), false);
  const int c = column_of(*g, proposed);
  write_heading(ctx, *g, c, true);
  ctx.pos.grid_column = c;
  // With key -1 the heading changes but the bounds already in ctx.pos stay as they are.
  if (c != 0 && key != -1) focus_column(ctx, *g, c);
  return proposed;
}

int column_focus_after_field(CalcContext& ctx, int proposed, int key) {
  form::EditorPosition& pos = ctx.pos;
  pos.resume_field = 0;
  pos.start_field = 0;
  const GridPage* here = grid_page_of_screen(pos.screen);
  // A negative proposal goes on from a screen outside the grids, so that moving back can enter the
  // last column of a preceding grid.
  if (!here && proposed >= 0) return proposed;
  const GridPage* next = grid_page_of_screen(pos.screen + 1);
  const GridPage* previous = grid_page_of_screen(pos.screen - 1);

  // PgUp and PgDn treat a whole grid as one screen: the position moves to the
  // grid's edge, and the editor's own step to the neighbour leaves the grid.
  if (key == key::PgDn) {
    // Both grids have page_in_grid 0, so this holds whenever the next screen is a grid page too;
    // on the last screen the position is already right.
    if (here && next && next->page_in_grid <= here->page_in_grid) pos.screen = last_screen_showing(here->table);
    return proposed;
  }
  if (key == key::PgUp) {
    // One past the first screen, so that the editor's step back lands on the first: for the market
    // grid 14, then 13.
    if (!here && previous)
      pos.screen = first_screen_showing(previous->table) + 1;
    else if (here && previous && previous->page_in_grid >= here->page_in_grid)
      pos.screen = first_screen_showing(here->table);
    return proposed;
  }

  if (key == key::Tab || (key == key::ShiftTab && here)) {
    // Column 0 makes the range test further down return the proposal untouched.
    pos.grid_column = here ? column_of(*here, proposed) : 0;
  } else if (here && proposed >= pos.stop_count && is_down(key)) {
    // Past the column's end: the rental grid's columns share one screen.
    if (here->grid == kRentalGrid && pos.grid_column != 4) {
      ++pos.grid_column;
      return proposed;
    }
    return -1;
  } else if (is_up(key) && (!here || proposed < pos.column_first_field)) {
    if (here && here->grid == kRentalGrid && pos.grid_column > first_column(*here)) {
      --pos.grid_column;
      return proposed;
    }
    if (!previous) return -2;
    // Coming from a screen after the grid, the column entered is the last one, 4.
    const int c = here ? pos.grid_column - 1 : 4;
    if (c < 1 || c < first_column(*previous)) return -2;
    focus_column(ctx, *previous, c);
    // The editor resumes the previous screen on the column's last reachable field.
    pos.stop_count -= 1;
    // Within the grid, grid_column keeps its old value here; the entry handler sets it from the
    // field entered.
    if (!here) pos.grid_column = c;
    return -2;
  }

  if (pos.grid_column < 1 || pos.grid_column > 4 || !here) return proposed;
  const int c = pos.grid_column;
  focus_column(ctx, *here, c);
  // Tab can cross screens: a proposal of 53 in the market grid lies in column 2, so the screen
  // becomes that of section I.
  pos.screen = form::first_screen_of(here->section[c - 1]) + here->page;
  return proposed;
}

void grid_page_change(CalcContext& ctx, int key) {
  const int target = key == key::PgDn ? ctx.pos.screen + 1 : key == key::PgUp ? ctx.pos.screen - 1 : -1;
  // The -1 gets past the early return for screens outside a grid. The result is dropped, as only
  // the change to pos.screen matters.
  if (grid_page_of_screen(target)) column_focus_after_field(ctx, -1, key);
}

}  // namespace calc
