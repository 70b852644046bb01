#pragma once
// The building area lines of N-1 and their totals.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler area_lines = nullptr;          // N-1-1..90
inline constexpr FieldHandler category_box_check = nullptr;  // N-1-91..101
inline constexpr FieldHandler area_line_entry = nullptr;     // field entry of N-1-1..90
inline constexpr DisplayRoutine show_building_areas = nullptr;

}  // namespace calc
