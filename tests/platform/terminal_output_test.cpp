// The screen writer on its own: the bytes it sends for a change, played on a
// screen model.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/terminal_output.h"
#include "support/screen_model.h"

namespace {

using platform::ColourStyle;
using platform::cursor_move;
using platform::kColumns;
using platform::kRows;

// Each case is checked twice: the bytes must match the table, and played on a model they must end
// at the target, with no sequence the model doesn't know. That second check catches a table row
// that is short but wrong.
TEST(CursorMove, PicksTheShortestForm) {
  struct Case {
    // Positions count from 0 and the sequences from 1, so row 9, column 19 is ESC[10;20H. A from
    // value of -1 means that the position is not known, which rules out moves relative to it.
    int from_row, from_col, row, col;
    const char* bytes;
  } cases[] = {
      {5, 10, 5, 10, ""},
      {-1, -1, 0, 0, "\x1b[H"},
      {-1, -1, 9, 0, "\x1b[10H"},
      {-1, -1, 9, 19, "\x1b[10;20H"},
      {5, 10, 5, 9, "\b"},  // Backspace: one byte left
      {5, 10, 5, 8, "\b\b"},
      {5, 10, 5, 2, "\x1b[3G"},  // as short as ESC[8D
      {5, 10, 5, 0, "\r"},
      {5, 10, 5, 11, "\x1b[C"},
      {5, 10, 5, 14, "\x1b[4C"},
      {5, 10, 5, 30, "\x1b[31G"},
      {5, 10, 6, 10, "\n"},  // next line, same column
      {5, 10, 6, 0, "\n\r"},
      {5, 10, 6, 4, "\n\x1b[5G"},
      {5, -1, 6, 0, "\n\r"},  // column unknown after the margin
      {5, -1, 5, 40, "\x1b[41G"},
      {5, 10, 4, 10, "\x1b[A"},
      {0, 0, 20, 70, "\x1b[21;71H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from_row << "," << c.from_col << " -> " << c.row << "," << c.col);
    const std::string move = cursor_move(c.from_row, c.from_col, c.row, c.col);
    EXPECT_EQ(move, c.bytes) << testing::PrintToString(move);
    test_support::ScreenModel model;
    // An unknown position starts the model at row 17 or column 79, which no such case has as its
    // target, so a move that leaned on the old position would end in the wrong place.
    model.row = c.from_row < 0 ? 17 : c.from_row;
    model.col = c.from_col < 0 ? 79 : c.from_col;
    model.play(move);
    EXPECT_EQ(model.row, c.row);
    EXPECT_EQ(model.col, c.col);
    EXPECT_EQ(model.unknown, "");
  }
}

class ScreenWriterTest : public testing::Test {
 protected:
  // Draws and plays what was sent; returns those bytes.
  std::string draw(ColourStyle style = ColourStyle::Colour16) {
    std::string out;
    writer_.draw(video_, style, out);
    model_.play(out);
    // Checked on every draw, so a test that compares only bytes still proves that the whole
    // picture and the cursor are right.
    EXPECT_EQ(model_.differences(video_, style), "");
    EXPECT_EQ(model_.row, video_.cursor_row);
    EXPECT_EQ(model_.col, video_.cursor_col);
    return out;
  }

  platform::Video video_;
  platform::ScreenWriter writer_{platform::KeyFamily::Xterm};
  test_support::ScreenModel model_;
};

TEST_F(ScreenWriterTest, AColourChangeSendsOnlyTheColourThatChanges) {
  video_.scroll(0, 0, 24, 79, 0, 0x1E);
  video_.cursor_row = 24, video_.cursor_col = 0;
  draw();
  for (int c = 10; c < 14; ++c) video_.ch(3, c) = 'x';
  video_.attr(3, 12) = 0x1F;  // bright white on the same blue
  video_.attr(3, 13) = 0x1F;
  // The cursor belongs just behind the last x, where writing leaves it, so no move follows the
  // text.
  video_.cursor_row = 3, video_.cursor_col = 14;
  // The blank screen needed only its background; the text adds its foreground.
  EXPECT_EQ(draw(), "\x1b[4;11H\x1b[93mxx\x1b[97mxx");
}

TEST_F(ScreenWriterTest, ABlankShowsOnlyItsBackground) {
  video_.scroll(0, 0, 24, 79, 0, 0x1E);
  video_.cursor_row = 24, video_.cursor_col = 0;
  draw();
  for (int c = 0; c < 80; ++c) video_.attr(5, c) = 0x1F;  // another foreground on blanks: nothing to send
  EXPECT_EQ(draw(), "");
  for (int c = 0; c < 80; ++c) video_.attr(6, c) = 0x4F;  // another background: only the background
  // Row 6 is ESC[7H, and 41 is the red background of 0x4F; its foreground is never sent. The last
  // move takes the cursor back to row 24, column 0.
  EXPECT_EQ(draw(), "\x1b[7H\x1b[41m" + std::string(80, ' ') + "\x1b[25H");
}

TEST_F(ScreenWriterTest, BackspaceCostsAFewBytes) {
  video_.scroll(0, 0, 24, 79, 0, 0x1E);
  const std::string typed = "1234";
  for (size_t i = 0; i < typed.size(); ++i) video_.ch(8, 20 + static_cast<int>(i)) = static_cast<uint8_t>(typed[i]);
  video_.cursor_row = 8, video_.cursor_col = 24;
  draw();
  video_.ch(8, 23) = ' ';
  video_.cursor_col = 23;
  // The cursor stands at column 24: one step back to 23, a space over the 4, which moves it to 24
  // again, and one step back. The blank has the background already in use, so no colour is sent.
  EXPECT_EQ(draw(), "\b \b");
}

TEST_F(ScreenWriterTest, RandomChangesKeepTheScreenInStep) {
  std::mt19937 random(11);
  for (ColourStyle style : {ColourStyle::Colour16, ColourStyle::Colour8, ColourStyle::Mono}) {
    SCOPED_TRACE(static_cast<int>(style));
    // Both sides start over together: the writer forgets what it has sent and the model is blank
    // again. Resetting only one would leave them out of step, and the same attributes look
    // different in the next style.
    writer_.invalidate();
    model_ = {};
    for (int round = 0; round < 40; ++round) {
      test_support::scramble(video_, random, 60);
      SCOPED_TRACE("round " + std::to_string(round));
      draw(style);
    }
  }
}

TEST_F(ScreenWriterTest, NothingChangedSendsNothing) {
  video_.scroll(0, 0, 24, 79, 0, 0x1F);
  draw();
  EXPECT_EQ(draw(), "");
}

TEST_F(ScreenWriterTest, TooSmallMessageThenAFullRedraw) {
  video_.scroll(0, 0, 24, 79, 0, 0x1F);
  draw();
  std::string out;
  writer_.draw_too_small(60, 20, out);
  EXPECT_TRUE(writer_.message_shown());
  EXPECT_NE(out.find("The terminal is too small: 60 x 20."), std::string::npos);
  // The message was never played on model_, and a new model knows nothing of the earlier screen,
  // so this passes only if the redraw sends all that the picture needs.
  test_support::ScreenModel fresh;
  const std::string redraw = [&] {
    std::string o;
    writer_.draw(video_, ColourStyle::Colour16, o);
    return o;
  }();
  fresh.play(redraw);
  EXPECT_EQ(fresh.differences(video_, ColourStyle::Colour16), "");
  EXPECT_FALSE(writer_.message_shown());
}

}  // namespace
