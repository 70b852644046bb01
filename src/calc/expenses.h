#pragma once
// The expense analysis of M-1.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler taxes_to_expenses = nullptr;  // A-1-18 -> M-1-12
inline constexpr FieldHandler expense_group_sums = nullptr;
inline constexpr FieldHandler total_actual = nullptr;
inline constexpr FieldHandler total_forecast = nullptr;
inline constexpr FieldHandler expense_label_marks = nullptr;  // after field and field entry

}  // namespace calc
