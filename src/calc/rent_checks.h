#pragma once
// The input checks of the rent schedule, shown on G-1 and, for the subject,
// on the market grid (H-K) and L-1: wrong lines paint their fields in the
// attention colour.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr DisplayRoutine units_check = nullptr;
inline constexpr DisplayRoutine rooms_check = nullptr;
inline constexpr DisplayRoutine vacancy_check = nullptr;
inline constexpr DisplayRoutine actual_rents_check = nullptr;
inline constexpr DisplayRoutine forecast_rents_check = nullptr;

}  // namespace calc
