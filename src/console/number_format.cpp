/*
 * Turns field text into numbers and numbers into text that fits a field. parse_number reads a
 * value together with the flags telling how it was typed, and format_number_checked passes such
 * flags to format. That function calls itself with shorter forms until one fits or the field is
 * filled with asterisks. Rounding to powers of ten also goes through parse_number, which reads
 * back the text just printed.
 */
#include "console/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/text_utils.h"

namespace console {

namespace {

// A text typed into a numeric field may hold only these.
constexpr std::string_view kNumberChars = "1234567890+-";
// The comma is in neither set: "1,234" still parses as 1234, but is not marked valid.
constexpr std::string_view kNumberExtras = " .Kk";

template <class... Args>
std::string printf_text(const char* format, Args... args) {
  // The first call only measures. The buffer gets one more byte for the terminator, which the
  // resize cuts off again.
  const int n = std::snprintf(nullptr, 0, format, args...);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format, args...);
  out.resize(static_cast<size_t>(n));
  return out;
}

void clear_parse_flags(NumberFlags& f) {
  f.sign = false;
  f.thousands = false;
  f.trailing_text = false;
}

std::string asterisks(NumberFlags& f, bool& overflow, int width) {
  clear_parse_flags(f);
  overflow = true;
  return std::string(static_cast<size_t>(width), '*');
}

std::string zero_text(const Console& con, int style, int width, int decimals) {
  const std::string entry = con.settings.zero_text(style, 0);
  if (entry == "0") return printf_text("%*.*f", width, decimals, 0.0);
  // For a text of blanks only, find_first_not_of gives npos; the min turns that into the size, so
  // the result is empty instead of an exception.
  const std::string_view shown = std::string_view(entry).substr(std::min(entry.find_first_not_of(' '), entry.size()));
  if (shown.empty()) return {};
  return printf_text("%*s", width, std::string(shown).c_str());
}

// The flags shape the text and change on the way, as the fallbacks try
// other forms of the value.
std::string format(const Console& con, double value, int width, uint8_t format_byte, uint8_t kind, NumberFlags& f,
                   bool& overflow) {
  // A value that is no number (a division by zero upstream) never reaches a field as text.
  if (!std::isfinite(value)) return asterisks(f, overflow, width);
  // Negative zero compares equal to 0, so this assignment drops its sign.
  if (value == 0) value = 0.0;  // no "-0.00"
  const int field = f.trailing_text ? 0 : width;
  int d = decimals_code(format_byte);
  int decimals = d;

  if (d >= 9) {
    // The K form already rounds to thousands, so three powers of ten come off the code. With code
    // 12, 1234567 is divided once, prints as 123K, is read back as 123000 and multiplied to
    // 1230000, shown as 1230K.
    if (f.thousands) d = d >= 11 ? d - 3 : 0;
    for (int step = 8; step < d; ++step) value /= 10;
    decimals = 0;
  }

  std::string text;
  if (value == 0) {
    text = zero_text(con, zero_style(kind), field, decimals);
  } else {
    // One column is kept for the K. When `field` is 0 the width becomes -1, which printf takes as
    // left-justified in one column, so no padding appears.
    if (f.thousands && !f.sign)
      text = printf_text("%*.0fK", field - 1, value / 1000);
    else if (f.sign && !f.thousands)
      text = printf_text("%+*.*f", field, decimals, value);
    else if (f.thousands && f.sign)
      text = printf_text("%+*.0fK", field - 1, value / 1000);
    else
      text = printf_text("%*.*f", field, decimals, value);

    if (d >= 9) {
      // Printing without decimals does the rounding, and parsing gets the rounded number back.
      // With code 10, 12345 becomes 123.45, then "123", then 12300. A value that rounds to 0 ends
      // up as the zero text.
      const ParsedNumber parsed = parse_number(text, width);
      f = parsed.flags;
      double rounded = parsed.value;
      for (int step = 8; step < d; ++step) rounded *= 10;
      text = format(con, rounded, width, 0, kind, f, overflow);
      clear_parse_flags(f);
      return text;
    }
  }

  const int length = static_cast<int>(text.size());
  if (length <= width) {
    overflow = false;
    clear_parse_flags(f);
    return text;
  }

  overflow = true;
  if (d >= 1 && d <= 8) {
    // Gives up one decimal place and tries again: 1234.56 with two places in width 6 needs 7
    // characters, so it becomes 1234.6.
    text = format(con, value, width, static_cast<uint8_t>(d * 16 - 16), kind, f, overflow);
    return overflow ? asterisks(f, overflow, width) : text;
  }
  // With no decimals left, larger values go to thousands: 1234567 in width 5 becomes 1235K. The
  // flag also keeps this step from repeating.
  if (!f.thousands && (value > 999 || value < -999)) {
    f.thousands = true;
    text = format(con, value, width, format_byte, kind, f, overflow);
    return overflow ? asterisks(f, overflow, width) : text;
  }
  // Only a plus sign or a blank may go to make it fit, never a minus.
  if (f.sign && length <= width + 1 && (text[0] == '+' || text[0] == ' ')) {
    // +123 in width 3 becomes 123.
    overflow = false;
    clear_parse_flags(f);
    return text.substr(1);
  }
  return asterisks(f, overflow, width);
}

}  // namespace

