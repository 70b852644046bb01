/*
 * Builds a value from cost: the line products and three further amounts give the cost new,
 * depreciation is taken off, and the land value is added before rounding. The handlers pass
 * results to one another through the form's fields, not through return values, which only steer
 * the cursor. So order matters: products come before area and cost, cost before depreciation, and
 * the total before the depreciated and indicated values. Edits of the ages or options join this
 * chain partway, through recalculations that call handlers with kForced and drop the returned
 * field.
 */
#include "calc/cost_approach.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/carry_forward.h"
#include "calc/cursor_rules.h"
#include "calc/handler_support.h"
#include "calc/market_grid.h"
#include "calc/numeric_helpers.h"
#include "console/status_rows.h"
#include "console/text_utils.h"

namespace calc {

namespace {

// E-1 field indexes.
constexpr int kLineStarts[] = {0, 7, 14};
// Indexes 6, 13 and 20 are the last products of the three lines, written by line_products; the
// other three lie outside the lines.
constexpr int kCostParts[] = {6, 13, 20, 22, 24, 26};
// The last input of the third line; its product goes to index 20.
constexpr int kLastLineField = 19;
constexpr int kCostNew = 27;
constexpr int kAmountsChoice = 28, kPercentsChoice = 29;
// Percents and amounts stand in the same order, three indexes apart. The conversions below rely on
// that when they write to i + 3 or i - 3.
constexpr int kPhysicalPercent = 30, kFunctionalPercent = 31, kEconomicPercent = 32;
constexpr int kPhysicalAmount = 33, kFunctionalAmount = 34, kEconomicAmount = 35;
constexpr int kTotalDepreciation = 36, kDepreciatedValue = 37, kLandValue = 38, kIndicatedValue = 41;
constexpr int kAfterAmounts = 36;
// S-1 options.
constexpr int kRoundingOption = 1, kAgeLifeOption = 2, kFunctionalOption = 3;
// D-2 ages: effective low and high, remaining low and high.
constexpr int kEffectiveLow = 16, kEffectiveHigh = 17, kRemainingLow = 18, kRemainingHigh = 19;

constexpr double kDefaultStep = 100.0;
constexpr int kRatioRow = console::kMessageRow, kRatioCol = 26;
constexpr std::string_view kImprovementsTitle = "**** DESCRIPTION OF IMPROVEMENTS ****";
constexpr std::string_view kCostTitle = "**** COST APPROACH ****";

Field e(int index) { return field_of('E', 0, index); }
Field option(int index) { return field_of('S', 0, index); }
Field age(int index) { return field_of('D', 1, index); }
double value(const CalcContext& ctx, int index) { return field_value(ctx, e(index)); }

// Only number characters, or nothing: a line with such "Stories" counts in the GBA.
bool holds_only_number_characters(const std::string& text) {
  return text.find_first_not_of("0123456789+-. Kk") == std::string::npos;
}

// The base a percent applies to: the cost new, less the physical amount for
// the functional figure when that option is on.
double depreciation_base(const CalcContext& ctx, bool functional) {
  const double cost = value(ctx, kCostNew);
  if (functional && option_on(ctx, option(kFunctionalOption))) return cost - value(ctx, kPhysicalAmount);
  return cost;
}

}  // namespace

// A line has seven fields: inputs at offsets 0, 1, 3 and 5, products at 2, 4 and 6. Each product
// is the left factor of the next, so a change must be carried rightwards, but never to the left or
// into another line.
int line_products(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  const int field = ctx.pos.field;
  if (field < 0 || field > kLastLineField) return proposed;
  // Integer division finds the line: field 9 gives start 7 and pair 1.
  const int start = field / 7 * 7;
  // From the pair holding the field left to the end of its line.
  for (int pair = (field - start) / 2; pair < 3; ++pair) {
    // For field 9, a is 9 and then 11: fields 9 and 10 give 11, then 11 and 12 give 13. An edit of
    // field 6 or 13 starts at pair 3 and changes nothing.
    const int a = start + 2 * pair;
    put_number(ctx, e(a + 2), value(ctx, a) * value(ctx, a + 1));
  }
  return proposed;
}

// Adds the second product of each line whose offset 3 holds a number, so line_products must have
// run first. With "2" there the line counts; with "Bsmt" it is left out entirely.
int gross_building_area(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  double sum = 0;
  for (int start : kLineStarts)
    if (holds_only_number_characters(field_text(ctx, e(start + 3)))) sum += value(ctx, start + 4);
  // The same area goes to the grid and to the value line, and both must hold it before the two
  // recalculations that follow.
  set_field_number(ctx, grid_field(kGridGba), sum);
  set_field_number(ctx, value_line_field(kValuePerSqft + 1), sum);
  recompute_unit_price(ctx, UnitPrice::per_sqft, 0);
  recompute_value_line(ctx, kValuePerSqft);
  return proposed;
}

int cost_new(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  double sum = 0;
  for (int part : kCostParts) sum += value(ctx, part);
  put_number(ctx, e(kCostNew), sum);
  return proposed;
}

// Converts the percent at `first` and, unless the functional option is off, carries on up to the
// functional one, whose base may depend on the physical amount. The economic amount is touched
// only when `first` is the economic percent.
void percent_to_amount_from(CalcContext& ctx, int first) {
  const bool single = option_off(ctx, option(kFunctionalOption));
  for (int i = first; i <= kEconomicPercent; ++i) {
    const double base = depreciation_base(ctx, i == kFunctionalPercent);
    // With a cost new of 100,000, a physical 20 gives 20,000. A functional 10 then gives 8,000
    // with the option on, from a base of 80,000, and 10,000 with it off.
    put_number(ctx, e(i + 3), value(ctx, i) / 100 * base);
    if (i == kFunctionalPercent || single) break;
  }
}

// The reverse of percent_to_amount_from, with the same stopping rule. Here the physical amount is
// an input, so a change of it also shifts the functional percent while that option is on.
void amount_to_percent_from(CalcContext& ctx, int first) {
  const bool single = option_off(ctx, option(kFunctionalOption));
  for (int i = first; i <= kEconomicAmount; ++i) {
    const double base = depreciation_base(ctx, i == kFunctionalAmount);
    put_number(ctx, e(i - 3), ratio_or_zero(value(ctx, i), base) * 100);
    if (i == kFunctionalAmount || single) break;
  }
}

// The cost new changes the base of each figure, so one side is kept and the other derived:
// percents are kept when their choice field has text, otherwise the amounts are. The loops go
// upwards because the functional base needs the physical amount first.
void recompute_from_cost(CalcContext& ctx) {
  if (!field_empty(ctx, e(kPercentsChoice)))
    for (int i = kPhysicalPercent; i <= kEconomicPercent; ++i) percent_to_amount_from(ctx, i);
  else
    for (int i = kPhysicalAmount; i <= kEconomicAmount; ++i) amount_to_percent_from(ctx, i);
  // The total is forced here, but the depreciated and indicated values are not; callers that need
  // them go on to recompute_indicated_value.
  total_depreciation(ctx, 0, kForced);
}

int depreciation_from_cost(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key)) recompute_from_cost(ctx);
  return proposed;
}

