// Screens drawn from an empty or partly filled report, read back cell by cell.
#include "screens/draw_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "support/headless_console.h"

namespace {

// Colour index of the ADDEND indicator while no addendum_has_text hook is set; once the hook
// reports a text, the indicator turns to index 1.
constexpr int kAddendumColour = 2;

class DrawPageTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  // The values are allocated before a test sets or draws them. The name carries its extension on
  // purpose, since the header is expected to show it without.
  DrawPageTest() {
    values.allocate_values();
    state.report_name = "SMITH.RPT";
  }

  // Sets both places on each call, so a grid column from an earlier draw in the same test does not
  // linger. Report name and hooks do carry over.
  void draw(int screen, int grid_column) {
    state.screen = screen;
    state.grid_column = grid_column;
    screens::draw_screen(con, state, form, values);
  }

  // The text at row, col and every one of its cells in the colour index.
  void expect_at(int row, int col, const std::string& text, int colour) const {
    EXPECT_EQ(headless.text_at(row, col, static_cast<int>(text.size())), text) << "at " << row << "," << col;
    for (size_t i = 0; i < text.size(); ++i)
      EXPECT_EQ(headless.attr_at(row, col + static_cast<int>(i)), attr(colour))
          << "colour at " << row << "," << col + static_cast<int>(i);
  }
  // Also looks at the cell after the run, which makes the count exact: a field drawn one column
  // too wide fails. It can't be used where another underscore follows directly.
  void expect_underscores(int row, int col, int count, int colour = 6) const {
    expect_at(row, col, std::string(static_cast<size_t>(count), '_'), colour);
    EXPECT_NE(headless.text_at(row, col + count, 1), "_") << "underscores run on past " << row << "," << col + count;
  }
  void expect_blank(int row, int col, int length) const {
    EXPECT_EQ(headless.text_at(row, col, length), std::string(static_cast<size_t>(length), ' '))
        << "at " << row << "," << col << "\n"
        << headless.dump();
  }
  // Copies characters and attributes, so that a later draw into the same video memory can be
  // compared with this one.
  std::vector<uint8_t> cells() const { return {video.cells.begin(), video.cells.end()}; }

  // Must stay declared before values, which is constructed from it.
  form::Form form;
  form::FieldValues values{form};
  screens::ScreenState state;
};

TEST_F(DrawPageTest, LenderScreenFromAnEmptyReport) {
  draw(0, 0);
  expect_at(0, 18, "Small Residential Income Property-FNMA 1025", 0);
  // Five letters ending at column 79 start at 75. The title covers columns 18 to 60, which leaves
  // the 14 blanks from 61 to 74 checked next.
  expect_at(0, 75, "SMITH", 5);  // right-aligned, no extension
  expect_blank(0, 61, 14);
  // Frame, with the title over its top line, and the dividers joining it.
  expect_at(1, 0, "\xDA\xC4", 3);
  expect_at(1, 26, "**** LENDER INFORMATION ****", 0);
  expect_at(1, 79, "\xBF", 3);
  expect_at(9, 0, "\xC3\xC4", 3);
  expect_at(9, 79, "\xB4", 3);
  expect_at(23, 0, "\xC0", 3);
  expect_at(23, 79, "\xD9", 3);
  expect_at(12, 72, "yrs.", 1);
  // Labels in colour 4, empty values as underscores.
  expect_at(2, 60, "File No.:", 4);
  expect_underscores(2, 70, 8);
  expect_at(12, 2, "Sale Price:", 4);
  expect_underscores(12, 16, 13);
  expect_at(13, 2, "Property Rights Appraised:", 4);
  expect_underscores(13, 30, 1);  // choice head and its further choices
  expect_underscores(13, 38, 1);
  expect_underscores(13, 52, 1);
  // Property Address: 35 on its own row, "+" and 48 on the next.
  expect_at(5, 2, "Property Address:", 4);
  expect_underscores(5, 20, 35);
  expect_at(6, 19, "+", 6);
  expect_underscores(6, 20, 48);
  // Instructions to Appraiser: 31, then "-" 48 and "+" 48 from column 12.
  expect_underscores(20, 29, 31);
  expect_at(21, 11, "-", 6);
  expect_underscores(21, 12, 48);
  expect_at(22, 11, "+", 6);
  expect_underscores(22, 12, 48);
  EXPECT_EQ(state.stop_count, 25);
  EXPECT_EQ(video.cursor_start, 0);
  EXPECT_EQ(video.cursor_end, 7);
}

