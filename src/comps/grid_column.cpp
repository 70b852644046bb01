/*
 * Translates between a sale record and the numbered fields of one grid column. A section letter or
 * column number is first resolved to a range of fields in a grid's table, and the field indexes
 * used after that count from the start of the column. Reading goes through a callback that fetches
 * one field; writing only produces index and text pairs, which post_sale in turn stores and
 * calculates. The market and rental grids lay out their fields differently, so each has its own
 * constants and its own branch.
 */
#include "comps/grid_column.h"

#include "calc/market_grid.h"
#include "form/screen_directory.h"

namespace comps {

namespace {

// Market grid fields of a column (the unit lines start at 8, 12, 16, 20).
constexpr int kAddress = 0, kProximity = 1, kPrice = calc::kGridPrice, kUnfurnished = 3, kFurnished = 4, kSaleDate = 5,
              kYearBuilt = 6, kVacancies = calc::kGridVacancies, kCompare = 24, kGba = calc::kGridGba,
              kRent = calc::kGridRent;

// Rental grid fields of a column: four unit lines of five fields from 10.
constexpr int kRentAddress = 0, kRentAddress2 = 1, kRentProximity = 2, kRentSurvey = 3, kRentUnits = 4, kRentVacant = 5,
              kRentYearBuilt = 6, kRentDescription = 7, kRentLines = 10, kRentLineSize = 5, kRentUtilities = 30,
              kRentColumnSize = 35;

// column_start holds one boundary more than the column it begins, so column 2 runs from entry 1 up
// to but not including entry 2. Equal boundaries mean that the page has no such column.
std::optional<GridColumn> grid_column_at(const calc::GridPage& g, int column) {
  if (column < 1 || column > 4) return std::nullopt;
  GridColumn c{&g, column, g.column_start[static_cast<size_t>(column - 1)],
               g.column_start[static_cast<size_t>(column)]};
  if (c.first == c.end) return std::nullopt;
  return c;
}

const calc::GridPage& grid_page(int which) {
  for (const calc::GridPage& g : calc::grid_pages())
    if (g.grid == which) return g;
  return calc::grid_pages()[0];
}

// The parts share one field, so a missing part becomes "0" to keep the others in place: rooms "5"
// and baths "1" without bedrooms give "5 0 1". With all three missing the field stays blank.
std::string rooms_text(const UnitLine& u) {
  if (u.rooms.empty() && u.bedrooms.empty() && u.baths.empty()) return {};
  auto or_zero = [](const std::string& t) { return t.empty() ? std::string("0") : t; };
  return or_zero(u.rooms) + " " + or_zero(u.bedrooms) + " " + or_zero(u.baths);
}

// The grid's year field follows a printed "19": the last two digits of a year.
std::string grid_year(const std::string& year) { return year.size() == 4 ? year.substr(2) : year; }

}  // namespace

int GridColumn::screen() const {
  return form::screen_at(grid->section[static_cast<size_t>(column - 1)], grid->page + 1);
}

// Column 1 is the subject, so comparable 1 goes to column 2 and comparable 3 to column 4.
std::optional<GridColumn> comparable_column(char section, int comparable) {
  if (comparable < 1 || comparable > 3) return std::nullopt;
  if (section == 'F') return grid_column_at(grid_page(calc::kRentalGrid), comparable + 1);
  if (form::in_sections(form::kGridSections, section))
    return grid_column_at(grid_page(calc::kSalesGrid), comparable + 1);
  return std::nullopt;
}

std::optional<GridColumn> market_column(int column) { return grid_column_at(grid_page(calc::kSalesGrid), column); }

SaleRecord sale_from_market_column(const std::function<std::string(int)>& value) {
  SaleRecord s;
  s.address = value(kAddress);
  s.proximity = value(kProximity);
  s.price = value(kPrice);
  s.sale_date = value(kSaleDate);
  s.year_built = value(kYearBuilt);
  for (size_t k = 0; k < s.unit_lines.size(); ++k) {
    const int at = calc::kGridUnits[k];
    s.unit_lines[k] = {value(at), value(at + 1), value(at + 2), value(at + 3)};
  }
  for (size_t k = 0; k < s.compare.size(); ++k) s.compare[k] = value(kCompare + static_cast<int>(k));
  s.gba = value(kGba);
  s.gross_rent = value(kRent);
  return s;
}

// The blank texts matter as much as the filled ones: post_sale writes them over whatever an
// earlier sale left in the column. column_holder also takes these indexes as the list of fields to
// look at, so an index dropped here is neither cleared nor checked.
std::vector<std::pair<int, std::string>> column_texts(const GridColumn& c, const SaleRecord& s) {
  std::vector<std::pair<int, std::string>> out;
  if (!c.rental()) {
    out = {{kAddress, s.address},
           {kProximity, s.proximity},
           {kPrice, s.price},
           {kUnfurnished, ""},
           {kFurnished, ""},
           {kSaleDate, s.sale_date},
           {kYearBuilt, grid_year(s.year_built)},
           {kVacancies, ""}};
    for (size_t k = 0; k < s.unit_lines.size(); ++k) {
      const int at = calc::kGridUnits[k];
      const UnitLine& u = s.unit_lines[k];
      out.insert(out.end(), {{at, u.units}, {at + 1, u.rooms}, {at + 2, u.bedrooms}, {at + 3, u.baths}});
    }
    for (size_t k = 0; k < s.compare.size(); ++k) out.emplace_back(kCompare + static_cast<int>(k), s.compare[k]);
    out.insert(out.end(), {{kGba, s.gba}, {kRent, s.gross_rent}});
    return out;
  }
  // An unknown unit total stays blank and does not turn into "0".
  out = {{kRentAddress, s.address},
         {kRentAddress2, city_state_zip(s)},
         {kRentProximity, s.proximity},
         {kRentSurvey, s.sale_date},
         {kRentUnits, s.units_total ? std::to_string(*s.units_total) : std::string()},
         {kRentVacant, ""},
         {kRentYearBuilt, grid_year(s.year_built)}};
  // Descriptions start at 7 and unit lines at 10, so there is room for three compare texts before
  // they would run into the unit lines.
  for (size_t k = 0; k < s.compare.size(); ++k) out.emplace_back(kRentDescription + static_cast<int>(k), s.compare[k]);
  // Each unit line: its rooms text; size and rent are the rental's own.
  for (size_t k = 0; k < s.unit_lines.size(); ++k) {
    // The third line (k = 2) starts at 10 + 5 * 2 = 20 and fills 20 to 22; its last two fields, 23
    // and 24, are not in the list, so posting does not set them itself.
    const int at = kRentLines + kRentLineSize * static_cast<int>(k);
    out.insert(out.end(), {{at, rooms_text(s.unit_lines[k])}, {at + 1, ""}, {at + 2, ""}});
  }
  for (int k = kRentUtilities; k < kRentColumnSize; ++k) out.emplace_back(k, "");
  return out;
}

}  // namespace comps
