/*
 * Drives the invoice sums of P-1 through calc::run_after_field, the call that follows leaving a
 * field. Each test stores its texts with put, enters the screen at a field index, sets
 * ctx.pre_edit_copy to the text the field held before, and then reads the results back. The sums
 * run when that copy differs from the field's present text, so the copy has to be set before the
 * call.
 */
#include <string>
#include <utility>
#include <vector>

#include "calc/dispatch.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

struct Case {
  // An id's last number is one more than its field index: P-1-10 is left as index 9.
  std::vector<std::pair<const char*, const char*>> values;
  int left;  // field index left on P-1
  const char* total;
  const char* tax;
  const char* due;
};

class InvoiceTest : public CalcTest, public ::testing::WithParamInterface<Case> {};

TEST_P(InvoiceTest, TotalTaxAndAmountDue) {
  const Case& c = GetParam();
  for (auto [id, text] : c.values) put(id, text);
  enter_screen(form::screen_at('P', 1), c.left);
  ctx.pre_edit_copy = "\x01";  // the field changed
  calc::run_after_field(ctx, c.left + 1, key::Enter);
  EXPECT_EQ(get("P-1-17"), c.total);
  EXPECT_EQ(get("P-1-19"), c.tax);
  EXPECT_EQ(get("P-1-21"), c.due);
}

// Amounts add up to the total, the rate applies to that total, and the payment comes off at the
// end: 300 + 50 = 350, 5 % is 17.50, and 350 + 17.50 - 100 = 267.50. A K multiplies by a thousand,
// so 300 + 1.5K is 1800. Computed results are right-aligned in ten places, while texts that are
// not recomputed, such as "200", stay as they were put.
INSTANTIATE_TEST_SUITE_P(
    Lines, InvoiceTest,
    ::testing::Values(
        // 300 and 50, tax 5 %, paid 100.
        Case{{{"P-1-8", "300"}, {"P-1-10", "50"}, {"P-1-18", "5"}, {"P-1-20", "100"}},
             9,
             "    350.00",
             "     17.50",
             "    267.50"},
        Case{{{"P-1-8", "300"}, {"P-1-16", "1.5K"}, {"P-1-18", "7.25"}}, 15, "   1800.00", "    130.50", "   1930.50"},
        // The rate changed: tax and amount due follow, the total is left.
        Case{{{"P-1-17", "200"}, {"P-1-18", "10"}}, 17, "200", "     20.00", "    220.00"},
        // Amount paid.
        Case{{{"P-1-17", "100"}, {"P-1-19", "5"}, {"P-1-20", "120"}}, 19, "100", "5", "    -15.00"},
        // Text counts as 0.
        Case{{{"P-1-8", "lots"}, {"P-1-10", "40"}}, 9, "     40.00", "      0.00", "     40.00"}));

TEST_F(CalcTest, AnUnchangedAmountRecomputesNothing) {
  put("P-1-8", "300");
  enter_screen(form::screen_at('P', 1), 7);
  ctx.pre_edit_copy = "300";
  calc::run_after_field(ctx, 8, key::Enter);
  EXPECT_EQ(get("P-1-17"), "");
  EXPECT_FALSE(was_painted("P-1-17"));
}

TEST_F(CalcTest, InvoiceResultsAreRepainted) {
  put("P-1-8", "300");
  enter_screen(form::screen_at('P', 1), 7);
  // Empty before and "300" now is a change, so all three results are computed and painted.
  ctx.pre_edit_copy = "";
  calc::run_after_field(ctx, 8, key::Enter);
  EXPECT_TRUE(was_painted("P-1-17"));
  EXPECT_TRUE(was_painted("P-1-19"));
  EXPECT_TRUE(was_painted("P-1-21"));
}

}  // namespace