TEST_F(DrawPageTest, ValuesByType) {
  values.set_by_id("A-1-1", "F-1");
  values.set_by_id("A-1-15", "X");
  values.set_by_id("A-1-11", "125,000");
  draw(0, 0);
  // The field is 8 wide from column 70: three characters of text, then five underscores from 73 in
  // their own colour. The price below works alike, 7 of 13 columns filled and 6 left from column
  // 23.
  expect_at(2, 70, "F-1", 7);
  expect_at(2, 73, "_____", 6);
  expect_underscores(13, 30, 1);
  expect_at(13, 38, "X", 7);
  expect_at(12, 16, "125,000", 7);
  expect_at(12, 23, "______", 6);
}

TEST_F(DrawPageTest, WrappedValueFollowsItsLayout) {
  // The 34 letters and the space fill the 35 columns of the first row exactly, so "Rest" opens the
  // 48-column second row and leaves 44 underscores from column 24.
  values.set_by_id("A-1-5", std::string(34, 'A') + " Rest");
  draw(0, 0);
  expect_at(5, 20, std::string(34, 'A') + " ", 7);
  expect_at(6, 19, "+", 6);
  expect_at(6, 20, "Rest", 7);
  expect_underscores(6, 24, 44);
}

TEST_F(DrawPageTest, ComputedValuesOverUnderscoresInTheirColour) {
  values.set_by_id("L-1-2", "1,234");
  draw(17, 0);
  // A computed field has one colour for text and underscores alike, unlike a typed one, where the
  // text is in 7 and the rest in 6.
  expect_at(4, 38, "1,234__", 8);
  expect_underscores(4, 57, 7, 8);
  expect_underscores(4, 28, 7);  // typed number beside them
}

TEST_F(DrawPageTest, ChoiceHeadTextUnderlinedToTheGroupsLastField) {
  values.set_by_id("B-2-1", "Good");
  values.set_by_id("B-2-5", "Average area");
  values.set_by_id("B-2-9", "1");
  draw(2, 0);
  expect_at(6, 51, "Good", 7);
  // "Good" ends at column 54, so nine underscores reach 63. The 12 letters of "Average area" end
  // at 62 and leave just one.
  expect_underscores(6, 55, 9);  // up to the group's last field at column 63
  // A longer text is not broken up by the marks of the choices it covers.
  expect_at(7, 51, "Average area", 7);
  expect_underscores(7, 63, 1);
  // A one-character answer: the marks of the other choices stay.
  expect_at(8, 51, "1", 7);
  expect_blank(8, 52, 3);
  expect_underscores(8, 55, 1);
  expect_underscores(8, 59, 1);
}

TEST_F(DrawPageTest, ReconciliationMarksAlternateAfterTheFirstPart) {
  draw(17, 0);
  expect_underscores(9, 28, 37);
  expect_at(10, 16, "+", 6);
  expect_underscores(10, 17, 48);
  // Indexed by r - 11, so row 11 has "-" and row 12 "+". Row 10, the first continuation, has its
  // own "+" and stands outside the alternation.
  const char marks[] = "-+-+";
  for (int r = 11; r <= 14; ++r) {
    expect_at(r, 16, std::string(1, marks[r - 11]), 6);
    expect_underscores(r, 17, 48);
  }
}

