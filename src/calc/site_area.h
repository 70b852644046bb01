#pragma once
// Site area on C-1 from the dimension text and the unit choice.
#include "calc/handler_tables.h"

namespace calc {

// C-1-1 and C-1-3: offers the area for C-1-2 through carry-forward.
inline constexpr FieldHandler site_area = nullptr;

}  // namespace calc
