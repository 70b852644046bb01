/*
 * Computes the unit prices of each market grid column and the value lines of section L, and
 * carries subject data from section A into the grid. A unit price divides the column's price by a
 * divisor read from the same column, then goes both to the grid and to the summary fields in
 * section L. A value line multiplies two neighbouring fields into a third. Handlers act when the
 * field left has changed or the call is forced, and they store inputs before recomputing what
 * depends on them.
 */
#include "calc/market_grid.h"

#include <string>

#include "calc/arrow_keys.h"
#include "calc/carry_forward.h"
#include "calc/rent_checks.h"

namespace calc {

namespace {

constexpr int kSummaryStart = 14;  // L-1: per unit, per sq.ft., per room, rent multiplier of each column
constexpr std::string_view kGridTitle = "**** MARKET DATA ANALYSIS ****";
constexpr int kAddress = 4, kSalePrice = 10, kSaleDate = 11;
constexpr int kLastUnitLineField = 23, kComparesLine = 24;

// Columns count from 0 here, with the subject as 0, while the grid layout lookups count from 1.
Field column_field(int column, int r) { return grid_field(column * kGridColumnSize + r); }
double column_value(const CalcContext& ctx, int column, int r) { return field_value(ctx, column_field(column, r)); }

// The column of the field left; a forced call works on the subject.
int column_of_call(const CalcContext& ctx, int key) {
  if (key == kForced || ctx.pos.field < 0) return 0;
  // Field 41 gives 41 / 33 = 1, the first comparable. The cap keeps a larger index within the last
  // column.
  return std::min(ctx.pos.field / kGridColumnSize, 3);
}

struct PriceTarget {
  int grid_r;
  int summary_offset;  // within the column's four summary fields of L-1
};

PriceTarget target_of(UnitPrice which) {
  switch (which) {
    case UnitPrice::rent_multiplier: return {kGridRentMultiplier, 3};
    case UnitPrice::per_unit: return {kGridPerUnit, 0};
    case UnitPrice::per_room: return {kGridPerRoom, 2};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumeration.
    case UnitPrice::per_sqft: break;
  }
  return {kGridPerSqft, 1};
}

double divisor_of(const CalcContext& ctx, UnitPrice which, int column) {
  double sum = 0;
  switch (which) {
    case UnitPrice::rent_multiplier: return column_value(ctx, column, kGridRent);
    case UnitPrice::per_unit:
      for (int u : kGridUnits) sum += column_value(ctx, column, u);
      return sum;
    case UnitPrice::per_room:
      // The field after each unit count is its multiplier: 2 units of 4 rooms and 1 of 5 make 13.
      for (int u : kGridUnits) sum += column_value(ctx, column, u) * column_value(ctx, column, u + 1);
      return sum;
    case UnitPrice::per_sqft: break;
  }
  return column_value(ctx, column, kGridGba);
}

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // Text of blanks alone has no first character, and substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "N/A" in any case, blanks around it allowed.
bool is_not_applicable(std::string_view text) {
  const std::string t = trimmed(text);
  return t.size() == 3 && (t[0] == 'N' || t[0] == 'n') && t[1] == '/' && (t[2] == 'A' || t[2] == 'a');
}

int unit_price_handler(CalcContext& ctx, UnitPrice which, int proposed, int key) {
  if (changed_or_forced(ctx, key)) recompute_unit_price(ctx, which, column_of_call(ctx, key));
  return proposed;
}

// A-1 text carried to the subject column.
void carry_to_subject(CalcContext& ctx, int a_field, int grid_r, std::string_view label) {
  const Field destination = column_field(0, grid_r);
  // Field numbers shown to the user count from 1, so grid_r 5 becomes "H-1-6".
  const std::string id = "H-1-" + std::to_string(grid_r + 1);
  carry_forward(ctx, destination, trimmed(field_text(ctx, field_of('A', 0, a_field))), trimmed(ctx.pre_edit_copy), id,
                kGridTitle, label);
}

}  // namespace

Field value_line_field(int index) { return field_of('L', 0, index); }

void recompute_unit_price(CalcContext& ctx, UnitPrice which, int column) {
  const PriceTarget t = target_of(which);
  const Field result = column_field(column, t.grid_r);
  // Each column has four summary fields: for column 2 the per-room price goes to 14 + 8 + 2 = 24.
  const Field summary = value_line_field(kSummaryStart + 4 * column + t.summary_offset);
  const std::string& price = field_text(ctx, column_field(column, kGridPrice));
  // A price of N/A is copied as text into both results, since dividing it as a number would lose
  // the wording.
  if (is_not_applicable(price)) {
    set_field_from_text(ctx, result, price, false);
    set_field_from_text(ctx, summary, price, false);
  } else {
    // An empty or zero divisor gives 0. A price of 120000 with 4 units gives 30000 per unit.
    const double quotient = ratio_or_zero(column_value(ctx, column, kGridPrice), divisor_of(ctx, which, column));
    set_field_number(ctx, result, quotient);
    set_field_number(ctx, summary, quotient);
  }
  redraw_field(ctx, result);
  redraw_field(ctx, summary);
}

void recompute_unit_prices(CalcContext& ctx, int column) {
  for (UnitPrice u : {UnitPrice::rent_multiplier, UnitPrice::per_unit, UnitPrice::per_room, UnitPrice::per_sqft})
    recompute_unit_price(ctx, u, column);
}

void recompute_value_line(CalcContext& ctx, int start) {
  // start is the first of three neighbouring fields: two factors, then their product.
  const Field result = value_line_field(start + 2);
  set_field_number(ctx, result,
                   field_value(ctx, value_line_field(start)) * field_value(ctx, value_line_field(start + 1)));
  // Grid handlers call this from other sections too; the product is stored by then, and the
  // repaint and check are left to section L.
  if (ctx.pos.section != 'L') return;
  redraw_field(ctx, result);
  if (start == kValuePerUnit) run_check(ctx, units_check);
  if (start == kValuePerRoom) run_check(ctx, rooms_check);
  if (start == kValuePerRent) run_check(ctx, forecast_rents_check);
}

int address_to_grid(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key)) carry_to_subject(ctx, kAddress, 0, "*** Address ***");
  return proposed;
}