TEST_F(DrawPageTest, MarketGridColumnsShowOneTableWithoutLabelsOrMarks) {
  values.set_by_id("H-1-1", "12 Elm St");
  draw(13, 1);
  const std::vector<uint8_t> subject = cells();
  EXPECT_EQ(state.stop_count, 128);
  expect_at(3, 0, "12 Elm St", 7);
  expect_underscores(3, 9, 10);
  expect_underscores(3, 20, 19);    // same row of comparable #1
  expect_underscores(7, 15, 4, 8);  // vacancies, computed
  expect_at(18, 19, "\xC5", 3);
  expect_at(2, 23, "Comparable #1", 1);
  expect_blank(23, 0, 80);  // the labels stand on row 23 and are not drawn

  // Another screen and grid column, yet the same cells: moving between grid columns must not
  // change what is on show.
  draw(15, 3);
  EXPECT_EQ(cells(), subject);
  EXPECT_EQ(state.stop_count, 128);
}

TEST_F(DrawPageTest, GridColumnLeavesOutLabelsAndWrapMarksButNotUnderscores) {
  state.screen = 0;
  state.grid_column = 3;
  // Calls draw_page directly with the lender tables and a grid column other than 0, a pairing that
  // shows the column alone suppresses labels and wrap marks. The positions are those of the lender
  // screen test.
  screens::draw_page(con, state, screens::page_tables(form, 0), screens::values_of(values, 0));
  expect_blank(2, 60, 9);
  expect_underscores(2, 70, 8);
  expect_underscores(5, 20, 35);
  expect_blank(6, 19, 1);
  expect_underscores(6, 20, 48);
  expect_blank(21, 11, 1);
  expect_blank(22, 11, 1);
  expect_underscores(22, 12, 48);
}

TEST_F(DrawPageTest, DimensionListHidesItsComputedTextsAtTheTopLeft) {
  draw(21, 0);
  expect_underscores(0, 0, 9, 8);
  expect_at(2, 9, "Dimensions", 1);
  // Line numbers end at column 3, so "1" starts there and "10" starts one column earlier, nine
  // rows down.
  expect_at(3, 3, "1", 4);
  expect_underscores(3, 5, 7);
  expect_at(12, 2, "10", 4);
  expect_at(20, 2, "F-First:", 4);
  expect_underscores(20, 34, 1);
  expect_underscores(22, 53, 9, 8);
  expect_at(18, 0, "\xC3", 3);
  EXPECT_EQ(state.stop_count, 101);
}

TEST_F(DrawPageTest, CustomScreenWithoutCustomFormShowsNoFields) {
  draw(28, 0);
  expect_at(1, 33, "*** Custom ***", 0);
  expect_at(2, 0, "\xDA", 3);
  // Columns 1 to 78 only, because 0 and 79 belong to the frame.
  for (int r = 3; r <= 22; ++r) expect_blank(r, 1, 78);
  EXPECT_EQ(state.stop_count, 0);
}

TEST_F(DrawPageTest, CustomScreenWithCustomFields) {
  form.set_custom_label(0, "Lot Size:");
  form.set_custom_type(0, 0);
  form.set_custom_label(1, "Taxes:");
  form.set_custom_type(1, 5);
  form.set_custom_width(1, 10);
  values.set_by_id("T-1-1", "Corner lot");
  draw(28, 0);
  expect_at(3, 2, "Lot Size:", 4);
  expect_at(3, 28, "Corner lot", 7);
  // No width was set for this field: ten letters and 40 underscores show that it is 50 columns
  // wide. The second field has the width of 10 it was given.
  expect_underscores(3, 38, 40);
  expect_at(4, 2, "Taxes:", 4);
  expect_underscores(4, 28, 10);
  expect_blank(5, 1, 78);
  EXPECT_EQ(state.stop_count, 2);
}

