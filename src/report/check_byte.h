#pragma once
// The report's check byte: a running sum over the field area that guards the
// saved screen position.
#include <cstdint>
#include <string_view>

namespace report {

// Adds one field-area byte: taken as signed, its remainder by 8 (sign of the
// byte, -7..7) is added and the sum wraps at 256.
constexpr uint8_t check_step(uint8_t sum, uint8_t byte) {
  int value = static_cast<int8_t>(byte);
  return static_cast<uint8_t>(sum + value % 8);
}

// The byte stored in the header for a running sum.
constexpr uint8_t check_byte(uint8_t sum) { return static_cast<uint8_t>(sum % 255); }

// Sum over a run of bytes, continuing from `sum`.
uint8_t check_sum(std::string_view bytes, uint8_t sum = 0);

}  // namespace report
