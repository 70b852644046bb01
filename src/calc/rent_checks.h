#pragma once
// The input checks of the rent schedule, shown on G-1 and, for the subject,
// on the market grid (H-K) and L-1: a wrong line paints its fields in the
// attention colour, a right one in their own colour.
#include "calc/handler_tables.h"

namespace calc {

// Display hooks; each paints what belongs to the section on show.
void units_check(CalcContext& ctx, int page, char section);
void rooms_check(CalcContext& ctx, int page, char section);
void vacancy_check(CalcContext& ctx, int page, char section);
void actual_rents_check(CalcContext& ctx, int page, char section);
void forecast_rents_check(CalcContext& ctx, int page, char section);

// The same, run by a handler on the screen on show.
void run_check(CalcContext& ctx, void (*check)(CalcContext&, int, char));

}  // namespace calc
