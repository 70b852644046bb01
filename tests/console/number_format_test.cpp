/*
 * Checks how numbers are read from typed text and fitted into fields of fixed width.
 * parse_number() returns a value with flags for a typed sign, a "K" and trailing text; the format
 * functions take these flags as an argument and show the number the way it was typed. When a
 * number is too wide, precision is given up step by step before the field is filled with stars.
 */
#include "console/number_format.h"

#include <cmath>

#include "console_fixture.h"

using namespace console;

using NumberFormat = ConsoleTest;

namespace {
// The decimals code sits in the upper four bits of the format byte. Codes 0 and 2 ask for that
// many decimals; 9 rounds to tens and 11 to thousands, as the table shows.
constexpr uint8_t D(int decimals_code) { return static_cast<uint8_t>(decimals_code << 4); }
// The zero style sits in the upper four bits of the kind byte and picks one of the four zero texts
// set by the fixture.
constexpr uint8_t S(int zero_style) { return static_cast<uint8_t>(zero_style << 4); }
}  // namespace

TEST_F(NumberFormat, Table) {
  struct Case {
    const char* typed;  // parsed first to set the flags, or nullptr
    double value;
    int width;
    uint8_t format, kind;
    const char* shown;
    bool overflow;
  };
  const Case cases[] = {
      {nullptr, 1234.5, 8, D(2), 0, " 1234.50", false},
      {nullptr, 123456.789, 8, D(2), 0, "123456.8", false},  // one decimal dropped
      {nullptr, 1234567.8, 8, D(2), 0, " 1234568", false},   // no decimals
      {nullptr, 123456789, 8, D(2), 0, " 123457K", false},   // thousands
      {nullptr, 123456789, 3, D(2), 0, "***", true},
      {nullptr, -1234.56, 6, D(2), 0, " -1235", false},
      {nullptr, -123456789, 8, D(0), 0, "-123457K", false},
      {nullptr, 123456, 8, D(11), 0, "  123000", false},  // rounded to thousands
      {nullptr, 1234, 8, D(9), 0, "    1230", false},     // to tens
      {"150K", 0, 8, D(11), 0, "    150K", false},
      {"+12", 0, 8, D(0), 0, "     +12", false},
      {"-12", 0, 8, D(0), 0, "     -12", false},
      {"+150k", 0, 8, D(0), 0, "   +150K", false},
      {"+999", 0, 3, D(0), 0, "999", false},  // the plus sign gives way
      {"-999", 0, 3, D(0), 0, "***", true},   // the minus sign never does
      {"-99", 0, 2, D(0), 0, "**", true},
      {"12 ab", 0, 8, D(0), 0, "12", false},  // trailing text: no padding
      {nullptr, 0, 8, D(0), S(0), "       0", false},
      {nullptr, 0, 8, D(2), S(0), "    0.00", false},
      {nullptr, -0.0, 8, D(2), S(0), "    0.00", false},
      {nullptr, 0, 8, D(2), S(1), "     N/A", false},
      {nullptr, 0, 8, D(2), S(2), "", false},
      {nullptr, 0, 6, D(0), S(3), "    --", false},  // leading blanks of the zero text dropped
      {nullptr, 0, 2, D(0), S(1), "**", true},
      {nullptr, NAN, 8, D(2), 0, "********", true},
      {nullptr, INFINITY, 4, D(0), 0, "****", true},
  };
  for (const Case& c : cases) {
    // A case without typed text starts with no flags, so its value is shown plain: 123456 to
    // thousands is 123000, while a typed "150K" keeps its K.
    ParsedNumber typed{c.value, {}, true};
    // For typed cases the parsed value replaces the one in the table, which is just a filler
    // there.
    if (c.typed) typed = parse_number(c.typed, c.width);
    const std::string label = c.typed ? c.typed : std::to_string(c.value);
    const FormattedNumber shown = format_number_checked(con, typed.value, c.width, c.format, c.kind, typed.flags);
    EXPECT_EQ(shown.text, c.shown) << label << " width " << c.width;
    EXPECT_EQ(shown.overflow, c.overflow) << label;
  }
}

TEST_F(NumberFormat, ParseFlags) {
  // valid is stricter than value: "12,000" and "$40" still give 12000 and 40 but are not valid.
  // Text beyond the width sets no trailing flag, yet "12 ab" in width 3 is not valid either.
  struct Case {
    const char* text;
    int width;
    double value;
    bool sign, thousands, trailing, valid;
  };
  const Case cases[] = {
      {".5", 8, 0.5, false, false, false, true},        {"12 abc", 8, 12, false, false, true, false},
      {"12 ab", 3, 12, false, false, false, false},  // the letters lie beyond the width
      {"12,000", 8, 12000, false, false, false, false}, {"", 8, 0, false, false, false, true},
      {"  -3.25", 8, -3.25, true, false, false, true},  {"2.5k  ", 8, 2500, false, true, false, true},
      {"+1K", 8, 1000, true, true, false, true},        {"$40", 8, 40, false, false, false, false},
  };
  for (const Case& c : cases) {
    const ParsedNumber parsed = parse_number(c.text, c.width);
    EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
    EXPECT_EQ(parsed.flags.sign, c.sign) << c.text;
    EXPECT_EQ(parsed.flags.thousands, c.thousands) << c.text;
    EXPECT_EQ(parsed.flags.trailing_text, c.trailing) << c.text;
    EXPECT_EQ(parsed.valid, c.valid) << c.text;
  }
}

// A format takes only the flags it is given: two fields formatted one after
// the other cannot pass a sign or a "K" between them.
TEST_F(NumberFormat, FlagsGoOnlyWhereTheyAreGiven) {
  const ParsedNumber typed = parse_number("+5K", 7);
  EXPECT_EQ(format_number(con, typed.value, 7, D(0), 0, typed.flags), "    +5K");
  EXPECT_EQ(format_number(con, 2500, 7, D(0), 0), "   2500");
  // The third flag is the one for trailing text, and it turns the padding off.
  EXPECT_EQ(format_number(con, 2500, 7, D(0), 0, NumberFlags{false, false, true}), "2500");
}

TEST_F(NumberFormat, EndlessDigitsStayANumber) {
  // Collecting all 400 digits in one double would pass its limit of about 1.8e308 and end as
  // infinity. The width of 500 makes sure that they are all read.
  const double v = parse_number("1." + std::string(400, '3'), 500).value;
  EXPECT_NEAR(v, 4.0 / 3.0, 1e-12);
}
