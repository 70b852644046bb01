/*
 * Checks the calls that write characters and attributes into the 80 by 25 screen, and the two
 * cursors. Direct writes take a row, a column and a colour index, which becomes 0x10 plus the
 * index under this fixture. The put_char family writes at the logical cursor instead, which is
 * kept apart from the cursor of the screen.
 */
#include "console/screen_output.h"

#include <string>

#include "console/status_rows.h"
#include "console_fixture.h"

using namespace console;

using ScreenOutput = ConsoleTest;

TEST_F(ScreenOutput, LineFeedGoesToStdoutAndItsCellIsSkipped) {
  // Marks the cell that the line feed falls on. It must keep both this character and its old
  // attribute, while B lands one column further.
  video.ch(2, 6) = '#';
  put_text(con, 2, 5, "A\nB\r", 1);
  EXPECT_EQ(headless.text_at(2, 5, 4), "A#B ");
  EXPECT_EQ(headless.stdout_text(), "\n\r");
  EXPECT_EQ(headless.attr_at(2, 5), 0x11);
  EXPECT_EQ(headless.attr_at(2, 6), 0x07);
}

TEST_F(ScreenOutput, WritesRunOnIntoTheNextRowButNeverPastTheScreen) {
  put_text(con, 0, 79, "AB", 2);
  EXPECT_EQ(video.ch(0, 79), 'A');
  EXPECT_EQ(video.ch(1, 0), 'B');

  // Taken before the writes, to show that a bad position and a text wider than the screen change
  // no cell.
  const auto before = video.cells;
  put_text(con, 24, 78, "XYZ", 2);
  EXPECT_EQ(headless.text_at(24, 78, 2), "XY");
  for (auto [row, col] : {std::pair{25, 0}, {-1, 0}, {3, -1}, {3, 80}}) put_text(con, row, col, "Q", 2);
  put_centered(con, 5, std::string(100, 'W'), 2);
  // A cell takes two bytes. The loop stops before the last two cells, which hold X and Y.
  for (int i = 0; i < (24 * 80 + 78) * 2; ++i) ASSERT_EQ(video.cells[i], before[i]) << "byte " << i;
}

TEST_F(ScreenOutput, ColourIndexUsesOnlyItsLowFourBits) {
  // 25 is 16 + 9, so index 9 is used.
  put_char_at(con, 0, 0, 'x', 25);
  EXPECT_EQ(headless.attr_at(0, 0), 0x19);
  EXPECT_EQ(attribute(con, 25), attribute(con, 9));
}

TEST_F(ScreenOutput, CenteredAndCountedText) {
  put_centered(con, 3, "ABCD", 1);
  // Four characters in 80 columns start at (80 - 4) / 2 = 38.
  EXPECT_EQ(headless.text_at(3, 37, 6), " ABCD ");
  put_text_n(con, 4, 0, "HELLO", 1, 3);
  EXPECT_EQ(headless.text_at(4, 0, 5), "HEL  ");
}

TEST_F(ScreenOutput, ClearCellsBlanksExactlyTheCellsInTheColour) {
  put_text(con, kStatusRow, 0, std::string(80, '#'), 1);
  clear_save_area(con);
  EXPECT_EQ(headless.text_at(kStatusRow, 0, 23), std::string(22, ' ') + "#");
  EXPECT_EQ(headless.attr_at(kStatusRow, 21), 0x10 + colour::background);
  clear_message_area(con);
  // The message area is columns 50 to 71; its neighbours 49 and 72 must survive.
  EXPECT_EQ(headless.text_at(kStatusRow, 49, 24), "#" + std::string(22, ' ') + "#");
  clear_cells(con, kStatusRow, 75, 3, 2);
  EXPECT_EQ(headless.text_at(kStatusRow, 74, 5), "#   #");
  EXPECT_EQ(headless.attr_at(kStatusRow, 75), 0x12);
  clear_cells(con, kStatusRow, 79, 0);
  clear_cells(con, kStatusRow, 79, -4);
  EXPECT_EQ(headless.text_at(kStatusRow, 79, 1), "#");
}

TEST_F(ScreenOutput, LogicalCursorWrites) {
  set_logical_cursor(con, 6, 10);
  put_char(con, 'a', 1);
  // Fills columns 11 to 13 but leaves the cursor at 11, where put_char had moved it. put_underline
  // likewise stays put, so put_minus overwrites its first cell and then steps to 12.
  put_repeat(con, 3, '=', 1);
  EXPECT_EQ(get_logical_cursor(con), (Cursor{6, 11}));
  put_underline(con, 2);
  put_minus(con);
  EXPECT_EQ(headless.text_at(6, 10, 5), "a-_= ");
  EXPECT_EQ(headless.attr_at(6, 12), attribute(con, colour::underline));
  EXPECT_EQ(get_logical_cursor(con), (Cursor{6, 12}));
  // The BIOS cursor moves only through set_cursor.
  EXPECT_EQ(video.cursor_row, 0);
}

TEST_F(ScreenOutput, CursorAndShape) {
  set_cursor(con, 12, 40);
  EXPECT_EQ(video.cursor_row, 12);
  EXPECT_EQ(video.cursor_col, 40);
  set_logical_cursor(con, 1, 1);
  // Reading the screen cursor also copies it into the logical one, which replaces the 1, 1 set
  // above.
  EXPECT_EQ(read_cursor(con), (Cursor{12, 40}));
  EXPECT_EQ(get_logical_cursor(con), (Cursor{12, 40}));
  // A start line below the end line hides the cursor.
  set_cursor_shape(con, 15, 0);
  EXPECT_TRUE(video.cursor_hidden());
}
