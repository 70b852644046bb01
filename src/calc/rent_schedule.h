#pragma once
// The rent schedule (G-1, G-2): line totals, copies to the market grid and
// the gross monthly rent.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler total_units = nullptr;
inline constexpr FieldHandler units_to_grid = nullptr;
inline constexpr FieldHandler total_rooms = nullptr;
inline constexpr FieldHandler forecast_per_sqft = nullptr;
inline constexpr FieldHandler rooms_to_grid = nullptr;
inline constexpr FieldHandler total_vacancies = nullptr;
inline constexpr FieldHandler actual_total = nullptr;
inline constexpr FieldHandler forecast_total = nullptr;
inline constexpr FieldHandler rent_schedule_keys = nullptr;
inline constexpr FieldHandler rent_heading_marks = nullptr;  // field entry
inline constexpr FieldHandler other_income = nullptr;
inline constexpr FieldHandler vacancy_amount = nullptr;
inline constexpr FieldHandler gross_rent_to_grid = nullptr;

}  // namespace calc
