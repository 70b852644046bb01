/*
 * Runs the checks made when a field is left and when a screen is displayed: the land use total,
 * the low, high and predominant ranges, the marks on rating labels and the notes on B-3.
 * ChecksTest::leave enters a screen at a field, sets the text held before and returns the index
 * where the cursor goes next. The values must be put before that call, as the checks read them
 * during it. Results show in the stored values, the cursor index, the screen cells with their
 * colours, and the beep count.
 */
#include <string>
#include <utility>
#include <vector>

#include "calc/checks.h"
#include "calc/dispatch.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

constexpr int Enter = key::Enter, Tab = key::Tab, ShiftTab = key::ShiftTab, Up = key::Up;

class ChecksTest : public CalcTest {
 protected:
  // Returns exactly n cells, blanks included, so a cleared message compares equal to a string of n
  // spaces.
  std::string screen_text(int row, int col, size_t n) const { return backend.text_at(row, col, static_cast<int>(n)); }
  // Leaves field `index` of the screen after its text went from `before` to
  // what the values hold.
  int leave(const char* screen, int index, int proposed, int key, std::string before = "\x01") {
    // The screen is named as in "B-2": character 0 is the letter and character 2 a single digit.
    enter_screen(form::screen_at(screen[0], screen[2] - '0'), index);
    ctx.pre_edit_copy = before;
    return calc::run_after_field(ctx, proposed, key);
  }
};

struct LandUseCase {
  // At most seven entries belong here: B-1-7 to B-1-13 are the percents, at field indices 6 to 12.
  std::vector<const char*> percents;  // B-1-7 onwards
  int left;                           // field index left
  int proposed;
  int key;
  const char* total;  // B-1-53
  // Index returned for the cursor. It equals `proposed` unless a check steers elsewhere.
  int next;
  bool over_message;
  int beeps;
};

class LandUseTest : public ChecksTest, public ::testing::WithParamInterface<LandUseCase> {};

TEST_P(LandUseTest, TotalsTheLinesAndSteersTheCursor) {
  const LandUseCase& c = GetParam();
  for (size_t i = 0; i < c.percents.size(); ++i) put("B-1-" + std::to_string(7 + i), c.percents[i]);
  EXPECT_EQ(leave("B-1", c.left, c.proposed, c.key), c.next);
  EXPECT_EQ(get("B-1-53"), c.total);
  // Row 24, column 43 is shared with the range messages. When no message is due the cells must be
  // blank, not merely different.
  EXPECT_EQ(screen_text(24, 43, calc::kLandUseOverText.size()),
            c.over_message ? std::string(calc::kLandUseOverText) : std::string(calc::kLandUseOverText.size(), ' '));
  EXPECT_EQ(backend.beeps(), c.beeps);
}

// The group covers indices 6 to 12. At a total of 100, Enter on the fourth line jumps from 9 to
// 14, while Tab keeps the proposed 10. At 60 + 50 = 110 the message appears, yet moving to 8 is
// allowed without a beep because it stays in the group. Going to 14 or 5 would leave it, so the
// cursor is held at 7 and there is one beep. The total is right-aligned in three places.
INSTANTIATE_TEST_SUITE_P(Lines, LandUseTest,
                         ::testing::Values(
                             // 25 x 4: after the fourth the cursor goes to "Change In Present Land Use:".
                             LandUseCase{{"25", "25", "25", "25"}, 9, 10, Enter, "100", 14, false, 0},
                             LandUseCase{{"25", "25", "25", "25"}, 9, 10, Tab, "100", 10, false, 0},
                             LandUseCase{{"25", "25", "25"}, 8, 9, Enter, " 75", 9, false, 0},
                             // The "Other" percent 0 skips its text.
                             LandUseCase{{"50", "50", "", "", "", "", ""}, 12, 13, Enter, "100", 14, false, 0},
                             LandUseCase{{"50", "40", "", "", "", "", "10"}, 12, 13, Enter, "100", 13, false, 0},
                             // Over 100: the message, and leaving the group is refused.
                             LandUseCase{{"60", "50"}, 7, 8, Enter, "110", 8, true, 0},
                             LandUseCase{{"60", "50"}, 7, 14, Tab, "110", 7, true, 1},
                             LandUseCase{{"60", "50"}, 7, 5, ShiftTab, "110", 7, true, 1},
                             // Text counts as 0.
                             LandUseCase{{"60", "abc"}, 7, 8, Enter, " 60", 8, false, 0}));

