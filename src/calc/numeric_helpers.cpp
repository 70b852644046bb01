/*
 * Rounds numbers, writes them briefly and reads them out of free text, with each function working
 * from its arguments alone.
 */
#include "calc/numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "console/number_format.h"

namespace calc {

double nearest_step(double value, double step) {
  if (step == 0) return value;  // no multiple to round to
  // The sign is set aside so that halves move away from zero: -7.5 with step 5 gives 1.5 steps,
  // then 2, then -10.
  const bool negative = value < 0;
  double whole = 0;
  const double fraction = std::modf(std::fabs(value) / step, &whole);
  if (fraction >= 0.5) whole += 1;
  const double result = whole * step;
  return negative ? -result : result;
}

std::string shortest_decimals(double value) {
  char text[64];
  for (int decimals = 0; decimals < 2; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // Reading the text back shows whether a digit was lost: 1.5 fails as "2" and passes as "1.5".
    if (std::strtod(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

int parse_numbers(std::span<double> out, std::string_view text) {
  std::fill(out.begin(), out.end(), 0.0);
  text = text.substr(0, text.find('\0'));
  const size_t count = out.size();
  size_t found = 0;
  // Signs and commas end a run, so "1,200" is read as 1 and 200.
  auto in_run = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
  size_t i = 0;
  while (found < count && i < text.size()) {
    if (!in_run(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && in_run(text[end])) ++end;
    const std::string_view run = text.substr(i, end - i);
    i = end;
    // Periods alone ("Tot." in "5 rms. 2 br.") hold no number.
    if (run.find_first_of("0123456789") == std::string_view::npos) continue;
    const console::ParsedNumber parsed = console::parse_number(run, static_cast<int>(run.size()));
    out[found] = parsed.value;
    // An invalid run does not advance the slot, so the next run overwrites it.
    if (parsed.valid) ++found;
  }
  return static_cast<int>(found);
}

}  // namespace calc
