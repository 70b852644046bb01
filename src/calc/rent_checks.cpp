/*
 * Finds contradictions in the rent schedule and shows them by colour, without changing a value.
 * Each check reads the lines afresh from the fields, then picks its targets by section letter:
 * line fields and totals on G, the subject column on the grid sections, value lines on L. A total
 * is marked as soon as one line is wrong. Fields are also passed on when they are right, so that a
 * corrected entry loses its mark.
 */
#include "calc/rent_checks.h"

#include "calc/market_grid.h"
#include "calc/rent_lines.h"
#include "form/screen_directory.h"

namespace calc {

namespace {

bool on_grid(char section) { return form::in_sections(form::kGridSections, section); }

// The position in the array doubles as the line number k that grid_unit_line expects, so the order
// of kRentLines must be kept.
std::array<RentLine, 4> all_lines(const CalcContext& ctx) {
  std::array<RentLine, 4> lines;
  for (size_t k = 0; k < lines.size(); ++k) lines[k] = read_rent_line(ctx, kRentLines[k]);
  return lines;
}

Field subject(int r) { return grid_field(r); }

}  // namespace

void run_check(CalcContext& ctx, void (*check)(CalcContext&, int, char)) { check(ctx, ctx.pos.page, ctx.pos.section); }

void units_check(CalcContext& ctx, int, char section) {
  bool any = false;
  const auto lines = all_lines(ctx);
  for (size_t k = 0; k < lines.size(); ++k) {
    const bool wrong = lines[k].three_units();
    any = any || wrong;
    if (on_grid(section)) mark_field(ctx, subject(grid_unit_line(static_cast<int>(k))), wrong);
  }
  if (section == 'G') mark_field(ctx, g1(kTotalUnits), any);
  if (on_grid(section)) mark_field(ctx, subject(kGridPerUnit), any);
  if (section == 'L')
    for (int i : {kValuePerUnit + 1, kValuePerUnit + 2, 14}) mark_field(ctx, value_line_field(i), any);
}

// What counts as wrong depends on the section. On G the line total is rooms times units, so three
// unit numbers spoil it as well; elsewhere only the rooms text matters.
void rooms_check(CalcContext& ctx, int, char section) {
  bool any = false;
  const auto lines = all_lines(ctx);
  for (size_t k = 0; k < lines.size(); ++k) {
    const RentLine& l = lines[k];
    if (section == 'G') {
      const bool wrong = l.rooms_wrong() || l.three_units();
      any = any || wrong;
      mark_field(ctx, g1(l.s + kLineTotalRooms), wrong);
    } else {
      const bool wrong = l.rooms_wrong();
      any = any || wrong;
      // Rooms, bedrooms and baths follow the unit count in the grid: the second line (k = 1) has
      // its count at 12 and these at 13 to 15.
      if (on_grid(section))
        for (int r = 1; r <= 3; ++r) mark_field(ctx, subject(grid_unit_line(static_cast<int>(k)) + r), wrong);
    }
  }
  if (section == 'G') mark_field(ctx, g1(kTotalRooms), any);
  if (on_grid(section)) mark_field(ctx, subject(kGridPerRoom), any);
  if (section == 'L')
    for (int i : {kValuePerRoom + 1, kValuePerRoom + 2, 16}) mark_field(ctx, value_line_field(i), any);
}

void vacancy_check(CalcContext& ctx, int, char section) {
  bool any = false;
  for (const RentLine& l : all_lines(ctx)) any = any || !l.vacancy_consistent();
  if (section == 'G') mark_field(ctx, g1(kTotalVacant), any);
  if (on_grid(section)) mark_field(ctx, subject(kGridVacancies), any);
}

void actual_rents_check(CalcContext& ctx, int, char section) {
  if (section != 'G') return;
  bool any = false;
  for (const RentLine& l : all_lines(ctx)) {
    const bool both = field_value(ctx, g1(l.s + kLineActualU)) != 0 && field_value(ctx, g1(l.s + kLineActualF)) != 0;
    // A single unit count can be multiplied by one rent only, so two rents are ambiguous. With two
    // counts each rent has its own.
    const bool wrong = !l.vacancy_consistent() || (l.units.count == 1 && both);
    any = any || wrong;
    mark_field(ctx, g1(l.s + kLineActualTotal), wrong);
  }
  mark_field(ctx, g1(kTotalActual), any);
}

void forecast_rents_check(CalcContext& ctx, int, char section) {
  bool any = false;
  for (const RentLine& l : all_lines(ctx)) {
    const bool both =
        field_value(ctx, g1(l.s + kLineForecastU)) != 0 && field_value(ctx, g1(l.s + kLineForecastF)) != 0;
    const bool wrong = (l.units.count == 1 && both) || l.three_units();
    any = any || wrong;
    // The flag is gathered before this jump because the grid and L-1 need it even though they show
    // no line fields.
    if (section != 'G') continue;
    mark_field(ctx, g1(l.s + kLinePerSqft), wrong);
    mark_field(ctx, g1(l.s + kLineForecastTotal), wrong);
    // The rent per room divides by the rooms as well, so a bad rooms text marks this field alone.
    mark_field(ctx, g1(l.s + kLinePerRoom), wrong || l.rooms_wrong());
  }
  if (section == 'G') mark_field(ctx, g1(kTotalForecast), any);
  if (on_grid(section)) mark_field(ctx, subject(kGridRentMultiplier), any);
  if (section == 'L')
    for (int i : {kValuePerRent + 1, kValuePerRent + 2}) mark_field(ctx, value_line_field(i), any);
}

}  // namespace calc
