#pragma once
// The screens whose columns are worked on as a grid: the rental comparables
// (F-1) and the market data grid (H-K, four screens sharing one table).
#include <array>
#include <span>

#include "form/form.h"

namespace calc {

inline constexpr int kRentalGrid = 0;
inline constexpr int kSalesGrid = 1;
inline constexpr int kNoHeading = -1;

struct GridPage {
  int table;         // the field table of the page
  int label_screen;  // the screen whose static texts hold the column headings
  int page_in_grid;
  int grid;  // kRentalGrid or kSalesGrid
  // First field of columns 1-4, then the end of column 4: column c holds
  // [column_start[c-1], column_start[c]); an empty column has equal bounds.
  std::array<int, 5> column_start;
  std::array<int, 4> heading;  // static text index of each column's heading
  std::array<char, 4> section;
  int page;  // of the screen within its section
};

std::span<const GridPage> grid_pages();
// The entry whose table the screen shows; nullptr when it is no grid page.
const GridPage* grid_page_of_screen(int screen);

// Column 1-4 that holds the field; 0 outside the columns.
int column_of(const GridPage& g, int field);
// The lowest column that holds any field (2 in the rental grid).
int first_column(const GridPage& g);
// The column's end backed over its trailing computed numbers: the column's
// stop count. Its last reachable field is the one before.
int reachable_end(const form::Form& form, const GridPage& g, int column);

}  // namespace calc
