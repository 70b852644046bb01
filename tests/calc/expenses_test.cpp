// The expense analysis of M-1: group sums carried to each group's "Actual",
// the totals, the taxes from A-1 and the item label marks.
#include "calc/expenses.h"

#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

using ExpensesTest = CalcTest;

TEST_F(ExpensesTest, GroupSumsAndTotals) {
  struct Case {
    const char* id;
    const char* amount;
    const char* group_id;
    const char* group_sum;
  };
  const Case cases[] = {
      {"M-1-2", "100", "M-1-9", "100"},   {"M-1-4", "50", "M-1-9", "150"},    {"M-1-8", "25", "M-1-9", "175"},
      {"M-1-13", "400", "M-1-14", "400"}, {"M-1-17", "300", "M-1-19", "300"}, {"M-1-18", "200", "M-1-19", "500"},
      {"M-1-22", "10", "M-1-25", "10"},   {"M-1-24", "5", "M-1-25", "15"},    {"M-1-4", "", "M-1-9", "125"},
  };
  // The amounts stay on the form from one case to the next, so the sums run on and the order of
  // cases matters. Emptying M-1-4 at the end takes its 50 off again: 175 - 50 = 125.
  for (const Case& c : cases) {
    type_into(c.id, c.amount);
    EXPECT_EQ(shown(c.group_id), c.group_sum) << c.id;
  }
  type_into("M-1-29", "60");           // "Other:" actual
  EXPECT_EQ(shown("M-1-32"), "1100");  // 125 + 400 + 500 + 15 + 60
  // The second column has its own total: 90 + 10 = 100 in M-1-33, apart from M-1-32.
  type_into("M-1-10", "90");
  type_into("M-1-30", "10");
  EXPECT_EQ(shown("M-1-33"), "100");
}

TEST_F(ExpensesTest, TheTaxesComeFromA1AndJoinTheirGroup) {
  type_into("M-1-13", "400");
  type_into("A-1-18", "3000");
  EXPECT_EQ(shown("M-1-12"), "3000");
  EXPECT_EQ(shown("M-1-14"), "3400");
  EXPECT_EQ(shown("M-1-32"), "3400");
  // A changed tax replaces the carried one instead of adding to it: 400 + 3500 = 3900.
  type_into("A-1-18", "3500");
  EXPECT_EQ(shown("M-1-14"), "3900");
}

TEST_F(ExpensesTest, AGroupTotalTypedByHandIsKeptOrAskedAbout) {
  type_into("M-1-2", "100");
  type_into("M-1-9", "120");  // the user's own figure
  type_into("M-1-4", "50");   // carry-forward mode 0: kept
  EXPECT_EQ(shown("M-1-9"), "120");
  set_byte(platform::setting_at::carry_forward_mode, 1);
  // The answer must be queued before the typing that raises the question. With "y" the typed 120
  // gives way to the full sum, 100 + 50 + 10 = 160, including the 50 entered while the figure was
  // being kept.
  backend.push_text("y");
  type_into("M-1-6", "10");
  EXPECT_EQ(shown("M-1-9"), "160");
}

TEST_F(ExpensesTest, ComingToALineMarksItsItemLabels) {
  enter_screen(form::first_screen_of('M'), 7);
  // Field numbers count from 0, so 8 is M-1-9 and 13 below is M-1-14. Moving on must both mark the
  // new group's labels and put the old group's back to attribute 4.
  calc::run_field_entry(ctx, 8, key::Enter);  // to the utilities' "Actual"
  const form::FieldRecord* heat = form.field(*form::find_field("M-1-1"));
  EXPECT_EQ(backend.attr_at(heat->label_row, heat->label_col), attr(5));
  enter_screen(form::first_screen_of('M'), 10);
  calc::run_field_entry(ctx, 13, key::Enter);  // on to taxes and insurance
  const form::FieldRecord* taxes = form.field(*form::find_field("M-1-12"));
  EXPECT_EQ(backend.attr_at(heat->label_row, heat->label_col), attr(4));
  EXPECT_EQ(backend.attr_at(taxes->label_row, taxes->label_col), attr(5));
}

}  // namespace
