#pragma once
// The "Cost Approach Options" menu of Alt-O on E-1: the three options of S-1
// edited in place, each followed by the recalculation it calls for.
#include "calc/calc_context.h"

namespace calc {

void cost_options_menu(CalcContext& ctx);

}  // namespace calc
