/*
 * Holds the column layout of the two grids and answers lookups on it. A screen leads to its entry
 * through the table it shows, so screens that share a table get the same entry. Columns count from
 * 1, and 0 means none.
 */
#include "calc/grid_pages.h"

#include <algorithm>

#include "form/field_types.h"
#include "form/screen_directory.h"

namespace calc {

namespace {

constexpr int kRentalTable = 10;  // F-1
constexpr int kRentalScreen = 10;
constexpr int kMarketScreen = 13;  // H-1, the first of the four grid screens

// table, labels, page in grid, grid, column starts and end, headings, sections, page
constexpr GridPage kGridPages[] = {
    {kRentalTable, kRentalScreen, 0, kRentalGrid, {0, 0, 35, 70, 105}, {kNoHeading, 2, 3, 4}, {'F', 'F', 'F', 'F'}, 0},
    {form::kGridTable, kMarketScreen, 0, kSalesGrid, {0, 33, 66, 99, 132}, {23, 24, 25, 26}, {'H', 'I', 'J', 'K'}, 0},
};

}  // namespace

std::span<const GridPage> grid_pages() { return kGridPages; }

const GridPage* grid_page_of_screen(int screen) {
  const int table = form::table_of(screen);
  if (table < 0) return nullptr;
  for (const GridPage& g : kGridPages)
    if (g.table == table) return &g;
  return nullptr;
}

int column_of(const GridPage& g, int field) {
  // Bounds are half-open: field 33 is in market column 2, and rental field 0 is in column 2
  // because column 1 is empty.
  for (int c = 1; c <= 4; ++c)
    if (field >= g.column_start[c - 1] && field < g.column_start[c]) return c;
  return 0;
}

int first_column(const GridPage& g) {
  for (int c = 1; c <= 4; ++c)
    if (g.column_start[c - 1] < g.column_start[c]) return c;
  return 0;
}

int reachable_end(const form::Form& form, const GridPage& g, int column) {
  if (column < 1 || column > 4) return 0;
  const auto fields = form.table(g.table);
  const int start = g.column_start[column - 1];
  // Capping at the table's size keeps fields[end - 1] in range when the form has fewer fields than
  // the layout.
  int end = std::min(g.column_start[column], static_cast<int>(fields.size()));
  while (end > start && fields[end - 1].type() == form::kComputedNumber) --end;
  return end;
}

}  // namespace calc
