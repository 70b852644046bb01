#pragma once
// Field texts to numbers and back. The two share the flags in Console::numbers,
// so a value typed with a sign or "K" is shown again the same way.
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

// Decimals code D of a format byte: 0 whole, 1-8 places, 9-15 rounded to 10^(D-8).
inline int decimals_code(uint8_t format) { return format >> 4; }
// Zero style S of a kind byte: which zero text a zero value shows.
inline int zero_style(uint8_t kind) { return kind >> 4; }

// Sets the sign, thousands and trailing-text flags and valid.
double parse_number(Console& con, std::string_view text, int width);
// The field text of at most width characters; clears the parse flags and leaves
// numbers.overflow set when the field was filled with asterisks.
std::string format_number(Console& con, double value, int width, uint8_t format, uint8_t kind);

}  // namespace console
