#pragma once
// Rounding to a step, short number texts, and picking numbers out of a text.
#include <span>
#include <string>
#include <string_view>

#include "calc/calc_context.h"

namespace calc {

// The nearest multiple of step, halves away from zero. A step of 0 leaves the
// value as it is.
double nearest_step(double value, double step);

// The value with the fewest decimals (0, 1 or 2) that give it back exactly,
// else 2; no padding ("2", "1.5", "0.33").
std::string shortest_decimals(double value);

// Sets out to 0, then reads each run of digits and periods with parse_number
// into the next slot; only plain numbers count. Returns how many counted
// (at most out.size()). A run of periods alone is no candidate.
int parse_numbers(std::span<double> out, std::string_view text);

}  // namespace calc