// Ignores the key, so the choice is settled even when nothing was edited. The skip rules and
// recalculations read these two fields to learn which side leads.
int depreciation_choice(CalcContext& ctx, int proposed, int) {
  const bool amounts = field_marked(ctx, e(kAmountsChoice));
  const bool percents = field_marked(ctx, e(kPercentsChoice));
  if (amounts == percents) {  // both or none: amounts are the default
    set_field_text(ctx, e(kAmountsChoice), "X");
    set_field_text(ctx, e(kPercentsChoice), "");
    redraw_field(ctx, e(kAmountsChoice));
    redraw_field(ctx, e(kPercentsChoice));
  }
  return proposed;
}

int depreciation_amount_skip(CalcContext& ctx, int proposed, int key) {
  // Both fields are tested, so the cursor jumps over the percents only when the choice is clear.
  if (moving_forward(ctx, proposed, key) && field_marked(ctx, e(kAmountsChoice)) &&
      field_empty(ctx, e(kPercentsChoice)))
    return kPhysicalAmount;
  return proposed;
}

int depreciation_percent_skip(CalcContext& ctx, int proposed, int key) {
  if (moving_forward(ctx, proposed, key) && field_empty(ctx, e(kAmountsChoice)) &&
      field_marked(ctx, e(kPercentsChoice)))
    return kAfterAmounts;
  return proposed;
}