TEST_F(ChecksTest, UnchangedPercentsAreNotTotalledAgain) {
  put("B-1-7", "40");
  // A stale total that a recalculation from 40 would replace; it stays because the old text equals
  // the present one.
  put("B-1-53", "  7");
  leave("B-1", 6, 7, Enter, "40");
  EXPECT_EQ(get("B-1-53"), "  7");
}

TEST_F(ChecksTest, TheMessageGoesWhenTheTotalComesBackTo100) {
  put("B-1-7", "60");
  // 60 + 50 = 110 brings the message up; the second leave, at 60 + 40 = 100, must blank it.
  put("B-1-8", "50");
  leave("B-1", 7, 8, Enter);
  put("B-1-8", "40");
  leave("B-1", 7, 8, Enter);
  EXPECT_EQ(screen_text(24, 43, 28), std::string(28, ' '));
}

TEST_F(ChecksTest, ChangeOfLandUseAloneSkipsFromAndTo) {
  put("B-1-15", "X");
  // With B-1-15 marked alone, Enter passes over 17 and 18. A mark in B-1-16 as well, or leaving by
  // Tab, lets the proposed 17 stand.
  EXPECT_EQ(leave("B-1", 14, 17, Enter), 19);
  put("B-1-16", "X");
  EXPECT_EQ(leave("B-1", 14, 17, Enter), 17);
  put("B-1-16", "");
  EXPECT_EQ(leave("B-1", 14, 17, Tab), 17);
}

struct RangeCase {
  const char* low;
  const char* high;
  const char* predominant;
  // Field index of the low value. For 28 the low, high and predominant ids are B-1-29, 30 and 31,
  // and the field left is index 30.
  int group;  // 28 price, 31 age
  int proposed;
  int next_offset;  // from the field left (the predominant one)
  const char* message;
};

class RangeTest : public ChecksTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, PredominantOutsideTheRangeKeepsTheCursor) {
  const RangeCase& c = GetParam();
  const int first = c.group + 1;  // id of the low field
  put("B-1-" + std::to_string(first), c.low);
  put("B-1-" + std::to_string(first + 1), c.high);
  put("B-1-" + std::to_string(first + 2), c.predominant);
  const int left = c.group + 2;
  EXPECT_EQ(leave("B-1", left, c.proposed, Enter), left + c.next_offset);
  // An empty message matches whatever is on the row here, so in those cases the beep count is what
  // proves the check stayed quiet.
  const std::string shown = screen_text(24, 43, 31);
  EXPECT_EQ(shown.substr(0, std::string(c.message).size()), c.message);
  EXPECT_EQ(backend.beeps(), std::string(c.message).empty() ? 0 : 1);
}

// 175 lies outside 100 to 150, so going on to 31 is refused. With 99 the cursor moves back to 29,
// inside the group, and nothing is said, which lets the user correct the low or high value. Text
// such as "many" or an empty high value switches the check off, but a predominant "0" is a number
// and fails against 5 to 20.
INSTANTIATE_TEST_SUITE_P(Groups, RangeTest,
                         ::testing::Values(RangeCase{"100", "150", "175", 28, 31, 0, "Predominant Value Out of Range"},
                                           RangeCase{"100", "150", "125", 28, 31, 1, ""},
                                           RangeCase{"100", "150", "99", 28, 29, -1, ""},
                                           RangeCase{"100", "150", "many", 28, 31, 1, ""},
                                           RangeCase{"100", "", "175", 28, 31, 1, ""},
                                           RangeCase{"5", "20", "40", 31, 34, 0, "Predominant Age Out of Range"},
                                           RangeCase{"0", "20", "10", 31, 34, 1, ""},
                                           RangeCase{"5", "20", "0", 31, 34, 0, "Predominant Age Out of Range"}));