TEST_F(DrawPageTest, InvalidTypeIsReportedAndTheRestIsDrawn) {
  for (uint8_t type : {12, 14, 15}) {
    const form::FieldRecord fields[] = {
        {3, 2, "Odd:", type, 3, 28, 10, 0x06, 0},
        {4, 2, "Next:", 0x00, 4, 28, 10, 0x06, 0},
    };
    // Zeroed cells tell "never written" from "written as a space": the bad field must still read
    // as '\0' afterwards.
    video.cells.fill(0);
    state.grid_column = 0;
    screens::draw_page(con, state, {{}, fields, {}}, [](int) { return std::string_view("abc"); });
    expect_at(24, 0, "Error - draw_page/ftype bad.", 9);
    expect_at(3, 2, "Odd:", 4);
    EXPECT_EQ(headless.text_at(3, 28, 10), std::string(10, '\0')) << "nothing drawn for the field itself";
    expect_at(4, 2, "Next:", 4);
    expect_at(4, 28, "abc", 7);
    // The field with the bad type draws no value but still counts as a stop.
    EXPECT_EQ(state.stop_count, 2) << int{type};
  }
}

TEST_F(DrawPageTest, StopCountLeavesOutTheTrailingDisplayOnlyRun) {
  const std::pair<int, int> cases[] = {{0, 25}, {1, 51},  {11, 65}, {16, 128}, {17, 14},
                                       {20, 9}, {22, 26}, {27, 4},  {28, 0}};
  for (auto [screen, stops] : cases) {
    // A value no draw can produce, so a draw that fails to set the count is noticed, also on
    // screen 28, where the right answer is 0.
    state.stop_count = -7;
    draw(screen, 0);
    EXPECT_EQ(state.stop_count, stops) << "screen " << screen;
  }
}

TEST_F(DrawPageTest, DisplayHooksRunOnceWithPageAndSection) {
  std::vector<std::pair<int, char>> calls;
  // The cursor is checked inside the hook because draw_screen shows it again before returning,
  // when the order could no longer be seen.
  state.run_display_hooks = [&](int page, char section) {
    calls.emplace_back(page, section);
    EXPECT_TRUE(video.cursor_hidden()) << "hooks run before the cursor is shown";
  };
  draw(25, 0);
  draw(15, 3);
  draw(0, 0);
  // Pages count from 0 within a section: screen 25 is the second page of R, while 15 and 0 are the
  // first pages of J and A.
  const std::vector<std::pair<int, char>> want = {{1, 'R'}, {0, 'J'}, {0, 'A'}};
  EXPECT_EQ(calls, want);
}

TEST_F(DrawPageTest, ReportNameOfAnyLengthEndsAtTheLastColumn) {
  state.report_name = "DEFAULTS";
  draw(0, 0);
  expect_at(0, 72, "DEFAULTS", 5);
  // Far longer than the space right of the title, which ends at column 60; the 19 columns from 61
  // to 79 must be filled.
  state.report_name = std::string(100, 'Q') + ".RPT";
  draw(0, 0);
  EXPECT_EQ(headless.text_at(0, 61, 19), std::string(19, 'Q'));
}

TEST_F(DrawPageTest, Indicators) {
  const auto fields = form.field_table(0);
  struct Case {
    int field;
    std::string text;
    int colour;
  };
  // Each text is padded to six characters, so it covers columns 74 to 79 and overwrites the
  // indicator before it.
  const Case cases[] = {{0, " TEXT ", 1}, {10, "NUMBER", 1}, {13, "CHECK ", 1}, {9, "ADDEND", kAddendumColour}};
  for (const Case& c : cases) {
    screens::show_indicator(con, state, c.field, fields[static_cast<size_t>(c.field)]);
    expect_at(24, 74, c.text, c.colour);
  }
  std::vector<int> asked;
  state.addendum_has_text = [&](int index) {
    asked.push_back(index);
    return true;
  };
  screens::show_indicator(con, state, 9, fields[9]);
  expect_at(24, 74, "ADDEND", 1);
  state.screen = 17;
  screens::show_indicator(con, state, 12, form.field_table(17)[12]);
  // The hook gets an addendum number, not a field number: field 9 of screen 0 asks for 0, field 12
  // of screen 17 for 8, once each.
  EXPECT_EQ(asked, (std::vector<int>{0, 8}));
}

}  // namespace
