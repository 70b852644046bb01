// Line tables, word wrap on display, empty room and hyphen marks, read back
// cell by cell from the headless screen.
#include "text/text_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "text_fixture.h"

namespace {

using form::WrapLayout;
using text::TextArea;

// One expected part of a line table, in the order row, first column, number of cells.
struct LineSpan {
  int row, col, length;
};

struct ConvertCase {
  const char* name;
  WrapLayout layout;
  std::vector<LineSpan> parts;  // two per entry
  // In the layouts with continuation rows this lies five past the end of such a row: 20 + 48 + 5 =
  // 73. The layout without them expects 77.
  int margin;
};

// The part lengths add up to the layout's total: 31 + 48 + 48 = 127. An entry has two parts even
// where it covers one row, and the spare one has length 0: the first part in a one-row first
// entry, the second where the text runs out, as after 20 + 30 + 30 + 20 = 100.
const ConvertCase kConvertCases[] = {
    {"one_line", {12, 4, 30, 12, 12, 0, 0, 0, 0}, {{4, 30, 0}, {4, 30, 12}}, 77},
    {"first_row_shorter", {83, 5, 20, 83, 35, 6, 20, 96, 48}, {{5, 20, 35}, {6, 20, 48}}, 73},
    {"continuation_rows",
     {127, 20, 29, 31, 31, 21, 12, 96, 48},
     {{20, 29, 0}, {20, 29, 31}, {21, 12, 48}, {22, 12, 48}},
     65},
    {"last_row_short",
     {100, 3, 10, 20, 20, 4, 5, 96, 30},
     {{3, 10, 0}, {3, 10, 20}, {4, 5, 30}, {5, 5, 30}, {6, 5, 20}, {7, 5, 0}},
     40},
};

// TextTest brings the console and the headless screen; WithParamInterface adds only the parameter,
// so the two can be combined.
class ConvertTest : public TextTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertTest, BuildsTheLineTable) {
  const ConvertCase& c = GetParam();
  TextArea area;
  text::SCREEN_CONVERT(con, area, c.layout);
  // The loop below indexes the table by the number of expected parts, so a wrong size has to stop
  // the test here.
  ASSERT_EQ(area.lines.size() * 2, c.parts.size());
  for (size_t i = 0; i < c.parts.size(); ++i) {
    // The expected parts are a flat list: number 3 is the second part of entry 1.
    const text::LinePart& p = area.lines[i / 2].parts[i % 2];
    EXPECT_EQ(p.row, c.parts[i].row) << "part " << i;
    EXPECT_EQ(p.col, c.parts[i].col) << "part " << i;
    EXPECT_EQ(p.length, c.parts[i].length) << "part " << i;
  }
  EXPECT_EQ(area.right_margin, c.margin);
  EXPECT_EQ(area.total, c.layout.total);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConvertTest, ::testing::ValuesIn(kConvertCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TextTest, TenFurtherEntriesFitAndElevenStopTheProgram) {
  TextArea area;
  // 2 on the first row, then entries of two rows of 1.
  text::SCREEN_CONVERT(con, area, {22, 0, 0, 2, 2, 1, 0, 96, 1});
  // 22 cells less 2 on the first row leave 20 rows of one cell, two to an entry: 1 + 10 = 11
  // entries.
  EXPECT_EQ(area.lines.size(), 11u);
  try {
    // One more cell needs an eleventh further entry. The exit arrives as an exception, so its code
    // and text can be checked here.
    text::SCREEN_CONVERT(con, area, {23, 0, 0, 2, 2, 1, 0, 96, 1});
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.text, "SCREEN_CONVERT: Text field too large");
  }
}

TEST_F(TextTest, InitTextTakes998CharactersAndStopsAt999) {
  TextArea area;
  text::SCREEN_CONVERT(con, area, {20, 1, 0, 20, 20, 0, 0, 0, 0});
  // Set away from 0 so that the check below shows INIT_TEXT moving it back.
  area.cursor = 5;
  text::INIT_TEXT(con, area, std::string(998, 'a'));
  EXPECT_EQ(area.text.size(), 998u);
  EXPECT_EQ(area.cursor, 0);
  try {
    text::INIT_TEXT(con, area, std::string(999, 'a'));
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.text, "INIT_TEXT: String too long");
  }
}

TEST_F(TextTest, InitTextKeepsTheCursorWhileAProtocolRuns) {
  TextArea area;
  text::SCREEN_CONVERT(con, area, {20, 1, 0, 20, 20, 0, 0, 0, 0});
  area.cursor = 3;
  area.keep_cursor = true;
  text::INIT_TEXT(con, area, "abcdef");
  EXPECT_EQ(area.cursor, 3);
  // The screen cursor still goes to the first cell of the area, although the cursor in the text
  // stays at 3.
  EXPECT_EQ(con.row, 1);
  EXPECT_EQ(con.col, 0);
}