ParsedNumber parse_number(std::string_view text, int width) {
  ParsedNumber result;
  NumberFlags& f = result.flags;
  text = text.substr(0, text.find('\0'));
  for (char c : text) {
    if (kNumberChars.find(c) == std::string_view::npos && kNumberExtras.find(c) == std::string_view::npos) {
      result.valid = false;
      break;
    }
  }

  const size_t n = text.size();
  size_t p = 0;
  while (p < n && !is_digit(static_cast<unsigned char>(text[p])) && text[p] != '+' && text[p] != '-') ++p;
  // Steps back onto a leading point, so that ".5" reads as 0.5 and not as 5.
  if (p > 0 && text[p - 1] == '.') --p;

  double sign = 1;
  if (p < n && (text[p] == '+' || text[p] == '-')) {
    sign = text[p] == '-' ? -1 : 1;
    f.sign = true;
    ++p;
  }

  double acc = 0;
  double scale = 1;
  for (; p < n; ++p) {
    if (is_digit(static_cast<unsigned char>(text[p])))
      acc = acc * 10 + (text[p] - '0');
    else if (text[p] != ',')
      break;
  }
  if (p < n && text[p] == '.') {
    // Digits gather in one whole number and are divided once at the end: 12.34 is 1234 / 100.
    for (++p; p < n && is_digit(static_cast<unsigned char>(text[p])); ++p) {
      if (scale < 1e300) {  // further digits cannot change a double, and inf/inf would be no number
        acc = acc * 10 + (text[p] - '0');
        scale *= 10;
      }
    }
  }
  if (p < n && (text[p] == 'K' || text[p] == 'k')) {
    f.thousands = true;
    // The factor travels in the sign: "-2.5K" is -1000 * 25 / 10 = -2500.
    sign *= 1000;
    ++p;
  }

  // Only text inside the width counts as trailing. "12 3" gives 12 either way, but is invalid at
  // width 4 and valid at width 3, where the last digit lies outside.
  const size_t limit = static_cast<size_t>(std::max(width, 0));
  while (p < limit && p < n && text[p] == ' ') ++p;
  if (p < limit && p < n) {
    f.trailing_text = true;
    result.valid = false;
  }
  result.value = sign * acc / scale;
  return result;
}

FormattedNumber format_number_checked(const Console& con, double value, int width, uint8_t format_byte, uint8_t kind,
                                      NumberFlags flags) {
  FormattedNumber out;
  // The width is clamped because asterisks makes a string of that length. `flags` is a copy, so
  // the changes made by format do not reach the caller.
  out.text = format(con, value, std::max(width, 0), format_byte, kind, flags, out.overflow);
  return out;
}

std::string format_number(const Console& con, double value, int width, uint8_t format_byte, uint8_t kind,
                          NumberFlags flags) {
  return format_number_checked(con, value, width, format_byte, kind, flags).text;
}

}  // namespace console
