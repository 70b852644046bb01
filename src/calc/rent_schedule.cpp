/*
 * Recalculates the rent schedule after an edit and carries its results to the other screens. The
 * handlers find the edited unit line from ctx.pos.field, read it as number lists, and write line
 * totals, then column totals, then the fields fed by them. A new forecast total passes through the
 * gross rent of G-2 to the subject column of the market grid and on to the value indication. Steps
 * that use an old value must read it before it is overwritten, and handlers called from here get
 * kForced because the field just left is not theirs.
 */
#include "calc/rent_schedule.h"

#include <algorithm>
#include <cmath>

#include "calc/arrow_keys.h"
#include "calc/carry_forward.h"
#include "calc/dispatch.h"
#include "calc/market_grid.h"
#include "calc/rent_checks.h"
#include "calc/rent_lines.h"
#include "console/number_format.h"
#include "form/field_types.h"
#include "form/screen_directory.h"

namespace calc {

namespace {

// G-2.
constexpr int kOtherIncome = 1, kVacancyPercent = 4, kVacancyAmount = 5, kGrossRent = 6, kForecastCopy = 8;
constexpr std::string_view kRentTitle = "**** RENT SCHEDULE ****";
constexpr std::string_view kGridTitle = "**** MARKET DATA ANALYSIS ****";
constexpr int kMarkedHeading = 5, kPlainHeading = 4;

double g1_value(const CalcContext& ctx, int index) { return field_value(ctx, g1(index)); }

// The line the field left belongs to; -1 when none (or a forced call elsewhere).
int line_left(const CalcContext& ctx) { return rent_line_of(ctx.pos.field); }

// One rent per unit, or the only one given: both given is wrong.
struct LineSum {
  // A wrong line has total 0, and that 0 is written and summed like any other; the flag only adds
  // the beep.
  double total = 0;
  bool wrong = false;
};

// With 8 units, rents 300 and 0 give 2400, and so do 0 and 300. Rents 300 and 350 are wrong, since
// a single count doesn't say how many units pay which. No rent at all gives 0 and is not wrong.
LineSum single_rent(double count, double unfurnished, double furnished) {
  if (unfurnished != 0 && furnished != 0) return {0, true};
  return {count * (furnished == 0 ? unfurnished : furnished), false};
}

// Rent of the occupied units only. Units "10" with vacancies "2" and one rent of 300 give 8 * 300
// = 2400. Without units the total is 0, and the line is wrong only if vacancies were entered. Two
// vacancy numbers need two unit numbers to be taken from.
LineSum actual_sum(const CalcContext& ctx, const RentLine& l) {
  const double u = g1_value(ctx, l.s + kLineActualU), f = g1_value(ctx, l.s + kLineActualF);
  const auto& n = l.units.v;
  const auto& v = l.vacant.v;
  if (l.units.count == 0) return {0, l.vacant.count > 0};
  if (l.units.count >= 3 || l.vacant.count >= 3) return {0, true};
  if (l.units.count == 1) {
    if (l.vacant.count == 2) return {0, true};
    if (l.vacant.count == 1 && v[0] > n[0]) return {0, true};
    return single_rent(n[0] - (l.vacant.count == 1 ? v[0] : 0), u, f);
  }
  if (l.vacant.count == 0) return {n[0] * u + n[1] * f, false};
  // A single vacancy number is taken from the first unit number. Units "5 3", vacancies "2" and
  // rents 100 and 200 give 3 * 100 + 3 * 200 = 900.
  if (l.vacant.count == 1) {
    if (v[0] > n[0]) return {0, true};
    return {(n[0] - v[0]) * u + n[1] * f, false};
  }
  if (v[0] > n[0] || v[1] > n[1]) return {0, true};
  return {(n[0] - v[0]) * u + (n[1] - v[1]) * f, false};
}

// Vacancies play no part here: the forecast counts all units as let, so units "5 3" at 100 and 200
// give 1100.
LineSum forecast_sum(const CalcContext& ctx, const RentLine& l) {
  const double u = g1_value(ctx, l.s + kLineForecastU), f = g1_value(ctx, l.s + kLineForecastF);
  if (l.units.count == 0) return {0, false};
  if (l.units.count >= 3) return {0, true};
  if (l.units.count == 1) return single_rent(l.units.v[0], u, f);
  return {l.units.v[0] * u + l.units.v[1] * f, false};
}

double sum_of_lines(const CalcContext& ctx, int offset) {
  double sum = 0;
  for (int s : kRentLines) sum += g1_value(ctx, s + offset);
  return sum;
}

// Reads the line's stored forecast total, so that has to be written first. A total of 1200 for 2
// units of 600 gives 1200 / (2 * 600) = 1; a missing count or size makes the divisor 0 and the
// result 0.
void recompute_per_sqft(CalcContext& ctx, int s) {
  const RentLine l = read_rent_line(ctx, s);
  put_number(ctx, g1(s + kLinePerSqft),
             ratio_or_zero(g1_value(ctx, s + kLineForecastTotal), l.unit_count() * g1_value(ctx, s + kLineSize)));
}

// Needs the stored forecast total as well. A total of 1200 for 2 units of 4 rooms gives 150, and a
// rooms text without exactly three numbers gives 0.
void recompute_per_room(CalcContext& ctx, int s) {
  const RentLine l = read_rent_line(ctx, s);
  put_number(ctx, g1(s + kLinePerRoom),
             ratio_or_zero(g1_value(ctx, s + kLineForecastTotal), l.unit_count() * l.unit_rooms()));
}

// The value as the field shows it, or empty for 0: what carry-forward offers.
std::string offered(const CalcContext& ctx, Field f, double value) { return offered_for(ctx, f, value); }

// The gross monthly rent goes to the market grid's subject, then the rent
// line of the value indication and the subject's rent multiplier follow.
void gross_rent_to_subject(CalcContext& ctx, double new_gross, double old_gross) {
  const Field rent = grid_field(kGridRent);
  carry_forward(ctx, rent, offered(ctx, rent, new_gross), offered(ctx, rent, old_gross), "H-1-29", kGridTitle,
                label_of(ctx, rent));
  // Runs after the carry-forward because it takes the rent from the grid field.
  rent_to_value_indication(ctx, 0, kForced);
  recompute_unit_price(ctx, UnitPrice::rent_multiplier, 0);
}

// Other income is added to both sums, so old and new are comparable gross rents: sums 5000 and
// 5400 with 200 other income are passed on as 5200 and 5600. The vacancy amount comes after the
// carry-forward because it reads the gross rent field.
void update_gross_rent(CalcContext& ctx, double old_sum, double new_sum) {
  const double other = field_value(ctx, g2(kOtherIncome));
  const Field gross = g2(kGrossRent);
  carry_forward(ctx, gross, offered(ctx, gross, new_sum + other), offered(ctx, gross, old_sum + other), "G-2-7",
                kRentTitle, label_of(ctx, gross));
  vacancy_amount(ctx, 0, kForced);
  gross_rent_to_subject(ctx, new_sum + other, old_sum + other);
}

// The fewest decimals (0, 1, 2) that give the value back, else 2; unpadded.
void put_fewest_decimals(CalcContext& ctx, Field f, double value) {
  const form::FieldRecord* r = ctx.form.field(f);
  if (!r) return;
  int decimals = 0;
  // 1.5 stops at one decimal; 0.333 never comes out whole and ends at two by the loop's limit. The
  // small tolerance absorbs binary rounding. The count then goes into the upper four bits of the
  // format byte.
  while (decimals < 2 && std::fabs(value * std::pow(10, decimals) - std::round(value * std::pow(10, decimals))) > 1e-9)
    ++decimals;
  console::NumberFlags unpadded;
  unpadded.trailing_text = true;
  set_field_text(
      ctx, f, console::format_number(ctx.con, value, r->width, static_cast<uint8_t>(decimals << 4), r->kind, unpadded));
}

// The heading over a field of the unit lines, or nullptr: "No.", "Unit Rms",
// "Total", "Unit", "Vacant"; the totals count as their columns.
const char* heading_of(int index) {
  // The order matches line offsets 0 to 4. Fields of one column get the same pointer, which lets
  // rent_heading_marks compare headings by address.
  static constexpr const char* kHeadings[] = {"No.", "Unit Rms", "Total", "Unit", "Vacant"};
  if (index == kTotalUnits) return kHeadings[0];
  if (index == kTotalRooms) return kHeadings[2];
  if (index == kTotalVacant) return kHeadings[4];
  const int s = rent_line_of(index);
  if (s < 0 || index - s > kLineVacant) return nullptr;
  return kHeadings[index - s];
}

void paint_heading(CalcContext& ctx, const char* heading, int attribute) {
  if (!heading) return;
  for (const form::StaticText& t : form::static_texts(form::screen_at('G', 1)))
    if (t.text == heading) {
      show_mark(ctx, t.row, t.col, t.text, attribute);
      return;
    }
}

}  // namespace

int total_units(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  double sum = 0;
  for (int s : kRentLines) {
    const RentLine l = read_rent_line(ctx, s);
    // A line without units or with three or more numbers adds nothing, but only the line being
    // edited beeps.
    if (l.units.count == 0 || l.three_units()) {
      if (s == line_left(ctx)) beep_once(ctx);
      continue;
    }
    sum += l.unit_count();
  }
  put_number(ctx, g1(kTotalUnits), sum);
  set_field_number(ctx, value_line_field(kValuePerUnit + 1), sum);
  run_check(ctx, units_check);
  recompute_value_line(ctx, kValuePerUnit);
  return proposed;
}

int units_to_grid(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  if (!changed_or_forced(ctx, key) || s < 0) return proposed;
  // The line starting at 40 gives k = 2, and so grid field 8 + 4 * 2 = 16.
  const int k = (s - kRentLines[0]) / kRentLineSize;
  set_field_number(ctx, grid_field(grid_unit_line(k)), read_rent_line(ctx, s).unit_count());
  recompute_unit_price(ctx, UnitPrice::per_unit, 0);
  recompute_unit_price(ctx, UnitPrice::per_room, 0);
  return proposed;
}

int total_rooms(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  if (!changed_or_forced(ctx, key) || s < 0) return proposed;
  const RentLine edited = read_rent_line(ctx, s);
  put_number(ctx, g1(s + kLineTotalRooms), edited.unit_rooms() * edited.unit_count());
  const double sum = sum_of_lines(ctx, kLineTotalRooms);
  put_number(ctx, g1(kTotalRooms), sum);
  set_field_number(ctx, value_line_field(kValuePerRoom + 1), sum);
  run_check(ctx, rooms_check);
  recompute_value_line(ctx, kValuePerRoom);
  if (edited.rooms_wrong() || edited.three_units()) beep_once(ctx);
  // The unit count also enters the vacancy check and the actual rent, which a change of rooms
  // leaves alone. The forecast total is redone for both, since the rent per room depends on
  // either.
  if (ctx.pos.field == s + kLineUnits) {
    run_check(ctx, vacancy_check);
    recompute_actual_total(ctx, s);
  }
  recompute_forecast_total(ctx, s);
  return proposed;
}

int forecast_per_sqft(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  if (!changed_or_forced(ctx, key) || s < 0) return proposed;
  recompute_per_sqft(ctx, s);
  if (ctx.pos.field == s + kLineSize) run_check(ctx, forecast_rents_check);
  return proposed;
}

int rooms_to_grid(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  if (!changed_or_forced(ctx, key) || s < 0) return proposed;
  const RentLine l = read_rent_line(ctx, s);
  // The line starting at 27 fills grid fields 13, 14 and 15. Unless the text holds exactly three
  // numbers, all three are set to 0, so no old room counts remain.
  const int first = grid_unit_line((s - kRentLines[0]) / kRentLineSize) + 1;
  const bool three = l.rooms.count == 3;
  set_field_number(ctx, grid_field(first), three ? l.rooms.v[0] : 0);
  set_field_number(ctx, grid_field(first + 1), three ? l.rooms.v[1] : 0);
  put_fewest_decimals(ctx, grid_field(first + 2), three ? l.rooms.v[2] : 0);
  recompute_unit_price(ctx, UnitPrice::per_room, 0);
  return proposed;
}

int total_vacancies(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  // An edit outside the unit lines does not end the handler here: the total covers all lines, and
  // only the actual rent further down needs one.
  if (!changed_or_forced(ctx, key)) return proposed;
  double sum = 0;
  for (int line : kRentLines) {
    const RentLine l = read_rent_line(ctx, line);
    if (!l.vacancy_consistent()) beep_once(ctx);
    if (l.vacant.count == 1) sum += l.vacant.v[0];
    if (l.vacant.count == 2) sum += l.vacant.v[0] + l.vacant.v[1];
  }
  put_number(ctx, g1(kTotalVacant), sum);
  set_field_number(ctx, grid_field(kGridVacancies), sum);
  run_check(ctx, vacancy_check);
  if (s >= 0) recompute_actual_total(ctx, s);
  return proposed;
}

void recompute_actual_total(CalcContext& ctx, int s) {
  const LineSum line = actual_sum(ctx, read_rent_line(ctx, s));
  put_number(ctx, g1(s + kLineActualTotal), line.total);
  put_number(ctx, g1(kTotalActual), sum_of_lines(ctx, kLineActualTotal));
  run_check(ctx, actual_rents_check);
  if (line.wrong) beep_once(ctx);
}

int actual_total(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  if (changed_or_forced(ctx, key) && s >= 0) recompute_actual_total(ctx, s);
  return proposed;
}

void recompute_forecast_total(CalcContext& ctx, int s) {
  // Must be read before the new total is written, as update_gross_rent needs the sum from before
  // the edit.
  const double old_sum = g1_value(ctx, kTotalForecast);
  const LineSum line = forecast_sum(ctx, read_rent_line(ctx, s));
  put_number(ctx, g1(s + kLineForecastTotal), line.total);
  recompute_per_sqft(ctx, s);
  recompute_per_room(ctx, s);
  const double new_sum = sum_of_lines(ctx, kLineForecastTotal);
  put_number(ctx, g1(kTotalForecast), new_sum);
  put_number(ctx, g2(kForecastCopy), new_sum);
  run_check(ctx, forecast_rents_check);
  if (line.wrong) beep_once(ctx);
  update_gross_rent(ctx, old_sum, new_sum);
}

int forecast_total(CalcContext& ctx, int proposed, int key) {
  const int s = line_left(ctx);
  if (changed_or_forced(ctx, key) && s >= 0) recompute_forecast_total(ctx, s);
  return proposed;
}

int rent_schedule_keys(CalcContext& ctx, int proposed, int key) {
  const int here = ctx.pos.field;
  const int s = rent_line_of(here);
  if (s < 0) return proposed;
  switch (arrow_group(key)) {
    case ArrowGroup::left: {
      // Left and right go round within the line: left from its first field leads to the rent per
      // room, and right from there leads back.
      if (here == s) return s + kLinePerRoom;
      const auto fields = ctx.form.table(ctx.shown_table);
      for (int i = std::min(here, static_cast<int>(fields.size())) - 1; i >= 0; --i) {
        const int type = fields[static_cast<size_t>(i)].type();
        if (type != form::kComputedNumber && type != form::kChoiceMore && type != form::kSpare &&
            type != form::kComputedText)
          return i;
      }
      return proposed;
    }
    case ArrowGroup::up:
      if (here == kRentLines[0]) return proposed;
      if (here == 15 || (here >= 17 && here <= 20) || (here >= 22 && here <= 25)) return here;
      return here - kRentLineSize;
    case ArrowGroup::right:
      if (here == s + 11) return s;
      return here + 1;
    case ArrowGroup::down:
      // Adding 13 to 53 would give 66, a total and not a unit line.
      if (here == kRentLines[3]) return -1;
      if (here == 54 || (here >= 56 && here <= 59) || (here >= 61 && here <= 64)) return here;
      return here + kRentLineSize;
    case ArrowGroup::none: break;
  }
  return proposed;
}

int rent_heading_marks(CalcContext& ctx, int proposed, int) {
  const char* before = heading_of(ctx.pos.field);
  const char* now = heading_of(proposed);
  if (now && before != now) {  // only a field under a heading moves the mark
    paint_heading(ctx, before, kPlainHeading);
    paint_heading(ctx, now, kMarkedHeading);
  }
  return proposed;
}

int other_income(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  const Field gross = g2(kGrossRent);
  // Has to follow the change test, which compares with this copy, and precede the write below,
  // which replaces the old gross rent.
  ctx.pre_edit_copy = field_text(ctx, gross);  // the previous gross rent is the grid's old value
  put_number(ctx, gross, g1_value(ctx, kTotalForecast) + field_value(ctx, g2(kOtherIncome)));
  vacancy_amount(ctx, proposed, kForced);  // the vacancy amount follows the new gross rent
  gross_rent_to_grid(ctx, proposed, kForced);
  return proposed;
}

// Takes the gross rent as stored, so callers write that first: 5 percent of 5600 gives 280.
int vacancy_amount(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key))
    put_number(ctx, g2(kVacancyAmount), field_value(ctx, g2(kVacancyPercent)) / 100 * field_value(ctx, g2(kGrossRent)));
  return proposed;
}

int gross_rent_to_grid(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  // Holds the old gross rent in both uses: the field's own text before an edit, or the text
  // other_income put there.
  const std::string& before = ctx.pre_edit_copy;
  gross_rent_to_subject(ctx, field_value(ctx, g2(kGrossRent)), number_in(before));
  return proposed;
}

}  // namespace calc