int date_to_grid(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key)) carry_to_subject(ctx, kSaleDate, 5, "*** Date of Sale ***");
  return proposed;
}

int price_to_grid(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  // The price must reach the grid first, because the recalculation reads it from there and not
  // from section A.
  set_field_from_text(ctx, column_field(0, kGridPrice), field_text(ctx, field_of('A', 0, kSalePrice)), false);
  recompute_unit_prices(ctx, 0);
  return proposed;
}

int rent_multiplier(CalcContext& ctx, int proposed, int key) {
  return unit_price_handler(ctx, UnitPrice::rent_multiplier, proposed, key);
}
int price_per_unit(CalcContext& ctx, int proposed, int key) {
  return unit_price_handler(ctx, UnitPrice::per_unit, proposed, key);
}
int price_per_room(CalcContext& ctx, int proposed, int key) {
  return unit_price_handler(ctx, UnitPrice::per_room, proposed, key);
}
int price_per_sqft(CalcContext& ctx, int proposed, int key) {
  return unit_price_handler(ctx, UnitPrice::per_sqft, proposed, key);
}

int gba_to_value_indication(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  // The area is the second factor of its value line, so it is stored before the product is
  // computed.
  set_field_number(ctx, value_line_field(kValuePerSqft + 1), column_value(ctx, 0, kGridGba));
  recompute_value_line(ctx, kValuePerSqft);
  return proposed;
}

int rent_to_value_indication(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  // Copied as text, so the value line shows the rent as it was typed in the grid.
  set_field_from_text(ctx, value_line_field(kValuePerRent + 1), field_text(ctx, column_field(0, kGridRent)), false);
  recompute_value_line(ctx, kValuePerRent);
  return proposed;
}

int unit_line_keys(CalcContext& ctx, int proposed, int key) {
  const int here = ctx.pos.field;
  // Integer division drops the remainder: field 41 has base 33 and r 8, so the same rules serve
  // every column.
  const int base = here / kGridColumnSize * kGridColumnSize;
  const int r = here - base;
  // Fields 8 to 23 form four lines of four. Left and right wrap within a line: left from 8 goes to
  // 11, right from 11 back to 8.
  const bool line_start = r == 8 || r == 12 || r == 16 || r == 20;
  const bool line_end = r == 11 || r == 15 || r == 19 || r == 23;
  switch (arrow_group(key)) {
    case ArrowGroup::left:
      if (r == kComparesLine) return proposed;
      return line_start ? here + 3 : here - 1;
    case ArrowGroup::right:
      if (r == kComparesLine) return proposed;
      return line_end ? here - 3 : here + 1;
    case ArrowGroup::up:
      // From the first field of the top line the proposal stands, so the cursor can leave the
      // block upward; the other three fields of that line stay put.
      if (r == 8) return proposed;
      if (r >= 9 && r <= 11) return here;
      return r == kComparesLine ? base + 20 : here - 4;
    case ArrowGroup::down:
      // Only the first field of the bottom line leads down, as 20 + 4 is the compares line at 24;
      // the other three stay put.
      if (r >= 21 && r <= kLastUnitLineField) return here;
      return r == kComparesLine ? proposed : here + 4;
    case ArrowGroup::none: break;
  }
  return proposed;
}

int value_indication(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key) || ctx.pos.field < 0 || ctx.pos.field > kValuePerRent) return proposed;
  // Rounds down to the start of the line: leaving field 7 recomputes the line at 6, storing the
  // product in field 8.
  recompute_value_line(ctx, ctx.pos.field / 3 * 3);
  return proposed;
}

}  // namespace calc
