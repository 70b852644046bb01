/*
 * Adds expense items into group sums and those into the totals, and highlights the labels of the
 * line the cursor enters. An edited item goes through group_sum_for, which offers the new sum to
 * the group's "Actual" field and then forces the overall total. Two tables drive this: kGroups
 * says what is summed where, kLines which lines enter the totals and which labels they light up.
 */
#include "calc/expenses.h"

#include <array>
#include <span>
#include <string>

#include "calc/carry_forward.h"
#include "calc/handler_support.h"
#include "form/screen_directory.h"

namespace calc {

namespace {

constexpr std::string_view kExpenseTitle = "**** EXPENSE ANALYSIS ****";
constexpr int kTaxes = 11;   // M-1-12
constexpr int kATaxes = 17;  // A-1-18
constexpr int kTotalActual = 31, kTotalForecast = 32;
constexpr int kMarkedLabel = 5, kPlainLabel = 4;

struct Group {
  std::span<const int> items;
  int actual;
};
constexpr int kUtilities[] = {1, 3, 5, 7};
constexpr int kTaxesInsurance[] = {11, 12};
constexpr int kManagement[] = {16, 17};
constexpr int kMaintenance[] = {21, 22, 23};
// Each entry pairs the items with the field that receives their sum; for example, 16 and 17 add up
// into 18.
constexpr Group kGroups[] = {{kUtilities, 8}, {kTaxesInsurance, 13}, {kManagement, 18}, {kMaintenance, 24}};

// The lines whose "Actual", "Forecast" and comments fields mark their item labels.
struct Line {
  int actual;  // then forecast and comments
  std::span<const int> labels;
};
// The utility labels belong to the boxes, not to the amounts beside them, so these differ from
// kUtilities.
constexpr int kUtilityBoxes[] = {0, 2, 4, 6};
constexpr int kOther[] = {27};
constexpr int kTotal[] = {31};
// The line at 28 has no group: no sum is made for it, yet it counts in the totals.
constexpr Line kLines[] = {{8, kUtilityBoxes}, {13, kTaxesInsurance}, {18, kManagement},
                           {24, kMaintenance}, {28, kOther},          {31, kTotal}};

Field m1(int index) { return field_of('M', 0, index); }

const Group* group_of(int field) {
  for (const Group& g : kGroups)
    for (int i : g.items)
      if (i == field) return &g;
  return nullptr;
}

const Line* line_of(int field) {
  for (const Line& l : kLines)
    if (field >= l.actual && field < l.actual + 3) return &l;
  return nullptr;
}

// The group of `field` after its value went from `before` to its text now.
void group_sum_for(CalcContext& ctx, int field, double before) {
  const Group* g = group_of(field);
  if (!g) return;
  double sum = 0;
  for (int i : g->items) sum += field_value(ctx, m1(i));
  // Rebuilds the sum before the edit. If items of 100 and 250 now stand and the first was 80, the
  // sum is 350 and the old one 330.
  const double old_sum = sum - field_value(ctx, m1(field)) + before;
  const Field destination = m1(g->actual);
  const std::string new_text = formatted_for(ctx, destination, sum);
  // An empty destination with an old sum of 0 is matched by empty text, not by a formatted zero.
  const std::string old_text =
      old_sum == 0 && field_empty(ctx, destination) ? std::string() : formatted_for(ctx, destination, old_sum);
  carry_forward(ctx, destination, new_text, old_text, form::field_id(form::screen_at('M', 1), g->actual), kExpenseTitle,
                label_of(ctx, destination));
  // Runs whatever carry_forward returned, as the total reads the fields as they stand.
  total_actual(ctx, 0, kForced);
}

void paint_labels(CalcContext& ctx, const Line* line, int attribute) {
  if (!line) return;
  for (int i : line->labels) {
    const form::FieldRecord* r = ctx.form.field(m1(i));
    if (r && !r->label.empty() && m1(i).table == ctx.shown_table)
      show_mark(ctx, r->label_row, r->label_col, r->label, attribute);
  }
}

}  // namespace

int taxes_to_expenses(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  const double before = number_in(ctx.pre_edit_copy);
  // The new tax must be in its field before group_sum_for adds up the group.
  set_field_from_text(ctx, m1(kTaxes), field_text(ctx, field_of('A', 0, kATaxes)), false);
  group_sum_for(ctx, kTaxes, before);
  return proposed;
}

int expense_group_sums(CalcContext& ctx, int proposed, int key) {
  if (changed_or_forced(ctx, key)) group_sum_for(ctx, ctx.pos.field, number_in(ctx.pre_edit_copy));
  return proposed;
}

int total_actual(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  double sum = 0;
  // The total has its own entry in kLines for its label, and is skipped so that it is not added to
  // itself.
  for (const Line& l : kLines)
    if (l.actual != kTotalActual) sum += field_value(ctx, m1(l.actual));
  put_number(ctx, m1(kTotalActual), sum);
  return proposed;
}

int total_forecast(CalcContext& ctx, int proposed, int key) {
  if (!changed_or_forced(ctx, key)) return proposed;
  double sum = 0;
  for (const Line& l : kLines)
    if (l.actual != kTotalActual) sum += field_value(ctx, m1(l.actual + 1));
  put_number(ctx, m1(kTotalForecast), sum);
  return proposed;
}

int expense_label_marks(CalcContext& ctx, int proposed, int) {
  const Line* to = line_of(proposed);
  const Line* from = line_of(ctx.pos.field);
  // Moves within one line repaint nothing. `from` may be null, which paint_labels accepts.
  if (to && to != from) {
    paint_labels(ctx, from, kPlainLabel);
    paint_labels(ctx, to, kMarkedLabel);
  }
  return proposed;
}

}  // namespace calc
