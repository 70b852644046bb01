/*
 * Reads the texts of a sale as amounts, counts and dates, and derives from them the values that
 * searches compare. The parsers share one pattern: trim, consume characters from the left, and
 * refuse the text unless its end is reached. fill_search_values applies them to a whole record and
 * must run again whenever the texts change.
 */
#include "comps/sale_record.h"

#include <cstdio>

#include "console/text_utils.h"

namespace comps {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Digits with thousands commas, then an optional fraction; the whole part.
std::optional<int64_t> whole_number(std::string_view t) {
  // Commas are skipped wherever they stand among the digits, without a check of the groups of
  // three.
  int64_t v = 0;
  size_t i = 0, digits = 0;
  for (; i < t.size() && (digit(t[i]) || t[i] == ','); ++i) {
    if (t[i] == ',') continue;
    // Leaves room for the next step: v * 10 + 9 still fits below this bound, and a longer number
    // is refused, not wrapped.
    if (v > (INT64_MAX - 9) / 10) return std::nullopt;
    v = v * 10 + (t[i] - '0');
    ++digits;
  }
  // Fraction digits are checked but dropped without rounding: "240,000.75" gives 240000 and ".5"
  // gives 0.
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && digit(t[i]); ++i) ++digits;
  }
  if (digits == 0 || i != t.size()) return std::nullopt;
  return v;
}

// The table allows February 29 days and the last line takes the 29th back outside leap years, so
// 2000 has it and 1900 does not. The month is tested before it indexes the table.
bool valid_day(int y, int m, int d) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1800 || y > 2200 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1]) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m != 2 || d <= 28 || leap;
}

// Up to `most` digits at i; -1 when there are none.
int number_at(std::string_view t, size_t& i, size_t most) {
  // Moves i past the digits it takes; callers compare i before and after to learn how many there
  // were.
  int v = 0;
  size_t n = 0;
  for (; i < t.size() && n < most && digit(t[i]); ++i, ++n) v = v * 10 + (t[i] - '0');
  return n == 0 ? -1 : v;
}

}  // namespace

std::string_view trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

std::optional<int64_t> parse_money(std::string_view text) {
  std::string_view t = trimmed(text);
  // Trimmed a second time so that "$ 500" reads like "$500".
  if (!t.empty() && t.front() == '$') t = trimmed(t.substr(1));
  return whole_number(t);
}

std::optional<int64_t> parse_whole(std::string_view text) { return whole_number(trimmed(text)); }

std::string parse_sale_date(std::string_view text) {
  std::string_view t = trimmed(text);
  size_t i = 0;
  int y = 0, m = 0, d = 0;
  const int first = number_at(t, i, 4);
  if (first < 0 || i >= t.size()) return {};
  // The first separator and the digits before it pick the form: four and a dash start with the
  // year, one or two and a slash with the month.
  if (i == 4 && t[i] == '-') {  // 2024-06-14
    y = first;
    ++i;
    m = number_at(t, i, 2);
    if (i >= t.size() || t[i] != '-') return {};
    ++i;
    d = number_at(t, i, 2);
  } else if (i <= 2 && t[i] == '/') {  // 6/14/2024, 06/14/24, 6/2024
    ++i;
    const size_t at = i;
    const int second = number_at(t, i, 4);
    // Four digits that end the text are a year, so "6/2024" becomes 2024-06-01; otherwise a second
    // slash must follow.
    if (i == t.size() && i - at == 4) {
      m = first, d = 1, y = second;
    } else {
      if (i >= t.size() || t[i] != '/' || i - at > 2) return {};
      ++i;
      const size_t year_at = i;
      m = first, d = second, y = number_at(t, i, 4);
      // Two-digit years turn at 70: 69 is 2069 and 70 is 1970. One or three digits are refused.
      if (i - year_at == 2)
        y += y < 70 ? 2000 : 1900;
      else if (i - year_at != 4)
        return {};
    }
  } else {
    return {};
  }
  // Also catches a missing month or day, which number_at gives as -1.
  if (i != t.size() || !valid_day(y, m, d)) return {};
  char buf[16];
  // Zero padding makes the order of the texts the order of the days.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

std::string grid_date(std::string_view day) {
  if (day.size() != 10) return std::string(day);
  return std::string(day.substr(5, 2)) + "/" + std::string(day.substr(8, 2)) + "/" + std::string(day.substr(0, 4));
}

void fill_search_values(SaleRecord& r) {
  r.price_value = parse_money(r.price);
  r.sale_day = parse_sale_date(r.sale_date);
  // Stays null until a line has a readable count, so "unknown" differs from 0. Lines of "4", "",
  // "x" and "2" total 6.
  std::optional<int64_t> units;
  for (const UnitLine& line : r.unit_lines)
    if (auto n = parse_whole(line.units)) units = units.value_or(0) + *n;
  r.units_total = units;
  r.gba_value = parse_whole(r.gba);
}

std::string city_state_zip(const SaleRecord& r) {
  std::string line = r.city;
  if (!r.state.empty()) line += (line.empty() ? "" : ", ") + r.state;
  if (!r.zip.empty()) line += (line.empty() ? "" : " ") + r.zip;
  return line;
}

// Other fields do not count: a column with only a year built is still empty.
bool is_empty_sale(const SaleRecord& r) {
  auto blank = [](const std::string& t) { return console::skip_blanks(t).empty(); };
  return blank(r.address) && blank(r.price) && blank(r.sale_date);
}

}  // namespace comps
