// The invoice of P-1: total of the lines, tax, amount due.
#include "calc/checks.h"
#include "calc/field_access.h"

namespace calc {

namespace {

// Amounts sit on every second index, hence the step of 2 in the sum.
constexpr int kFirstAmount = 7, kLastAmount = 15;  // P-1-8, 10, .., 16
constexpr int kTotal = 16, kTaxRate = 17, kTax = 18, kPaid = 19, kDue = 20;
constexpr int kForced = -3;

Field p1(int index) { return field_on(form::screen_at('P', 1), index); }

bool recompute(const CalcContext& ctx, int key) { return key == kForced || field_changed(ctx); }

void store(CalcContext& ctx, int index, double value) {
  set_field_number(ctx, p1(index), value);
  redraw_field(ctx, p1(index));
}

}  // namespace

int invoice_total(CalcContext& ctx, int proposed, int key) {
  if (!recompute(ctx, key)) return proposed;
  double total = 0;
  for (int i = kFirstAmount; i <= kLastAmount; i += 2) total += field_value(ctx, p1(i));
  store(ctx, kTotal, total);
  // Tax must come before the amount due, which reads it. kForced makes both run even when the
  // field left is unchanged, as in a forced call.
  invoice_tax(ctx, proposed, kForced);
  invoice_amount_due(ctx, proposed, kForced);
  return proposed;
}

int invoice_tax(CalcContext& ctx, int proposed, int key) {
  // The rate is a percentage: 5 on a total of 200 gives 10.
  if (recompute(ctx, key)) store(ctx, kTax, field_value(ctx, p1(kTaxRate)) / 100 * field_value(ctx, p1(kTotal)));
  return proposed;
}

int invoice_amount_due(CalcContext& ctx, int proposed, int key) {
  // With a total of 200, tax of 10 and 50 paid, 160 is due.
  if (recompute(ctx, key))
    store(ctx, kDue, field_value(ctx, p1(kTotal)) + field_value(ctx, p1(kTax)) - field_value(ctx, p1(kPaid)));
  return proposed;
}

}  // namespace calc