int percent_to_amount(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key) && ctx.pos.field >= kPhysicalPercent && ctx.pos.field <= kEconomicPercent)
    percent_to_amount_from(ctx, ctx.pos.field);
  return proposed;
}

int amount_to_percent(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key) && ctx.pos.field >= kPhysicalAmount && ctx.pos.field <= kEconomicAmount)
    amount_to_percent_from(ctx, ctx.pos.field);
  return proposed;
}

// The total is stored as a negative number: 20,000, 8,000 and 0 give -28,000. That is why
// depreciated_value adds it, so 100,000 becomes 72,000; changing the sign in one place requires
// changing it in the other.
int total_depreciation(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key))
    put_number(ctx, e(kTotalDepreciation),
               -(value(ctx, kPhysicalAmount) + value(ctx, kFunctionalAmount) + value(ctx, kEconomicAmount)));
  return proposed;
}

int depreciated_value(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key))
    put_number(ctx, e(kDepreciatedValue), value(ctx, kCostNew) + value(ctx, kTotalDepreciation));
  return proposed;
}

int indicated_value(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  // A negative step rounds like its size; 0 or empty is the default.
  double step = std::fabs(field_value(ctx, option(kRoundingOption)));
  if (step == 0) step = kDefaultStep;
  put_number(ctx, e(kIndicatedValue), nearest_step(value(ctx, kDepreciatedValue) + value(ctx, kLandValue), step));
  return proposed;
}

// The indicated value reads the depreciated value from its field, so this order must stay.
void recompute_indicated_value(CalcContext& ctx) {
  depreciated_value(ctx, 0, kForced);
  indicated_value(ctx, 0, kForced);
}

void show_land_value_ratio(CalcContext& ctx, int, char) {
  // Land of 30,000 in an indicated value of 120,000 shows as 25.00%.
  const double ratio = ratio_or_zero(value(ctx, kLandValue), value(ctx, kIndicatedValue)) * 100;
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), " Land to Value Ratio: %5.2f%% ", ratio);
  show_mark(ctx, kRatioRow, kRatioCol, text.data(), kAttention);
}

int land_value_ratio(CalcContext& ctx, int proposed, int) {
  show_land_value_ratio(ctx, ctx.pos.page, ctx.pos.section);
  return proposed;
}

