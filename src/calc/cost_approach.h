#pragma once
// The cost approach of E-1, its age-life depreciation from D-2 and its
// options on S-1.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler line_products = nullptr;
inline constexpr FieldHandler gross_building_area = nullptr;
inline constexpr FieldHandler cost_new = nullptr;
inline constexpr FieldHandler depreciation_from_cost = nullptr;
inline constexpr FieldHandler depreciation_choice = nullptr;
inline constexpr FieldHandler depreciation_amount_skip = nullptr;   // "$" cursor rule
inline constexpr FieldHandler depreciation_percent_skip = nullptr;  // "%" cursor rule
inline constexpr FieldHandler percent_to_amount = nullptr;
inline constexpr FieldHandler amount_to_percent = nullptr;
inline constexpr FieldHandler total_depreciation = nullptr;
inline constexpr FieldHandler depreciated_value = nullptr;
inline constexpr FieldHandler indicated_value = nullptr;
inline constexpr FieldHandler land_value_ratio = nullptr;
inline constexpr FieldHandler age_life = nullptr;
inline constexpr FieldHandler cost_options = nullptr;
inline constexpr DisplayRoutine show_land_value_ratio = nullptr;

}  // namespace calc
