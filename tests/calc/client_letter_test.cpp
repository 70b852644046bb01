/*
 * Follows the client's name and address from the letter screen Q-1 to the lender fields on A-1.
 * The name is carried when its field is left, but the three address lines are joined and carried
 * only when the cursor goes outside them. The tests call enter before typing and leave after it,
 * because the joined address as it stood on entry is what later tells a carried lender address
 * from one typed by hand.
 */
#include <string>

#include "calc/checks.h"
#include "calc/dispatch.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

// Each line is trimmed first. The second joins with a comma unless the first already ends in one,
// and is skipped when blank; the third follows after a blank.
struct JoinCase {
  const char* first;
  const char* second;
  const char* third;
  const char* joined;
};

class JoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, JoinsTheThreeLines) {
  const JoinCase& c = GetParam();
  EXPECT_EQ(calc::joined_address(c.first, c.second, c.third), c.joined);
}

INSTANTIATE_TEST_SUITE_P(Lines, JoinTest,
                         ::testing::Values(JoinCase{"12 Main St", "", "Springfield IL", "12 Main St Springfield IL"},
                                           JoinCase{"  12 Main St  ", " Suite 5 ", " Springfield IL ",
                                                    "12 Main St, Suite 5 Springfield IL"},
                                           JoinCase{"12 Main St,", "Suite 5", "X", "12 Main St, Suite 5 X"},
                                           JoinCase{"12 Main St", "   ", "X", "12 Main St X"}));

class ClientLetterTest : public CalcTest {
 protected:
  ClientLetterTest() {
    // Asking is the mode that makes a mistake visible: a lender address wrongly taken for typed
    // text brings up a question.
    set_byte(platform::setting_at::carry_forward_mode, 1);  // ask
    enter_screen(form::screen_at('Q', 1));
  }
  // The cursor comes into Q-1 field `index` from field `from`.
  void enter(int from, int index) {
    ctx.pos.field = from;
    // The entry handler must still see the field the cursor comes from, so the position moves only
    // after it has run. The copy is taken last, before the test types anything.
    calc::run_field_entry(ctx, index, key::Enter);
    ctx.pos.field = index;
    ctx.pre_edit_copy = field_text(ctx, calc::field_here(ctx, index));
  }
  // Leaves field `index` (whose copy was taken on entry) towards `proposed`.
  int leave(int index, int proposed) {
    ctx.pos.field = index;
    return calc::run_after_field(ctx, proposed, key::Enter);
  }
  void type(const char* id, const char* text) { put(id, text); }
};

TEST_F(ClientLetterTest, TheClientNameGoesToTheLender) {
  enter(1, 2);
  type("Q-1-3", "  First Bank  ");
  leave(2, 3);
  EXPECT_EQ(get("A-1-21"), "First Bank");
}

TEST_F(ClientLetterTest, TheAddressIsCarriedWhenTheCursorLeavesItsLines) {
  enter(2, 3);
  type("Q-1-4", "12 Main St");
  // Indexes 3 to 5 are the address lines, so going from 3 to 4 stays inside and carries nothing
  // yet.
  leave(3, 4);
  EXPECT_EQ(get("A-1-22"), "") << "nothing while inside the lines";
  enter(3, 4);
  leave(4, 5);
  enter(4, 5);
  type("Q-1-6", "Springfield IL");
  leave(5, 6);
  EXPECT_EQ(get("A-1-22"), "12 Main St Springfield IL");
  EXPECT_EQ(backend.keys_left(), 0u);
}

TEST_F(ClientLetterTest, ACarriedAddressFollowsTheClientSilently) {
  put("Q-1-4", "12 Main St");
  put("Q-1-6", "Springfield IL");
  put("A-1-22", "12 Main St Springfield IL");
  enter(2, 3);
  type("Q-1-4", "14 Main St");
  // The lender still holds the address joined on entry, so the new one replaces it although the
  // mode is to ask.
  leave(3, 6);
  EXPECT_EQ(get("A-1-22"), "14 Main St Springfield IL");
  EXPECT_FALSE(backend.first_read) << "no question";
}

TEST_F(ClientLetterTest, ALenderAddressTypedByHandIsAskedAbout) {
  put("Q-1-4", "12 Main St");
  put("A-1-22", "PO Box 9");
  enter(2, 3);
  type("Q-1-4", "14 Main St");
  // PO Box 9 doesn't match the old client address, so the question comes up, and N keeps it. The
  // used-up key proves that it was asked.
  backend.push_key('N');
  leave(3, 6);
  EXPECT_EQ(get("A-1-22"), "PO Box 9");
  EXPECT_EQ(backend.keys_left(), 0u);
}

// Entering the lines, leaving them unchanged, then typing a lender address
// by hand: the next change of the client address must ask, not overwrite.
TEST_F(ClientLetterTest, FlagsOfAnUnchangedVisitDoNotOutliveIt) {
  put("Q-1-4", "12 Main St");
  put("A-1-22", "12 Main St");
  enter(2, 3);
  // Nothing changed, so nothing is carried, but the visit must still end here: its finding that
  // the lender address was a carried copy is out of date once A-1 is edited.
  leave(3, 6);                // unchanged
  put("A-1-22", "PO Box 9");  // typed on A-1 meanwhile
  enter(2, 3);
  type("Q-1-4", "14 Main St");
  backend.push_key('N');
  leave(3, 6);
  EXPECT_EQ(get("A-1-22"), "PO Box 9");
  EXPECT_EQ(backend.keys_left(), 0u) << "the question was asked";
}

TEST_F(ClientLetterTest, ComingBackFromAnotherScreenStartsAfresh) {
  put("Q-1-4", "12 Main St");
  put("A-1-22", "12 Main St");
  enter(2, 3);  // then F1 away: no after-field pass
  put("A-1-22", "PO Box 9");
  // A start of -1 means the cursor comes from no field of this screen. The entry has to compare
  // the lender address afresh, since the earlier visit was never closed by leave; with the old
  // finding, PO Box 9 would be overwritten without a question.
  enter(-1, 3);
  type("Q-1-4", "14 Main St");
  backend.push_key('N');
  leave(3, 6);
  EXPECT_EQ(get("A-1-22"), "PO Box 9");
  EXPECT_EQ(backend.keys_left(), 0u);
}

}  // namespace
