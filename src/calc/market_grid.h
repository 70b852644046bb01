#pragma once
// The unit prices of the market data grid, the subject fields fed from A-1,
// and the value indication of L-1.
#include "calc/handler_support.h"
#include "calc/handler_tables.h"

namespace calc {

// Relative indexes of a grid column; column c (0 = subject) starts at 33c.
inline constexpr int kGridColumnSize = 33;
inline constexpr int kGridPrice = 2, kGridVacancies = 7, kGridGba = 27, kGridRent = 28;
inline constexpr int kGridUnits[] = {8, 12, 16, 20};  // then rooms, bedrooms, baths
inline constexpr int kGridRentMultiplier = 29, kGridPerUnit = 30, kGridPerRoom = 31, kGridPerSqft = 32;

// L-1: the four value lines (value, subject quantity, result) and the summary.
inline constexpr int kValuePerUnit = 0, kValuePerSqft = 3, kValuePerRoom = 6, kValuePerRent = 9;
Field value_line_field(int index);

enum class UnitPrice { rent_multiplier, per_unit, per_room, per_sqft };
// The result of column 0-3 in the grid and on L-1.
void recompute_unit_price(CalcContext& ctx, UnitPrice which, int column);
void recompute_unit_prices(CalcContext& ctx, int column);
// Line start 0, 3, 6 or 9 of L-1.
void recompute_value_line(CalcContext& ctx, int start);

int address_to_grid(CalcContext& ctx, int proposed, int key);
int price_to_grid(CalcContext& ctx, int proposed, int key);
int date_to_grid(CalcContext& ctx, int proposed, int key);
int rent_multiplier(CalcContext& ctx, int proposed, int key);
int price_per_unit(CalcContext& ctx, int proposed, int key);
int price_per_room(CalcContext& ctx, int proposed, int key);
int price_per_sqft(CalcContext& ctx, int proposed, int key);
int gba_to_value_indication(CalcContext& ctx, int proposed, int key);   // H-1-28 -> L-1-5
int rent_to_value_indication(CalcContext& ctx, int proposed, int key);  // H-1-29 -> L-1-11
int unit_line_keys(CalcContext& ctx, int proposed, int key);
int value_indication(CalcContext& ctx, int proposed, int key);

}  // namespace calc
