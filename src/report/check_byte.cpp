/*
 * Chains check_step over the bytes; passing the result back in continues the sum.
 */
#include "report/check_byte.h"

namespace report {

uint8_t check_sum(std::string_view bytes, uint8_t sum) {
  for (char c : bytes) sum = check_step(sum, static_cast<uint8_t>(c));
  return sum;
}

}  // namespace report
