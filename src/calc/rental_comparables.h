#pragma once
// Rent per square foot and per room of the rental comparables (F-1).
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler rent_per_sqft = nullptr;
inline constexpr FieldHandler rent_per_room = nullptr;
inline constexpr FieldHandler rental_grid_keys = nullptr;
inline constexpr DisplayRoutine rental_rooms_check = nullptr;

}  // namespace calc
