#pragma once
// Field texts to numbers and back. A parse gives its flags with the value; a
// caller that wants a number shown again the way it was typed (with its sign
// or "K") hands those flags to format_number.
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace console {

// Decimals code D of a format byte: 0 whole, 1-8 places, 9-15 rounded to 10^(D-8).
inline int decimals_code(uint8_t format) { return format >> 4; }
// Zero style S of a kind byte: which zero text a zero value shows.
inline int zero_style(uint8_t kind) { return kind >> 4; }

// How a number was typed, and so how it is shown again.
struct NumberFlags {
  bool sign = false;           // a "+" or "-" was typed: shown with its sign
  bool thousands = false;      // a "K": shown in thousands
  bool trailing_text = false;  // text followed the number: shown without padding
};

struct ParsedNumber {
  double value = 0;
  NumberFlags flags;
  // A plain number: only digits, "+", "-", ".", "K", "k" and blanks, and
  // nothing behind the number within the width. An empty text is one.
  bool valid = true;
};

struct FormattedNumber {
  std::string text;
  bool overflow = false;  // no form of the value fitted: the field is filled with asterisks
};

ParsedNumber parse_number(std::string_view text, int width);
// The field text of at most width characters.
FormattedNumber format_number_checked(const Console& con, double value, int width, uint8_t format, uint8_t kind,
                                      NumberFlags flags = {});
std::string format_number(const Console& con, double value, int width, uint8_t format, uint8_t kind,
                          NumberFlags flags = {});

}  // namespace console
