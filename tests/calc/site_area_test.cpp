/*
 * Tests how C-1-1's dimensions become the area in C-1-2. Leaving the changed field reads the text,
 * asks in a box where three or four sides allow more than one answer, and stores the area or shows
 * a message that there is none. Answers are read from the backend's key queue, so they must be
 * pushed before the field is left. A filled C-1-2 is kept, asked about or replaced according to
 * the carry-forward mode.
 */
#include "calc/site_area.h"

#include <string>
#include <vector>

#include "calc/dispatch.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

constexpr uint16_t Enter = key::Enter, Esc = key::Esc;
// A marker compared as text, never an expected area.
constexpr const char* kUnchanged = "unchanged";

struct Case {
  const char* dimensions;
  bool acres;
  std::vector<uint16_t> keys;  // answers to the boxes
  const char* area;            // C-1-2 afterwards; kUnchanged: it keeps "old"
  // When true the test adds one key, which the message waits for, and expects one beep.
  bool no_area_message;
};

// GoogleTest finds this by argument lookup and uses it to name a failing case by its dimensions
// instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.dimensions << '"'; }

class SiteAreaTest : public CalcTest {
 protected:
  SiteAreaTest() { enter_screen(form::screen_at('C', 1), 0); }

  // Leaves C-1-1 after typing the dimensions; a no-area message takes one key.
  void leave_dimensions(const char* dimensions, const std::vector<uint16_t>& keys) {
    put("C-1-1", dimensions);
    // An empty old text makes dimensions that aren't empty count as changed on each call, even
    // when the same ones are left twice. A test of emptied dimensions has to set the copy itself.
    ctx.pre_edit_copy.clear();
    for (uint16_t k : keys) backend.push_key(k);
    calc::run_after_field(ctx, 1, Enter);
  }
};

class SiteAreaMethodTest : public SiteAreaTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SiteAreaMethodTest, OffersTheAreaOfTheChosenReading) {
  const Case& c = GetParam();
  if (c.acres) put("C-1-4", "X");
  // "old" tells an untouched area from an emptied one. Where a result is expected the area starts
  // empty, so no question about replacing it takes a key from the queue.
  put("C-1-2", std::string(c.area) == kUnchanged ? "old" : "");
  std::vector<uint16_t> keys = c.keys;
  if (c.no_area_message) keys.push_back(' ');
  const int beeps = backend.beeps();
  leave_dimensions(c.dimensions, keys);
  EXPECT_EQ(get("C-1-2"), std::string(c.area) == kUnchanged ? "old" : c.area);
  EXPECT_EQ(backend.keys_left(), 0u) << "every answer taken, and no more";
  EXPECT_EQ(backend.beeps() - beeps, c.no_area_message ? 1 : 0);
  // first_read keeps the screen of the first key read, which is the message only if no box asked
  // before it.
  if (c.no_area_message && c.keys.empty()) {
    ASSERT_TRUE(backend.first_read);
    std::string shown;
    for (int col = 18; col < 18 + static_cast<int>(calc::kNoAreaText.size()); ++col)
      shown += static_cast<char>(backend.first_read->ch(12, col));
    EXPECT_EQ(shown, calc::kNoAreaText);
  }
  EXPECT_EQ(con.depth, 0);
}

// 60 * 120 = 7200, or 7200 / 43560 = 0.17 in acres. Method 1 averages opposite sides: 3X4X5X6
// gives 4 * 5 = 20. Method 2 takes 90 degrees between first and last side, and 3 asks for that
// angle, so 90 gives the same 1169. Method 4 asks for a diagonal: 50 splits 30X40X30X40 into two
// triangles of 600. Keys that are no choice, such as q or 7, are passed over. 10X20X40 has no area
// because 10 + 20 is less than 40.
INSTANTIATE_TEST_SUITE_P(
    Methods, SiteAreaMethodTest,
    ::testing::Values(
        Case{"60X120", false, {}, "7200+/-", false}, Case{"60X120", true, {}, "0.17+/-", false},
        Case{"60+40", false, {}, "100+/-", false}, Case{"12345X1", false, {}, "12345", false},
        Case{"100X100X100", false, {'y'}, "4330+/-", false}, Case{"100X100X100", false, {'N'}, kUnchanged, false},
        Case{"100X100X100", false, {'q', 'Y'}, "4330+/-", false}, Case{"3X4X5X6", false, {'1'}, "20+/-", false},
        Case{"30X40X40X30", false, {'2'}, "1169+/-", false},
        Case{"30X40X40X30", false, {'3', '9', '0', Enter}, "1169+/-", false},
        Case{"30X40X30X40", false, {'4', '5', '0', Enter}, "1200+/-", false},
        Case{"3X4X5X6", false, {'5'}, "Irreg.", false}, Case{"3X4X5X6", false, {'7', Esc}, kUnchanged, false},
        Case{"3X4X5X6", false, {'n'}, kUnchanged, false}, Case{"3X4X5X6", false, {Enter}, kUnchanged, false},
        Case{"3X4X5X6", false, {'3', Esc}, kUnchanged, false},
        Case{"3X4X5X6", false, {'4', '0', Enter}, kUnchanged, false},
        Case{"3X4X5X6", false, {'3', Enter}, kUnchanged, false},
        // Five sides: nothing happens.
        Case{"1X2X3X4X5", false, {}, kUnchanged, false},
        // No area: the message, and the area emptied.
        Case{"60 x 120", false, {}, "", true}, Case{"10/0", false, {}, "", true},
        Case{"10X20X40", false, {'Y'}, "", true},
        // An angle that gives no quadrilateral of these sides.
        Case{"1X1X100X1", false, {'3', '9', '0', Enter}, "", true},
        // A negative area is no area, not "-20+/-".
        Case{"100-120", false, {}, "", true}));