namespace {

// The age-life calculation for an edit of D-2 field `edited` whose text was
// `before`.
void age_life_for(CalcContext& ctx, int edited, const std::string& before) {
  std::array<double, 4> now{};
  for (int i = 0; i < 4; ++i) now[static_cast<size_t>(i)] = field_value(ctx, age(kEffectiveLow + i));
  std::array<double, 4> then = now;
  then[static_cast<size_t>(edited - kEffectiveLow)] = number_in(before);

  // An effective age gives the remaining life at the other end of its range.
  if (edited == kEffectiveLow || edited == kEffectiveHigh) {
    // The ends cross over, because the lowest effective age leaves the longest remaining life.
    // With an economic life of 60, effective ages 10 and 20 give remaining 50 at the high end and
    // 40 at the low end.
    const int destination = edited == kEffectiveLow ? kRemainingHigh : kRemainingLow;
    const Field dest = age(destination);
    const int life = ctx.con.settings.economic_life();
    auto remaining = [&](std::string_view text) {
      // Without an economic life or an age there is no result, so the text is empty rather than a
      // number.
      if (life == 0 || console::skip_blanks(text).empty()) return std::string();
      const double years = number_in(text);
      return formatted_for(ctx, dest, life - years);
    };
    const std::string old_result = remaining(before);
    const std::string new_result = remaining(field_text(ctx, age(edited)));
    const std::string id = form::field_id(form::screen_at('D', 2), destination);
    if (carry_forward(ctx, dest, new_result, old_result, id, kImprovementsTitle, label_of(ctx, dest)))
      now[static_cast<size_t>(destination - kEffectiveLow)] = field_value(ctx, dest);
    // The old percent is the one the old texts gave, the derived end included.
    then[static_cast<size_t>(destination - kEffectiveLow)] = number_in(old_result);
  }

  // The remaining life above is derived even with the option not on; only the percent depends on
  // it.
  if (!option_on(ctx, option(kAgeLifeOption))) return;
  auto physical = [](const std::array<double, 4>& a) {
    // Uses the midpoints of both ranges: effective 10 to 20 and remaining 40 to 50 give 15 / (15 +
    // 45), or 25 percent.
    const double effective = (a[0] + a[1]) / 2, remaining = (a[2] + a[3]) / 2;
    return ratio_or_zero(effective, effective + remaining) * 100;
  };
  const Field percent = e(kPhysicalPercent);
  const std::string new_percent = formatted_for(ctx, percent, physical(now));
  const std::string old_percent = formatted_for(ctx, percent, physical(then));
  if (!carry_forward(ctx, percent, new_percent, old_percent, "E-1-31", kCostTitle, label_of(ctx, percent))) return;
  // The amount must follow the new percent first. When amounts lead, recompute_from_cost derives
  // percents from amounts and would otherwise overwrite the new percent from the old amount.
  percent_to_amount_from(ctx, kPhysicalPercent);
  recompute_from_cost(ctx);
  recompute_indicated_value(ctx);
}

}  // namespace

int age_life(CalcContext& ctx, int proposed, int key) {
  if (key == kForced) {
    recompute_age_life(ctx);
  } else if (field_changed(ctx) && ctx.pos.field >= kEffectiveLow && ctx.pos.field <= kRemainingHigh) {
    age_life_for(ctx, ctx.pos.field, ctx.pre_edit_copy);
  }
  return proposed;
}

// Choosing a remaining-life field avoids deriving the other range, and passing its present text as
// the old one makes both percents come from the same ages.
void recompute_age_life(CalcContext& ctx) { age_life_for(ctx, kRemainingLow, field_text(ctx, age(kRemainingLow))); }

// Switching the functional base keeps the side the user chose. An amount of 8,000 is 10 percent of
// 80,000 but 8 percent of the full 100,000.
void recompute_functional(CalcContext& ctx) {
  if (field_marked(ctx, e(kAmountsChoice)))
    amount_to_percent_from(ctx, kFunctionalAmount);
  else if (field_marked(ctx, e(kPercentsChoice)))
    percent_to_amount_from(ctx, kFunctionalPercent);
  recompute_from_cost(ctx);
  recompute_indicated_value(ctx);
}

int cost_options(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  const int field = ctx.pos.field;
  if (field == kRoundingOption) {
    // Any change of the step, also to 0 or empty (the default step).
    indicated_value(ctx, proposed, kForced);
    return proposed;
  }
  if (field != kAgeLifeOption && field != kFunctionalOption) return proposed;
  const Field f = option(field);
  // An entry that is neither on, off nor empty is cleared, and no recalculation follows.
  if (!field_empty(ctx, f) && !option_on(ctx, f) && !option_off(ctx, f)) {
    set_field_text(ctx, f, "");
    redraw_field(ctx, f);
    return field;  // back on the option
  }
  // Runs before recompute_functional because it can change the physical amount, which the
  // functional base may use. Turning age-life off leaves the last physical percent in place.
  if (field == kAgeLifeOption && option_on(ctx, f)) recompute_age_life(ctx);
  recompute_functional(ctx);
  return proposed;
}

}  // namespace calc
