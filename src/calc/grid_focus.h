#pragma once
// Which column of a grid the cursor works in. Each column acts as a screen
// of its own: its section letter (H-K in the market grid), its stop count and
// first field; Up, Enter past the end, Tab, PgUp and PgDn move between
// columns and past the grid.
#include "calc/calc_context.h"

namespace calc {

// Field entry handler: marks the heading of the column about to be worked in
// and focuses that column. Returns `proposed` (the field to enter).
int column_focus_on_entry(CalcContext& ctx, int proposed, int key);
// After-field handler of the grid screens and of the first fields of the
// screens after them (G-1, L-1).
int column_focus_after_field(CalcContext& ctx, int proposed, int key);
// The editor's page-change step for PgUp and PgDn: when the screen the key
// leads to is a grid page, lets the focus move the screen position so that a
// whole grid pages as one screen.
void grid_page_change(CalcContext& ctx, int key);

}  // namespace calc
