/*
 * Drives the calculator with queued keys on a headless screen and checks the total it shows, the
 * text and cursor it leaves and the screen it puts back. Keys must be queued before the call,
 * because the calculator reads them itself until it returns. By then its window is gone, so the
 * backend copies the screen at each key read and the tests look into the last copy. A result of
 * true means that the total went into the text.
 */
#include "tools/calculator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "console/console.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "support/headless_console.h"

namespace {

// Keeps the screen as it stood when the last key was read.
class LastReadBackend : public platform::Headless {
 public:
  using Headless::Headless;
  uint16_t read_key() override {
    // The copy comes before the key is handed over, so it shows what the previous keys led to.
    // Each read overwrites it, which leaves the screen before the closing key.
    at_last_read = video_;
    return Headless::read_key();
  }
  std::string shown(int row, int col, int length) const {
    std::string s;
    for (int c = col; c < col + length; ++c) s += static_cast<char>(at_last_read.ch(row, c));
    return s;
  }
  platform::Video at_last_read;
};

class CalculatorTest : public ::testing::Test, protected test_support::HeadlessConsole<LastReadBackend> {
 protected:
  CalculatorTest() { test_support::set_test_zero_texts(block->settings()); }

  // Types the expression, Enter, then the closing key.
  bool run(const std::string& expression, uint16_t closing) {
    backend.push_text(expression);
    backend.push_key(key::Enter);
    backend.push_key(closing);
    return tools::calculator(con, text, cursor);
  }
  // The total as it stood when the closing key was read.
  std::string total_shown() const { return backend.shown(10, 25, tools::kTotalWidth); }

  LastReadBackend& backend = headless;
  std::string text;
  int cursor = 0;
};

struct TotalCase {
  const char* expression;
  const char* total;  // as shown in the 10 columns
};

class CalculatorTotalTest : public CalculatorTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(CalculatorTotalTest, EnterShowsTheTotalAndF3TakesIt) {
  const TotalCase& c = GetParam();
  ASSERT_TRUE(run(c.expression, key::F3));
  EXPECT_EQ(total_shown(), c.total) << c.expression;
  // The total is right-aligned with leading blanks, but the text gets it without them: "
  // 1.000" becomes "1.000" with the cursor at 5.
  const std::string shown(c.total);
  EXPECT_EQ(text, shown.substr(shown.find_first_not_of(' '))) << c.expression;
  EXPECT_EQ(cursor, static_cast<int>(text.size()));
}

// K counts as a thousand only in upper case, and the decimals of the operands are kept: 1.5K+2 is
// 1502.0. Division by zero, an open bracket or a small x gives 0. Twelve digits exceed the 10
// columns, so 123456789012 is shown in thousands with a K.
INSTANTIATE_TEST_SUITE_P(Totals, CalculatorTotalTest,
                         ::testing::Values(TotalCase{"((120+150)/2)X200", "     27000"},
                                           TotalCase{"1.5K+2", "    1502.0"}, TotalCase{"0.125*8", "     1.000"},
                                           TotalCase{"1,000+1", "      1001"}, TotalCase{"5k", "         5"},
                                           TotalCase{"10/0+5", "         0"}, TotalCase{"(1+2", "         0"},
                                           TotalCase{"((120+150)/2)x200", "         0"},
                                           TotalCase{"123456789012", "123456789K"},
                                           // Nine decimals would be a rounding code: capped at eight.
                                           TotalCase{"1.123456789+0", "1.12345679"}));

TEST_F(CalculatorTest, DrawsItsWindowAndHelpLinesAndPutsTheScreenBack) {
  const platform::Video before = video;
  text = "abc";
  cursor = 1;
  EXPECT_FALSE(run("2X3", key::Esc));
  EXPECT_EQ(backend.shown(7, 33, 14), "ORV CALCULATOR");
  EXPECT_EQ(backend.shown(9, 15, 5), "2X3__");
  EXPECT_EQ(backend.shown(10, 15, 20), "TOTAL =            6");
  EXPECT_EQ(backend.at_last_read.attr(10, 15), 0x11);
  // The total ends in column 34, so this is the cell of the 6; it has colour 8, the label colour
  // 1.
  EXPECT_EQ(backend.at_last_read.attr(10, 34), 0x18);
  EXPECT_EQ(backend.shown(14, 15, 12), "X : Multiply");
  EXPECT_EQ(backend.shown(14, 33, 26), "Example: ((120+150)/2)X200");
  EXPECT_EQ(backend.shown(17, 15, 51), "RETURN to TOTAL,  ESC return,  F3 return with value");
  // Esc leaves the field's text and cursor, and the screen as it was.
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(cursor, 1);
  EXPECT_EQ(video.cells, before.cells);
  EXPECT_EQ(con.depth, 0);
}

TEST_F(CalculatorTest, TheHelpExampleAsWrittenGivesItsValue) {
  ASSERT_TRUE(run("((120+150)/2)X200", key::F3));
  EXPECT_EQ(text, "27000");
}

struct PasteCase {
  const char* text;
  int cursor;
  const char* pasted;
  int cursor_after;
};

class CalculatorPasteTest : public CalculatorTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(CalculatorPasteTest, F3ReplacesFromTheStartOrInsertsAtTheCursor) {
  const PasteCase& c = GetParam();
  text = c.text;
  cursor = c.cursor;
  ASSERT_TRUE(run("20+5", key::F3));
  EXPECT_EQ(text, c.pasted);
  EXPECT_EQ(cursor, c.cursor_after);
}

// With the cursor at 0 the total replaces the whole text; further right it is inserted and the
// cursor moves past it: "ab" at 1 becomes "a25b" with the cursor at 3.
INSTANTIATE_TEST_SUITE_P(Paste, CalculatorPasteTest,
                         ::testing::Values(PasteCase{"1200 sf", 0, "25", 2}, PasteCase{"Rent ", 5, "Rent 25", 7},
                                           PasteCase{"ab", 1, "a25b", 3}, PasteCase{"", 0, "25", 2}));

// Thirteen nines do not fit even in thousands: ten digits and the K need 11 columns.
TEST_F(CalculatorTest, F3OnATotalInAsterisksBeepsAndChangesNothing) {
  text = "old";
  cursor = 3;
  const int beeps = backend.beeps();
  EXPECT_FALSE(run("9999999999999", key::F3));
  EXPECT_EQ(total_shown(), "**********");
  EXPECT_EQ(text, "old");
  EXPECT_EQ(cursor, 3);
  EXPECT_EQ(backend.beeps(), beeps + 1);
}

TEST_F(CalculatorTest, OtherKeysThatEndTheLineRecomputeAndGoOn) {
  backend.push_text("7+1");
  // Tab totals 7+1 but keeps the line open for editing. Backspace then takes the 1 away, the 2
  // makes it 7+2, PgDn totals again and F3 takes the 9.
  backend.push_keys({key::Tab, key::Backspace, '2', key::PgDn, key::F3});
  ASSERT_TRUE(tools::calculator(con, text, cursor));
  EXPECT_EQ(text, "9");
}

}  // namespace
