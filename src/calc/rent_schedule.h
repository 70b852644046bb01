#pragma once
// The rent schedule (G-1, G-2): line totals, copies to the market grid and
// the gross monthly rent.
#include "calc/handler_tables.h"

namespace calc {

// G 0, per unit line.
int total_units(CalcContext& ctx, int proposed, int key);
int units_to_grid(CalcContext& ctx, int proposed, int key);
int total_rooms(CalcContext& ctx, int proposed, int key);
int forecast_per_sqft(CalcContext& ctx, int proposed, int key);
int rooms_to_grid(CalcContext& ctx, int proposed, int key);
int total_vacancies(CalcContext& ctx, int proposed, int key);
int actual_total(CalcContext& ctx, int proposed, int key);
int forecast_total(CalcContext& ctx, int proposed, int key);
int rent_schedule_keys(CalcContext& ctx, int proposed, int key);
// G 0 field entry: the column heading of the field entered.
int rent_heading_marks(CalcContext& ctx, int proposed, int key);
// G 1.
int other_income(CalcContext& ctx, int proposed, int key);
int vacancy_amount(CalcContext& ctx, int proposed, int key);
int gross_rent_to_grid(CalcContext& ctx, int proposed, int key);

// The actual and forecast totals of the line starting at s (14, 27, 40, 53).
void recompute_actual_total(CalcContext& ctx, int s);
void recompute_forecast_total(CalcContext& ctx, int s);

}  // namespace calc
