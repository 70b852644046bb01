#pragma once
// Handlers that only steer the cursor past fields an answer made irrelevant.
// Except for the Enter rule they act only when the cursor moves forward with
// a key other than Tab and Shift-Tab.
#include "calc/calc_context.h"

namespace calc {

// The cursor goes on to a later field, by a key other than Tab or Shift-Tab.
bool moving_forward(const CalcContext& ctx, int proposed, int key);

// A-1-14: the third option A-1-16 empty skips the text A-1-17.
int property_rights_skip(CalcContext& ctx, int proposed, int key);
// C-1-9: first option marked and second (C-1-10) empty skips "Specify:".
int best_use_skip(CalcContext& ctx, int proposed, int key);
// C-1-12/14/16/18: a marked "Public" box skips its "Other" text.
int public_utility_skip(CalcContext& ctx, int proposed, int key);
// G-2-5, H-1-2, H-1-28: Enter goes one field further, in either direction.
int enter_skips_one(CalcContext& ctx, int proposed, int key);
// M-1-1/3/5/7: an empty utility box skips its amount.
int utility_expense_skip(CalcContext& ctx, int proposed, int key);
// O-1-5: the box empty goes on to O-1-9.
int form_439_skip(CalcContext& ctx, int proposed, int key);
// P-1-7/9/11/13/15: a line with description and amount both empty goes on
// to the invoice total P-1-17.
int invoice_line_skip(CalcContext& ctx, int proposed, int key);

}  // namespace calc