TEST_F(SiteAreaTest, NothingHappensWhenTheDimensionsDidNotChange) {
  put("C-1-1", "60X120");
  put("C-1-2", "old");
  ctx.pre_edit_copy = "60X120";
  calc::run_after_field(ctx, 1, Enter);
  EXPECT_EQ(get("C-1-2"), "old");
}

// The old value is the area of an empty text, so a filled area counts as
// changed by hand: replace mode takes the new one.
TEST_F(SiteAreaTest, ChangingTheUnitRecomputesTheArea) {
  set_byte(platform::setting_at::carry_forward_mode, 2);
  put("C-1-1", "60X120");
  put("C-1-2", "7200+/-");
  enter_screen(form::screen_at('C', 1), 2);
  // The old choice is held in two places: the copy for the field entered, C-1-3, and group entry 0
  // for its partner C-1-4. The unit counts as changed when either differs from the present values.
  ctx.pre_edit_copy = "X";  // C-1-3 was marked
  ctx.pre_edit_group[0] = "";
  put("C-1-3", "");
  put("C-1-4", "X");
  EXPECT_EQ(calc::run_after_field(ctx, 4, Enter), 4);
  EXPECT_EQ(get("C-1-2"), "0.17+/-");
  // The same choice again: nothing to do.
  put("C-1-2", "kept");
  // Both old texts now match what C-1-3 and C-1-4 hold, so "kept" must survive even in replace
  // mode.
  ctx.pre_edit_copy = "";
  ctx.pre_edit_group[0] = "X";
  calc::run_after_field(ctx, 4, Enter);
  EXPECT_EQ(get("C-1-2"), "kept");
}

TEST_F(SiteAreaTest, AnAreaTypedByHandIsAskedAboutInAskMode) {
  set_byte(platform::setting_at::carry_forward_mode, 1);
  put("C-1-2", "9999");
  leave_dimensions("60X120", {'N'});
  EXPECT_EQ(get("C-1-2"), "9999");
  leave_dimensions("60X120", {'Y'});
  EXPECT_EQ(get("C-1-2"), "7200+/-");
  // Kept in keep mode, without a question.
  set_byte(platform::setting_at::carry_forward_mode, 0);
  // 60X100 would give 6000+/-; keep mode leaves the filled area and reads no key.
  leave_dimensions("60X100", {});
  EXPECT_EQ(get("C-1-2"), "7200+/-");
}

TEST_F(SiteAreaTest, EmptiedDimensionsSayThereIsNoAreaAndEmptyItInReplaceMode) {
  set_byte(platform::setting_at::carry_forward_mode, 2);
  put("C-1-2", "7200+/-");
  put("C-1-1", "");
  // The emptied field differs from this old text, so the check runs. The area still holds the
  // result of 60X120 and is cleared.
  ctx.pre_edit_copy = "60X120";
  backend.push_key(' ');
  calc::run_after_field(ctx, 1, Enter);
  EXPECT_EQ(get("C-1-2"), "");
  EXPECT_EQ(backend.beeps(), 1);
}

TEST_F(SiteAreaTest, IrregularCountsAsTheOldValueOfItsMethod) {
  put("C-1-2", "Irreg.");
  set_byte(platform::setting_at::carry_forward_mode, 1);
  // The key 5 is the one answer queued; a question about replacing the area would find no key for
  // it.
  leave_dimensions("3X4X5X6", {'5'});  // no question: the area holds the old value
  EXPECT_EQ(get("C-1-2"), "Irreg.");
  EXPECT_EQ(backend.keys_left(), 0u);
}

TEST_F(SiteAreaTest, TheBoxesShowTheirQuestions) {
  // Esc leaves the method box at once, and first_read has by then kept the box as it stood while
  // waiting for the key.
  leave_dimensions("3X4X5X6", {Esc});
  ASSERT_TRUE(backend.first_read);
  auto shown = [&](int row, int col, size_t n) {
    std::string s;
    for (int c = col; c < col + static_cast<int>(n); ++c) s += static_cast<char>(backend.first_read->ch(row, c));
    return s;
  };
  EXPECT_EQ(shown(8, 10, 34), "Calculate 4-Dimension Site Area as");
  EXPECT_EQ(shown(11, 10, 61), "2. Assume First and Last Dimensions Specify a 90 Degree Angle");
  EXPECT_EQ(shown(14, 10, 12), "5. Irregular");
  EXPECT_EQ(shown(15, 35, 12), "(1,2,3,4,N):");
  EXPECT_EQ(backend.first_read->cursor_row, 15);
  // The prompt's 12 characters fill columns 35 to 46, and one blank follows before the cursor at
  // 48.
  EXPECT_EQ(backend.first_read->cursor_col, 48);
}

TEST_F(SiteAreaTest, ComputeLeavesAnUnknownMethodEmpty) {
  // A method outside the enumeration gives an empty text. Irregular needs no dimensions at all,
  // whereas opposite sides cannot be worked out from an empty text.
  EXPECT_EQ(calc::compute_site_area(ctx, "60X120", static_cast<calc::SiteAreaMethod>(7), ""), "");
  EXPECT_EQ(calc::compute_site_area(ctx, "", calc::SiteAreaMethod::irregular, ""), "Irreg.");
  EXPECT_EQ(calc::compute_site_area(ctx, "", calc::SiteAreaMethod::opposite_sides, ""), "");
}

}  // namespace
