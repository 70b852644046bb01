/*
 * Chooses the next field from what the form already holds, without changing any of it. Each
 * handler returns `proposed` or a replacement; those counting from the current field or naming a
 * fixed index discard what an earlier handler proposed.
 */
#include "calc/cursor_rules.h"

#include "calc/field_access.h"
#include "platform/key_codes.h"

namespace calc {

// Strictly greater, so staying on the field or going back is not forward.
bool moving_forward(const CalcContext& ctx, int proposed, int key) {
  return proposed > ctx.pos.field && key != key::Tab && key != key::ShiftTab;
}

int property_rights_skip(CalcContext& ctx, int proposed, int key) {
  if (moving_forward(ctx, proposed, key) && field_empty(ctx, field_named("A-1-16"))) return proposed + 1;
  return proposed;
}

int best_use_skip(CalcContext& ctx, int proposed, int key) {
  if (moving_forward(ctx, proposed, key) && field_marked(ctx, field_named("C-1-9")) &&
      field_empty(ctx, field_named("C-1-10")))
    return proposed + 1;
  return proposed;
}

int public_utility_skip(CalcContext& ctx, int proposed, int key) {
  // The range also holds the "Other" texts; only the boxes (odd indexes) act.
  const int here = ctx.pos.field;
  // From box 11, a mark skips the text at 12 and lands on 13.
  if (moving_forward(ctx, proposed, key) && here % 2 == 1 && field_marked(ctx, field_here(ctx, here))) return here + 2;
  return proposed;
}

int enter_skips_one(CalcContext&, int proposed, int key) { return key == key::Enter ? proposed + 1 : proposed; }

int utility_expense_skip(CalcContext& ctx, int proposed, int key) {
  const int here = ctx.pos.field;
  // From box 0, the amount at 1 is skipped and the cursor lands on 2.
  if (moving_forward(ctx, proposed, key) && field_empty(ctx, field_here(ctx, here))) return here + 2;
  return proposed;
}

int form_439_skip(CalcContext& ctx, int proposed, int key) {
  // Indexes count from 0, the names on the form from 1.
  constexpr int kValueAsOf = 8;  // O-1-9
  if (moving_forward(ctx, proposed, key) && field_empty(ctx, field_named("O-1-5"))) return kValueAsOf;
  return proposed;
}

int invoice_line_skip(CalcContext& ctx, int proposed, int key) {
  constexpr int kInvoiceTotal = 16;  // P-1-17
  const int here = ctx.pos.field;
  if (moving_forward(ctx, proposed, key) && field_empty(ctx, field_here(ctx, here)) &&
      field_empty(ctx, field_here(ctx, here + 1)))
    return kInvoiceTotal;
  return proposed;
}

}  // namespace calc