// Row 2: a one-row entry of 10 that moves words down; rows 3 and 4: an entry
// whose first row runs words on (margin 35) and whose second row moves them.
const WrapLayout kWrapLayout = {50, 2, 10, 10, 10, 3, 10, 96, 20};

class WrapTest : public TextTest {
 protected:
  // Sets the text directly instead of through INIT_TEXT, so the area's cursor is left alone.
  // Converting again on each call gives a second show() in one test a fresh line table.
  void show(const std::string& value) {
    text::SCREEN_CONVERT(con, area, kWrapLayout);
    area.text = value;
    text::redraw_text(con, area, 0, true);
  }
  TextArea area;
};

struct WrapCase {
  const char* name;
  const char* value;
  const char* row2;  // 10 cells from column 10; '.' stands for a wrap gap
  const char* row3;  // the 20 cells of the next part
};

// Row 2 holds 10 cells. In "abcd efghij" the second word would cross its end, so it moves and
// leaves five gap cells; a word that already fills all ten is split instead. A blank in the tenth
// cell stays there, but one just past it still sends the word before it down, as with "abcde fghi
// jk".
const WrapCase kWrapCases[] = {
    {"short_word_moves_down", "abcd efghij", "abcd .....", "efghij______________"},
    {"nine_placed_characters_move", " abcdefghijk", " .........", "abcdefghijk_________"},
    {"ten_placed_characters_split", "abcdefghijkl", "abcdefghij", "kl__________________"},
    {"blank_past_the_end_moves_the_last_word", "abcde fghi jk", "abcde ....", "fghi jk_____________"},
    {"hyphen_is_a_break", "abc-defghijk", "abc-......", "defghijk____________"},
    {"blank_on_the_edge_stays", "abcdefghi jk", "abcdefghi ", "jk__________________"},
};

class WrapCaseTest : public WrapTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapCaseTest, SecondPartMovesOrSplitsTheCrossingWord) {
  const WrapCase& c = GetParam();
  show(c.value);
  auto expect_row = [&](int row, const std::string& want) {
    for (size_t i = 0; i < want.size(); ++i) {
      const int col = 10 + static_cast<int>(i);
      if (want[i] == '.') {
        EXPECT_EQ(at(row, col, 1), " ") << c.name << " gap at " << row << "," << col;
        // A gap and a typed blank both read as a space; only the colour tells them apart.
        EXPECT_EQ(headless.attr_at(row, col), attr(text::kGapColour));
      } else {
        EXPECT_EQ(at(row, col, 1), std::string(1, want[i])) << c.name << " at " << row << "," << col << "\n"
                                                            << headless.dump();
        EXPECT_EQ(headless.attr_at(row, col), attr(want[i] == '_' ? text::kEmptyColour : text::kTextColour));
      }
    }
  };
  expect_row(2, c.row2);
  expect_row(3, c.row3);
  EXPECT_EQ(area.text, c.value) << "the text itself never changes";
}

INSTANTIATE_TEST_SUITE_P(Words, WrapCaseTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WrapTest, FirstPartRunsAWordOnToItsEnd) {
  // The first ten characters fill row 2 exactly, so the rest starts at the left of row 3, the
  // first part of the second entry.
  show("012345678 abcdefgh ijk-lmnop qrs-tu");
  // Row 3 holds 20; "qrs-" crosses the end and runs on through its hyphen.
  expect_at(3, 10, "abcdefgh ijk-lmnop qrs-", text::kTextColour);
  // The 23 characters end at column 32, three past the row's 20 cells. The room left up to the
  // margin at column 35 is drawn as gap.
  expect_at(3, 33, "   ", text::kGapColour);
  expect_at(4, 10, "tu", text::kTextColour);
  expect_at(4, 12, std::string(18, '_'), text::kEmptyColour);
}

TEST_F(WrapTest, FirstPartEndsAtTheMarginWithAHyphenMark) {
  show("012345678 abcdefghijklmnopqrstuvwxyz0123456789");
  // The word runs on to column 34; the hyphen stands at the margin.
  expect_at(3, 10, "abcdefghijklmnopqrstuvwxy", text::kTextColour);
  // The hyphen belongs to the screen and not to the text, hence the colour of empty room. Columns
  // 10 to 34 hold 25 letters, and "z" goes on in row 4 with nothing lost.
  expect_at(3, 35, "-", text::kEmptyColour);
  EXPECT_TRUE(area.lines[1].parts[0].hyphen);
  expect_at(4, 10, "z0123456789", text::kTextColour);
  expect_at(4, 21, std::string(9, '_'), text::kEmptyColour);
}

