#pragma once
// Neighbourhood land use, range checks and ratings (B-1, B-2, B-3, D-3), the
// invoice (P-1) and the client letter.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler land_use_total = nullptr;        // B-1-7..13 -> B-1-53
inline constexpr FieldHandler land_use_skip = nullptr;         // B-1-7..12 cursor rule
inline constexpr FieldHandler other_land_use_skip = nullptr;   // B-1-13 cursor rule
inline constexpr FieldHandler land_use_message = nullptr;      // "Total Land Usage Over 100%"
inline constexpr FieldHandler land_use_change_skip = nullptr;  // B-1-15 cursor rule
inline constexpr FieldHandler neighbourhood_range_checks = nullptr;  // B-1-29..34
inline constexpr FieldHandler neighbourhood_rating_marks = nullptr;  // B-2 ratings
inline constexpr FieldHandler improvement_rating_marks = nullptr;    // D-3 ratings
inline constexpr FieldHandler invoice_total = nullptr;               // P-1-17
inline constexpr FieldHandler invoice_tax = nullptr;                 // P-1-19
inline constexpr FieldHandler invoice_amount_due = nullptr;          // P-1-21
inline constexpr FieldHandler client_to_lender = nullptr;            // Q-1-3..6 -> A-1-21/22
inline constexpr FieldHandler client_address_entry = nullptr;        // field entry of Q-1-4..6

inline constexpr DisplayRoutine show_neighbourhood_ratings = nullptr;   // B-2
inline constexpr DisplayRoutine land_usage_note = nullptr;              // B-3
inline constexpr DisplayRoutine neighbourhood_exceptions_note = nullptr;  // B-3
inline constexpr DisplayRoutine show_improvement_ratings = nullptr;     // D-3

}  // namespace calc
