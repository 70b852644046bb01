#pragma once
// The cost approach of E-1, its age-life depreciation from D-2 and its
// options on S-1.
#include "calc/handler_tables.h"

namespace calc {

// E 0, the after-field entries in their order.
int line_products(CalcContext& ctx, int proposed, int key);
int gross_building_area(CalcContext& ctx, int proposed, int key);
int cost_new(CalcContext& ctx, int proposed, int key);
int depreciation_from_cost(CalcContext& ctx, int proposed, int key);
int depreciation_choice(CalcContext& ctx, int proposed, int key);
int depreciation_amount_skip(CalcContext& ctx, int proposed, int key);   // "$" cursor rule
int depreciation_percent_skip(CalcContext& ctx, int proposed, int key);  // "%" cursor rule
int percent_to_amount(CalcContext& ctx, int proposed, int key);
int amount_to_percent(CalcContext& ctx, int proposed, int key);
int total_depreciation(CalcContext& ctx, int proposed, int key);
int depreciated_value(CalcContext& ctx, int proposed, int key);
int indicated_value(CalcContext& ctx, int proposed, int key);
int land_value_ratio(CalcContext& ctx, int proposed, int key);
// D 1, fields 16-19: the remaining life and, with the age-life option on,
// the physical percent.
int age_life(CalcContext& ctx, int proposed, int key);
// S 0, fields 1-3: the options typed on S-1.
int cost_options(CalcContext& ctx, int proposed, int key);
// E 0 display hook.
void show_land_value_ratio(CalcContext& ctx, int page, char section);

// Forced recalculations, for the options menu and the other sections.
void percent_to_amount_from(CalcContext& ctx, int first);  // E index 30-32
void amount_to_percent_from(CalcContext& ctx, int first);  // E index 33-35
void recompute_from_cost(CalcContext& ctx);                // amounts or percents from the cost new, and the total
void recompute_indicated_value(CalcContext& ctx);          // depreciated value, indicated value
// After the functional option changed: the functional figure, then the chain.
void recompute_functional(CalcContext& ctx);
// The age-life calculation as an edit of D-2-19 that changed nothing.
void recompute_age_life(CalcContext& ctx);

}  // namespace calc
