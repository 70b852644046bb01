/*
 * Draws boxes, dividers, framed windows and messages on the fixture's headless screen, then reads
 * characters, attributes, cursor and border back. A cell that nothing has drawn on is expected to
 * be a blank with attribute 0x07. save_window and restore_window work as a stack counted in
 * con.depth, and each restore brings back the cells and the cursor of the latest save.
 * message_line uses the same stack, so a wait that is broken off leaves an entry behind.
 */
#include "console/windows.h"

#include "console/screen_output.h"
#include "console_fixture.h"
#include "platform/program_exit.h"

using namespace console;

using Windows = ConsoleTest;

TEST_F(Windows, BoxOfZerosDrawsNothing) {
  const auto before = video.cells;
  draw_box(con, {0, 0, 0, 0});
  EXPECT_EQ(video.cells, before);
}

TEST_F(Windows, BoxAndDividers) {
  draw_box(con, {2, 3, 5, 8});
  // The box is given as top 2, left 3, bottom 5, right 8, so its top line covers the six columns 3
  // to 8.
  EXPECT_EQ(headless.text_at(2, 3, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(headless.text_at(3, 3, 6), "\xB3    \xB3");
  EXPECT_EQ(headless.text_at(5, 3, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(headless.attr_at(4, 8), attribute(con, colour::frame));

  draw_divider(con, {4, 3, 1, 5});
  EXPECT_EQ(headless.text_at(4, 3, 6), "\xC3\xC4\xC4\xC4\xC4\xB4");
  draw_divider(con, {10, 20, 2, 4});
  std::string column;
  // One row more is read at each end to show that the divider stops at rows 10 and 13.
  for (int row = 9; row <= 14; ++row) column += static_cast<char>(video.ch(row, 20));
  EXPECT_EQ(column, " \xC2\xB3\xB3\xC1 ");
}

TEST_F(Windows, FramedWindowShadowAndTitle) {
  // The corners come here as left, top, right, bottom, unlike the top-first order of draw_box.
  framed_window(con, 10, 5, 20, 8, "AB", 9);
  const uint8_t frame = attribute(con, colour::frame);  // 0x13
  // The frame's 0x13 with its two halves swapped.
  const uint8_t shadow = 0x31;
  ASSERT_EQ(frame, 0x13);
  // Inside columns 11 to 19 the two letters leave three blanks before and four after.
  EXPECT_EQ(headless.text_at(6, 14, 2), "AB");
  EXPECT_EQ(headless.attr_at(6, 14), attribute(con, colour::title));
  EXPECT_EQ(headless.attr_at(7, 12), attribute(con, 9));
  EXPECT_EQ(video.border, attribute(con, 9) >> 4);
  for (int col = 11; col <= 20; ++col) EXPECT_EQ(headless.attr_at(9, col), shadow) << col;
  for (int row = 6; row <= 9; ++row) EXPECT_EQ(headless.attr_at(row, 21), shadow) << row;
  // The shadow starts one cell in from the corner, so these two cells keep the empty screen's
  // attribute.
  EXPECT_EQ(headless.attr_at(9, 10), 0x07);
  EXPECT_EQ(headless.attr_at(5, 21), 0x07);
}

TEST_F(Windows, ShadowBlinkBitIsCleared) {
  block->settings().colours()[colour::frame] = 0x1E;  // swapped: 0xE1
  framed_window(con, 0, 0, 5, 5, "", 9);
  // 0xE1 has the top bit set, which means blinking in a text attribute; without it 0x61 is left.
  EXPECT_EQ(headless.attr_at(6, 1), 0x61);
}

TEST_F(Windows, NoShadowOnTheLastRowOrColumn) {
  // Touching one edge drops both halves of the shadow: this window ends at column 79, and row 24
  // stays clear although it is on the screen.
  framed_window(con, 60, 10, 79, 23, "", 9);
  framed_window(con, 0, 20, 10, 24, "", 9);
  for (int col = 0; col < 80; ++col)
    EXPECT_EQ(headless.attr_at(24, col), col <= 10 ? 0x13 : 0x07) << col;  // its own frame only
  for (int row = 20; row <= 24; ++row) EXPECT_EQ(headless.attr_at(row, 11), 0x07) << row;
}

TEST_F(Windows, FourNestedWindowsAndTheFifthEndsTheProgram) {
  const Rect r{5, 5, 10, 30};
  for (int depth = 0; depth < 4; ++depth) {
    set_cursor(con, depth, depth);
    save_window(con, r);
    framed_window(con, r.left, r.top, r.right, r.bottom, std::string(1, static_cast<char>('1' + depth)), 9);
  }
  try {
    // The stack holds four windows. The refused save must not disturb them, since the loop below
    // still restores all four.
    save_window(con, r);
    FAIL() << "fifth save accepted";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.text, "Window Buffer Exceeded");
  }
  for (int depth = 3; depth >= 0; --depth) {
    restore_window(con, r);
    EXPECT_EQ(video.cursor_row, depth);
    EXPECT_EQ(con.row, depth);
    if (depth > 0) {
      // Undoing save number depth shows the window drawn before it: at depth 3 the title is '3',
      // from the round with depth 2.
      EXPECT_EQ(video.ch(6, 17), '1' + depth - 1);
    }
  }
  EXPECT_EQ(headless.row_text(6), std::string(80, ' '));
  EXPECT_EQ(headless.attr_at(6, 17), 0x07);
  restore_window(con, r);  // nothing saved: harmless
  EXPECT_EQ(con.depth, 0);
}

TEST_F(Windows, ClearScreenAndScroll) {
  put_text(con, 0, 0, "top", 1);
  put_text(con, 1, 0, "next", 1);
  scroll_window(con, {0, 0, 79, 1}, 1, 0x42);
  EXPECT_EQ(headless.text_at(0, 0, 4), "next");
  EXPECT_EQ(headless.attr_at(1, 0), 0x42);
  set_cursor(con, 7, 7);
  clear_screen(con, colour::background);
  EXPECT_EQ(headless.row_text(0), std::string(80, ' '));
  EXPECT_EQ(headless.attr_at(24, 79), 0x1B);
  EXPECT_EQ(video.border, 0x1);
  EXPECT_EQ(video.cursor_row, 0);
  EXPECT_EQ(video.cursor_col, 0);
}

TEST_F(Windows, MessageLineWaitsForAKeyAndPutsTheLineBack) {
  put_text(con, 24, 70, "keep", 2);
  put_text(con, 24, 77, "END", 2);
  EXPECT_THROW(message_line(con, "Disk full"), platform::OutOfKeys);  // caught while it waits
  // The message blanks columns 0 to 76 and leaves the last three alone: 9 letters, 68 blanks and
  // "END" make 80.
  EXPECT_EQ(headless.row_text(24), "Disk full" + std::string(68, ' ') + "END");
  EXPECT_EQ(headless.attr_at(24, 70), attribute(con, colour::message));

  // The exception left message_line before it could restore, so its saved line is taken off the
  // stack here.
  restore_window(con, {24, 0, 24, 79});
  headless.push_key('x');
  EXPECT_EQ(message_line(con, "Disk full"), 'x');
  EXPECT_EQ(headless.text_at(24, 70, 4), "keep");
  EXPECT_EQ(headless.attr_at(24, 70), 0x12);
  EXPECT_EQ(con.depth, 0);
}