TEST_F(ChecksTest, ARangeBackInOrderClearsTheMessage) {
  // 175 fails and raises the message; 120 lies between 100 and 150, so the cursor may go on to 31
  // and the row is blanked.
  put("B-1-29", "100");
  put("B-1-30", "150");
  put("B-1-31", "175");
  leave("B-1", 30, 31, Enter);
  put("B-1-31", "120");
  EXPECT_EQ(leave("B-1", 30, 31, Enter), 31);
  EXPECT_EQ(screen_text(24, 43, 31), std::string(31, ' '));
}

TEST_F(ChecksTest, FairAndPoorRatingsMarkTheirLabels) {
  const int b2 = form::screen_at('B', 2);
  // In these first rows each row has four choices, so row n holds ids 4n - 3 to 4n: B-2-8 is the
  // fourth of row 2.
  put("B-2-3", "X");   // row 1, third choice (fair)
  put("B-2-8", "X");   // row 2, fourth choice (poor)
  put("B-2-10", "X");  // row 3, second choice: no mark
  put("B-2-41", "X");  // "Public Transportation:", third choice
  enter_screen(b2);
  // The number counts a letter's screens from 0, so 1 with 'B' means B-2.
  calc::run_display_hooks(ctx, 1, 'B');
  EXPECT_EQ(video.attr(6, 12), attr(9));   // Adequacy Of Shopping:
  EXPECT_EQ(video.attr(7, 12), attr(9));   // Adequacy of Utilities:
  EXPECT_NE(video.attr(8, 12), attr(9));   // Employment Opportunities:
  EXPECT_EQ(video.attr(18, 12), attr(9));  // Public Transportation:
  // Marking changes the colour and must leave the label's text intact.
  EXPECT_EQ(screen_text(18, 12, 22), "Public Transportation:");
  EXPECT_NE(video.attr(19, 12), attr(9));
  // Leaving the distance text of a row marks that row.
  put("B-2-45", "X");
  leave("B-2", 41, 42, Enter);
  EXPECT_EQ(video.attr(19, 12), attr(9));
}

TEST_F(ChecksTest, ImprovementRatingsAreMarkedTheSameWay) {
  put("D-3-39", "X");  // "Appeal To Market:" row, third choice
  leave("D-3", 36, 40, Enter);
  // The label position comes from the form's own record of D-3-37, so the test follows the form if
  // the label moves.
  const form::FieldRecord* r = form.field(*form::find_field("D-3-37"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(video.attr(r->label_row, r->label_col), attr(9));
  EXPECT_EQ(screen_text(r->label_row, r->label_col, r->label.size()), r->label);
}

TEST_F(ChecksTest, MarketabilityScreenNotesLandUseAndExceptions) {
  // Both notes on B-3 come from values of other screens: a total of 90 is under 100, and B-2-20 is
  // the fourth choice of its row.
  put("B-1-53", " 90");
  put("B-2-20", "X");  // a poor rating
  enter_screen(form::screen_at('B', 3));
  calc::run_display_hooks(ctx, 2, 'B');
  EXPECT_EQ(screen_text(15, 43, calc::kLandUseUnderText.size()), calc::kLandUseUnderText);
  EXPECT_EQ(screen_text(16, 43, calc::kExceptionsText.size()), calc::kExceptionsText);
  EXPECT_EQ(video.attr(16, 43), attr(9));
}

TEST_F(ChecksTest, NoNotesWhenLandUseIsWholeAndRatingsAreGood) {
  put("B-1-53", "100");
  put("B-2-2", "X");
  enter_screen(form::screen_at('B', 3));
  calc::run_display_hooks(ctx, 2, 'B');
  // Tests that the notes are absent, not that the cells are blank.
  EXPECT_NE(screen_text(15, 43, calc::kLandUseUnderText.size()), calc::kLandUseUnderText);
  EXPECT_NE(screen_text(16, 43, calc::kExceptionsText.size()), calc::kExceptionsText);
}

}  // namespace
