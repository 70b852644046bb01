#pragma once
// Rent per square foot and per room of the rental comparables (F-1).
#include "calc/handler_tables.h"

namespace calc {

int rent_per_sqft(CalcContext& ctx, int proposed, int key);
int rent_per_room(CalcContext& ctx, int proposed, int key);
int rental_grid_keys(CalcContext& ctx, int proposed, int key);
// Display hook: the "Rm" of every unit line whose rooms text is wrong.
void rental_rooms_check(CalcContext& ctx, int page, char section);

}  // namespace calc
