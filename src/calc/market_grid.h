#pragma once
// The unit prices of the market data grid, the subject fields fed from A-1,
// and the value indication of L-1.
#include "calc/handler_tables.h"

namespace calc {

inline constexpr FieldHandler address_to_grid = nullptr;
inline constexpr FieldHandler price_to_grid = nullptr;
inline constexpr FieldHandler date_to_grid = nullptr;
inline constexpr FieldHandler rent_multiplier = nullptr;
inline constexpr FieldHandler price_per_unit = nullptr;
inline constexpr FieldHandler price_per_room = nullptr;
inline constexpr FieldHandler price_per_sqft = nullptr;
inline constexpr FieldHandler gba_to_value_indication = nullptr;   // H-1-28 -> L-1-5
inline constexpr FieldHandler rent_to_value_indication = nullptr;  // H-1-29 -> L-1-11
inline constexpr FieldHandler unit_line_keys = nullptr;
inline constexpr FieldHandler value_indication = nullptr;

}  // namespace calc