TEST_F(WrapTest, RedrawBlanksWhatAnEarlierRunOnLeft) {
  show("012345678 abcdefghijklmnopqrstuvwxyz0123456789");
  area.text = "012345678 abc";
  // Drawing starts at index 12, the "c", yet must also clear what the longer text left: the cells
  // past the row's 20, the hyphen at the margin with its flag, and row 4.
  text::redraw_text(con, area, 12, true);
  expect_at(3, 10, "abc", text::kTextColour);
  expect_at(3, 13, std::string(17, '_'), text::kEmptyColour);
  expect_at(3, 30, "      ", text::kGapColour);
  EXPECT_FALSE(area.lines[1].parts[0].hyphen);
  expect_at(4, 10, std::string(20, '_'), text::kEmptyColour);
}

TEST_F(WrapTest, CellsFollowTheTextAndTheEndGoesWhereTheNextCharacterWould) {
  show("abcd efghij");
  const std::vector<text::CellPos> cells = text::place_text(area);
  // Eleven characters and one more cell for the end of the text, where the cursor stands after the
  // last character.
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], (text::CellPos{2, 10}));
  EXPECT_EQ(cells[4], (text::CellPos{2, 14}));
  // The blank at index 4 stays on row 2 while the word after it moves, so neighbouring characters
  // can lie on different rows.
  EXPECT_EQ(cells[5], (text::CellPos{3, 10}));
  EXPECT_EQ(cells[11], (text::CellPos{3, 16}));
  show("0123456789");  // row 2 full: the next character starts row 3
  EXPECT_EQ(text::place_text(area).back(), (text::CellPos{3, 10}));
}

TEST_F(TextTest, TheLastPartCutsTheTextAndNothingLiesBeyond) {
  TextArea area;
  text::SCREEN_CONVERT(con, area, {8, 1, 2, 8, 8, 0, 0, 0, 0});
  area.text = "abc defghij";
  text::redraw_text(con, area, 0, true);
  expect_at(1, 2, "abc defg", text::kTextColour);
  EXPECT_EQ(headless.attr_at(1, 10), 0x07) << "nothing drawn past the part";
  const std::vector<text::CellPos> cells = text::place_text(area);
  // With no part to move to, the word is cut after eight cells. Characters from index 8 on keep
  // their place in the list but have no cell on the screen.
  EXPECT_FALSE(cells[8].visible());
  EXPECT_FALSE(cells.back().visible());
  area.cursor = 11;
  text::place_cursor(con, area);
  EXPECT_EQ(con.row, 1);
  // The cursor has no visible cell at index 11, so it is put just past the part: 2 + 8 = 10.
  EXPECT_EQ(con.col, 10);
}

TEST_F(TextTest, BlockEndsShowInTheMarkColourAndAnEndMarkAsUnderscore) {
  TextArea area;
  text::SCREEN_CONVERT(con, area, {10, 1, 0, 10, 10, 0, 0, 0, 0});
  area.text = "abcdef";
  // The end mark equals the text's length, so it lies on the first empty cell; only the two ends
  // are coloured, not the text between them.
  area.marks = {1, 6};
  text::redraw_text(con, area, 0, true);
  expect_at(1, 0, "a", text::kTextColour);
  expect_at(1, 1, "b", text::kMarkColour);
  expect_at(1, 2, "cdef", text::kTextColour);
  expect_at(1, 6, "_", text::kMarkColour);
  expect_at(1, 7, "___", text::kEmptyColour);
}

TEST_F(TextTest, ClearAreaBlanksEveryPartAndHomesTheCursor) {
  TextArea area;
  text::SCREEN_CONVERT(con, area, {83, 5, 20, 83, 35, 6, 20, 96, 48});
  text::INIT_TEXT(con, area, "some text");
  area.cursor = 4;
  text::clear_area(con, area);
  // Clearing leaves blanks in the gap colour, not the underscores that a redraw of an empty text
  // would show.
  expect_at(5, 20, std::string(35, ' '), text::kGapColour);
  expect_at(6, 20, std::string(48, ' '), text::kGapColour);
  EXPECT_EQ(area.cursor, 0);
  EXPECT_EQ(con.row, 5);
  EXPECT_EQ(con.col, 20);
}

TEST_F(TextTest, DisplayTextDrawsAValueThroughItsLayout) {
  // Takes the layout and the value directly, so the caller needs no TextArea. The 15 characters
  // leave 35 - 15 = 20 empty cells on the first row, and the unused second row is drawn as empty
  // room too.
  text::display_text(con, {83, 5, 20, 83, 35, 6, 20, 96, 48}, "123 Main Street");
  expect_at(5, 20, "123 Main Street", text::kTextColour);
  expect_at(5, 35, std::string(20, '_'), text::kEmptyColour);
  expect_at(6, 20, std::string(48, '_'), text::kEmptyColour);
}

}  // namespace
