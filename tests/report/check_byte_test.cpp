#include "report/check_byte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string bytes;
  uint8_t stored;
};

// Each byte counts as signed, by its remainder on division by 8 (sign of the
// byte); the sum wraps at 256 and is stored modulo 255.
const Case kCases[] = {
    {"", 0},
    {std::string("\x07", 1), 7},
    {std::string("\x08", 1), 0},
    {std::string("\x0F\0", 2), 7},                    // a value and its NUL
    {std::string("\x80", 1), 0},                      // -128 % 8 = 0
    {std::string("\x81", 1), 249},                    // -127 % 8 = -7
    {std::string("\xFF", 1), 0},                      // -1 wraps to 255, stored as 0
    {std::string("\xFF\xFF", 2), 254},                // -2
    {std::string("\xF9\x07", 2), 0},                  // -7 + 7
    {std::string(37, '\x07'), (37 * 7) % 256 % 255},  // 259 wraps to 3
};

TEST(CheckByte, SumsSignedRemaindersAndStoresModulo255) {
  for (const Case& c : kCases)
    EXPECT_EQ(report::check_byte(report::check_sum(c.bytes)), c.stored) << testing::PrintToString(c.bytes);
}

}  // namespace
