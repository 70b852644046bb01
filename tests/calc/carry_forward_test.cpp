/*
 * Checks what happens when a value is carried into a field that may already hold something else.
 * The old source value decides whether the destination is still a carried copy, which may be
 * replaced silently, or was changed by hand, where the mode setting decides. The answers to the
 * question box are queued as keys beforehand, and the return value tells whether the destination
 * was written.
 */
#include "calc/carry_forward.h"

#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

constexpr std::string_view kTitle = "**** MARKET DATA ANALYSIS ****";
constexpr std::string_view kLabel = "*** Address ***";

class CarryForwardTest : public CalcTest {
 protected:
  CarryForwardTest() { enter_screen(form::first_screen_of('A')); }

  // The destination is H-1-1 throughout, while the fixture stands on section A, so a carry
  // normally lands on a screen that isn't on show.
  int carry(std::string_view new_value, std::string_view old_value) {
    return calc::carry_forward(ctx, calc::field_named("H-1-1"), new_value, old_value, "H-1-1", kTitle, kLabel);
  }
};

// The destination matches neither the new nor the old value, so it counts as typed by hand.
// Opening the question beeps once and a key other than Y or N beeps again: "x", Enter, "y" makes
// three. No key left and a depth of 0 show that the question read its answer and closed its
// window.
TEST_F(CarryForwardTest, ModesDecideOverADestinationChangedByHand) {
  struct Case {
    uint8_t mode;
    std::string keys;
    int written;
    const char* stored;
    int beeps;
  };
  for (const Case& c :
       {Case{0, "", 0, "Typed by hand", 0}, Case{3, "", 0, "Typed by hand", 0}, Case{2, "", 1, "12 Oak Lane", 0},
        Case{1, "n", 0, "Typed by hand", 1}, Case{1, "Y", 1, "12 Oak Lane", 1}, Case{1, "x\ry", 1, "12 Oak Lane", 3}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " keys '" << c.keys << "'");
    carry_forward_mode(c.mode);
    put("H-1-1", "Typed by hand");
    backend.push_text(c.keys);
    const int beeps = backend.beeps();
    EXPECT_EQ(carry("12 Oak Lane", "9 Elm Road"), c.written);
    EXPECT_EQ(get("H-1-1"), c.stored);
    EXPECT_EQ(backend.beeps() - beeps, c.beeps);
    EXPECT_EQ(backend.keys_left(), 0u);
    EXPECT_EQ(con.depth, 0);
  }
}

// Blanks alone count as empty, and "9 elm road" still counts as the carried "9 Elm Road" because
// case is ignored. No answer is queued, as none of these may ask.
TEST_F(CarryForwardTest, AnEmptyOrStillCarriedDestinationIsReplacedWithoutAsking) {
  carry_forward_mode(1);
  for (const char* before : {"", "   ", "9 elm road"}) {
    put("H-1-1", before);
    EXPECT_EQ(carry("12 Oak Lane", "9 Elm Road"), 1) << "'" << before << "'";
    EXPECT_EQ(get("H-1-1"), "12 Oak Lane");
  }
  EXPECT_EQ(backend.beeps(), 0);
}

// Leading blanks and case are ignored in this comparison too. The return value is 0 and the user's
// own spelling stays.
TEST_F(CarryForwardTest, AValueAlreadyThereIsLeftAloneEvenWhenAsking) {
  carry_forward_mode(1);
  put("H-1-1", "  12 OAK LANE");
  EXPECT_EQ(carry("12 Oak Lane", "9 Elm Road"), 0);
  EXPECT_EQ(get("H-1-1"), "  12 OAK LANE");
  EXPECT_EQ(backend.beeps(), 0);
}

TEST_F(CarryForwardTest, UpperCaseStoresTheCopyInCapitals) {
  set_byte(platform::setting_at::upper_case, 1);
  EXPECT_EQ(carry("12 Oak Lane", ""), 1);
  EXPECT_EQ(get("H-1-1"), "12 OAK LANE");
}

TEST_F(CarryForwardTest, TheDestinationIsRepaintedOnlyOnItsOwnScreen) {
  put("H-1-1", "");
  carry("12 Oak Lane", "");
  EXPECT_TRUE(painted.empty());
  enter_screen(form::first_screen_of('H'));
  // The old value passed here is what the first carry stored, so the destination is replaced
  // without a question in any mode.
  carry("14 Oak Lane", "12 Oak Lane");
  EXPECT_TRUE(was_painted("H-1-1"));
}

TEST_F(CarryForwardTest, QuestionBoxTextsPlacesAndColours) {
  carry_forward_mode(1);
  put("H-1-1", "Typed by hand");
  backend.push_text("n");
  carry("12 Oak Lane", "9 Elm Road");
  // The box is gone by the time carry returns, so the checks read the screen copy kept at the
  // first key.
  ASSERT_TRUE(backend.first_read);
  const platform::Video& box = *backend.first_read;
  auto text = [&](int row, int col, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(box.ch(row, col + static_cast<int>(i)));
    return s;
  };
  // The longest of the six texts is the first question (41): W = 45, left 17.
  const int top = 5, left = 17, w = 45;
  // The width is 41 + 4 = 45, and (80 - 45) / 2 gives column 17. 218 and 217 are the top left and
  // bottom right corners of the frame, which puts the last row at 18.
  EXPECT_EQ(box.ch(top, left), 218);
  EXPECT_EQ(box.ch(top + 13, left + w - 1), 217);
  struct Line {
    int row;
    std::string_view text;
    int colour;
  };
  for (const Line& l :
       {Line{7, "Carry forward destination field contains:", 9}, Line{8, "Typed by hand", 1},
        Line{9, "Do you wish to replace with:", 9}, Line{10, "12 Oak Lane", 1}, Line{12, " MARKET DATA ANALYSIS ", 9},
        Line{13, " Address ", 9}, Line{14, "H-1-1", 9}, Line{16, "(Y/N)? _", 9}}) {
    const int col = left + (w - static_cast<int>(l.text.size())) / 2;
    EXPECT_EQ(text(l.row, col, l.text.size()), l.text) << "row " << l.row;
    EXPECT_EQ(box.attr(l.row, col), attr(l.colour)) << "row " << l.row;
  }
  EXPECT_EQ(box.cursor_row, 16);
  // The prompt is 8 characters long and starts at 17 + 18 = 35; the cursor stands on its last one,
  // at column 42.
  EXPECT_EQ(box.cursor_col, left + (w - 8) / 2 + 7);
  // Restored afterwards.
  EXPECT_EQ(backend.text_at(7, 17, 45), std::string(45, ' '));
}

// A text of 90 would need more than the 80 columns, so the frame is held to columns 0 to 79.
TEST_F(CarryForwardTest, ABoxForAWideFieldStaysOnTheScreen) {
  backend.push_text("y");
  const std::string wide(90, 'w');
  EXPECT_TRUE(calc::confirm_carry_forward(ctx, wide, wide, 90, "A-1-5", "T", "L"));
  const platform::Video& box = *backend.first_read;
  EXPECT_EQ(box.ch(5, 0), 218);
  EXPECT_EQ(box.ch(18, 79), 217);
}

TEST(StarRuns, RunsOfTwoOrMoreGoASingleStarStays) {
  EXPECT_EQ(calc::strip_star_runs("**** MARKET DATA ANALYSIS ****"), " MARKET DATA ANALYSIS ");
  EXPECT_EQ(calc::strip_star_runs("*Note** x*"), "*Note x*");
  EXPECT_EQ(calc::strip_star_runs(""), "");
}

}  // namespace
