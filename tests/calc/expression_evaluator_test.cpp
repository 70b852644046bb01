/*
 * Evaluates arithmetic typed as text and checks the value together with how many numbers and
 * separators were scanned. Each row of the table is one parameterized test. A faulty expression
 * gives 0 but keeps the counts reached so far, so a caller cannot tell an error from a real zero
 * by the value alone.
 */
#include "calc/expression_evaluator.h"

#include <string>

#include "calc_fixture.h"

namespace {

struct Case {
  std::string text;
  double value;
  int numbers;
  int separators;
};

// GoogleTest finds this by overload and shows the expression in its output instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class EvaluateTest : public CalcTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EvaluateTest, GivesTheValueAndTheCountsOfItsLastScan) {
  const Case& c = GetParam();
  const calc::Evaluation e = calc::evaluate(c.text);
  EXPECT_DOUBLE_EQ(e.value, c.value) << c.text;
  EXPECT_EQ(e.numbers, c.numbers) << c.text;
  EXPECT_EQ(e.separators, c.separators) << c.text;
}

// Wraps the text in the given number of bracket pairs to probe the stack limit: 17 levels around 7
// still give 7, 18 give 0.
std::string nested(int depth, std::string_view inner) {
  return std::string(static_cast<size_t>(depth), '(') + std::string(inner) +
         std::string(static_cast<size_t>(depth), ')');
}

// Case matters: capital X multiplies and counts as a separator, while "60 x 120" gives 0. Likewise
// "1.5K+2" is 1500 + 2, but "5k" stays 5. Equal operators group from the left, so 8/4/2 is 1 and
// 2-3-4 is -5.
INSTANTIATE_TEST_SUITE_P(
    Expressions, EvaluateTest,
    ::testing::Values(
        Case{"((120+150)/2)X200", 27000, 4, 1}, Case{"((120+150)/2)x200", 0, 4, 0}, Case{"60X120", 7200, 2, 1},
        Case{"60 x 120", 0, 2, 0}, Case{"60 ft X 120 ft", 7200, 2, 1}, Case{"1.5K+2", 1502, 2, 0}, Case{"5k", 5, 1, 0},
        Case{"1,000+1", 1001, 2, 0}, Case{"0.125*8", 1, 2, 0}, Case{"8/4/2", 1, 3, 0}, Case{"2-3-4", -5, 3, 0},
        Case{"2+3*4", 14, 3, 0}, Case{"2*3+4", 10, 3, 0}, Case{"(2+3)*4", 20, 3, 0}, Case{"10-2X3", 4, 3, 1},
        // Errors, divisions by zero: 0, the tokens up to the fault counted.
        Case{"10/0", 0, 2, 0}, Case{"10/0+5", 0, 2, 0}, Case{"(1+2", 0, 2, 0}, Case{"1+2)", 0, 2, 0}, Case{"", 0, 0, 0},
        Case{"1+", 0, 1, 0}, Case{"2(3)", 0, 1, 0}, Case{"(2)3", 0, 2, 0}, Case{"1.2.3", 0, 2, 0}, Case{".", 0, 0, 0},
        Case{"5+.", 0, 1, 0}, Case{".5+1", 1.5, 2, 0}, Case{"60X120X", 0, 2, 2}, Case{"()", 0, 0, 0},
        // Unary minus only before a number or "(".
        Case{"+5", 0, 0, 0}, Case{"-(-5)", 5, 1, 0}, Case{"2--3", 5, 2, 0}, Case{"--5", 0, 0, 0}, Case{"-5", -5, 1, 0},
        Case{"2*-3", -6, 2, 0}, Case{"-2X-3", 6, 2, 1}, Case{"1-(-2-3)", 6, 3, 0},
        // The 20-entry stack.
        Case{nested(17, "7"), 7, 1, 0}, Case{nested(18, "7"), 0, 1, 0}, Case{"1+(2+(3+(4+(5+(6+7)))))", 28, 7, 0},
        Case{"1+(2+(3+(4+(5+(6+(7+8))))))", 0, 7, 0}));

// Decimals are counted as typed, not in the result: "0.125*8" has 3 although its value is 1.
TEST_F(CalcTest, ExpressionDecimalsAreTheMostOfAnyNumber) {
  EXPECT_EQ(calc::expression_decimals("1.5K+2"), 1);
  EXPECT_EQ(calc::expression_decimals("0.125*8"), 3);
  EXPECT_EQ(calc::expression_decimals("((120+150)/2)X200"), 0);
  EXPECT_EQ(calc::expression_decimals("1.2.345"), 3);  // the second "." starts .345
  EXPECT_EQ(calc::expression_decimals("1.123456789+0"), 9);
}

}  // namespace
