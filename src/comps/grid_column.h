#pragma once
// A comparable sale and one column of a report's grid: the market grid's
// 33 fields of a column, or the rental grid's 35.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/grid_pages.h"
#include "comps/sale_record.h"

namespace comps {

// The grid of a section letter as the hand-over gives it (F the rental grid,
// H-K the market grid) and grid column 2-4 of comparable 1-3.
struct GridColumn {
  const calc::GridPage* grid = nullptr;
  int column = 0;          // 1-4
  int first = 0, end = 0;  // fields of the column in the grid's table
  bool rental() const { return grid && grid->grid == calc::kRentalGrid; }
  int screen() const;  // the screen that shows the column
};
std::optional<GridColumn> comparable_column(char section, int comparable);
std::optional<GridColumn> market_column(int column);  // 1 = subject

// A market grid column read field by field (`value` takes the index within
// the column). The address, price and date of an empty column are blank.
SaleRecord sale_from_market_column(const std::function<std::string(int)>& value);

// What the sale puts into each field of the column, by index within it.
// Every field a user types gets a text (blank when the sale has none); the
// computed ones are left to the calculations.
std::vector<std::pair<int, std::string>> column_texts(const GridColumn& c, const SaleRecord& sale);
// Index within the column of the field that names what the column holds.
inline constexpr int kColumnAddress = 0;

}  // namespace comps
