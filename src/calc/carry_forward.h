#pragma once
// Carrying a value into a field the user may also type into: a destination
// the user changed by hand is kept, replaced or asked about, by
// carry_forward_mode (1 ask, 2 replace, anything else keep).
#include <string_view>

#include "calc/field_access.h"

namespace calc {

// 1 when the destination was written, 0 otherwise. old_value is what the
// destination held when it was last carried (the source's pre_edit_copy).
int carry_forward(CalcContext& ctx, Field destination, std::string_view new_value, std::string_view old_value,
                  std::string_view destination_id, std::string_view section_title, std::string_view destination_label);

// The question box; true for Y or y.
bool confirm_carry_forward(CalcContext& ctx, std::string_view new_value, std::string_view destination_text, int width,
                           std::string_view destination_id, std::string_view section_title,
                           std::string_view destination_label);

// The text with every run of two or more "*" removed.
std::string strip_star_runs(std::string_view text);

}  // namespace calc
