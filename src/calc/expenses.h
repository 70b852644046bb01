#pragma once
// The expense analysis of M-1.
#include "calc/handler_tables.h"

namespace calc {

int taxes_to_expenses(CalcContext& ctx, int proposed, int key);  // A-1-18 -> M-1-12
int expense_group_sums(CalcContext& ctx, int proposed, int key);
int total_actual(CalcContext& ctx, int proposed, int key);
int total_forecast(CalcContext& ctx, int proposed, int key);
// After field and field entry: the labels of the line the cursor comes to.
int expense_label_marks(CalcContext& ctx, int proposed, int key);

}  // namespace calc
