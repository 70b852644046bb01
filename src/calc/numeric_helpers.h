#pragma once
// Rounding to a step and picking numbers out of a text.
#include <span>
#include <string_view>

#include "calc/calc_context.h"

namespace calc {

// The nearest multiple of step, halves away from zero. A step of 0 leaves the
// value as it is.
double nearest_step(double value, double step);

// Sets out to 0, then reads each run of digits and periods with parse_number
// into the next slot; only plain numbers count. Returns how many counted
// (at most out.size()). A run of periods alone is no candidate.
int parse_numbers(std::span<double> out, std::string_view text);

}  // namespace calc
