/*
 * Drives the warning shown before leaving without saving, with scripted keys and a save function
 * supplied by the test. The result is 1 to leave and 0 to stay, and a save that fails keeps the
 * window open for another answer. When the script runs dry the headless backend throws OutOfKeys,
 * which the tests use to stop with the window still on screen and inspect it. After a normal
 * answer the window must be closed again, with con.depth back at 0.
 */
#include "screens/exit_warning.h"

#include <vector>

#include "commands_fixture.h"
#include "console/screen_output.h"
#include "platform/key_codes.h"

using report::SaveResult;
using screens::exit_warning;

using ExitWarning = CommandsTest;

TEST_F(ExitWarning, TextsAndCursorInWindowZero) {
  fill_screen();
  headless.push_key('x');  // ignored; the script then runs dry with the window open
  EXPECT_THROW(exit_warning(con, {}), platform::OutOfKeys);
  struct Text {
    int row, col;
    std::string text;
  };
  for (const auto& t : {Text{9, 36, "WARNING!"},
                        {10, 22, "You Are About To Exit Without Saving"},
                        {11, 26, "Exit Without Saving? (Y/N)"},
                        {13, 28, "or F3 to Save and Exit"}}) {
    EXPECT_EQ(headless.text_at(t.row, t.col, static_cast<int>(t.text.size())), t.text) << headless.dump();
    EXPECT_EQ(headless.attr_at(t.row, t.col), attr(10));
  }
  EXPECT_EQ(headless.attr_at(8, 20), attr(3));                    // frame corner
  EXPECT_EQ(headless.attr_at(15, 21), headless.attr_at(15, 60));  // shadow below and to the right
  EXPECT_NE(headless.attr_at(15, 21), 0x07);
  // The prompt starts at column 26 and is 26 characters long, so the cursor waits at column 52,
  // right behind it.
  EXPECT_EQ(video.cursor_row, 11);
  EXPECT_EQ(video.cursor_col, 52);
  // Row 12 is kept free for the message of a failed save and is blank until then.
  EXPECT_EQ(headless.text_at(12, 21, 38), std::string(38, ' '));
}

TEST_F(ExitWarning, KeysAndSaveResults) {
  struct Case {
    const char* name;
    std::vector<uint16_t> keys;
    std::vector<SaveResult> saves;  // what each save attempt reports, in order
    int result;
  };
  const Case cases[] = {
      {"Enter stays", {key::Enter}, {}, 0},
      {"n stays", {'n'}, {}, 0},
      {"N stays", {'N'}, {}, 0},
      {"y leaves", {'y'}, {}, 1},
      {"Y leaves", {'Y'}, {}, 1},
      {"others ignored", {'q', key::Esc, key::F2, 'N'}, {}, 0},
      {"F3 saves and leaves", {key::F3}, {SaveResult::saved}, 1},
      {"failed save stays open, then leave knowingly", {key::F3, 'Y'}, {SaveResult::write_failed}, 1},
      {"failed save, then stay", {key::F3, key::Enter}, {SaveResult::write_failed}, 0},
      {"abandoned save, retry succeeds", {key::F3, key::F3}, {SaveResult::not_saved, SaveResult::saved}, 1},
  };
  for (const auto& c : cases) {
    fill_screen();
    for (auto k : c.keys) headless.push_key(k);
    size_t calls = 0;
    // Each attempt takes the next listed result. One attempt too many makes at() throw, and one
    // too few shows in the count below.
    const int result = exit_warning(con, [&] { return c.saves.at(calls++); });
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(calls, c.saves.size()) << c.name;
    EXPECT_EQ(headless.keys_left(), 0u) << c.name;
    EXPECT_EQ(con.depth, 0) << c.name;
    if (c.saves.empty()) {
      EXPECT_TRUE(screen_is_filled()) << c.name;
    }
  }
}

TEST_F(ExitWarning, SaveClearsLine24AndFailureIsShown) {
  fill_screen();
  headless.push_key(key::F3);
  EXPECT_THROW(exit_warning(con,
                            [&] {
                              console::put_text(con, 24, 0, "Saving...", 9);
                              return SaveResult::write_failed;
                            }),
               platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(24, 0, 22), std::string(22, ' '));
  EXPECT_EQ(headless.attr_at(24, 0), attr(11));
  EXPECT_NE(headless.row_text(12).find(std::string(screens::kSaveFailedText)), std::string::npos) << headless.dump();
  EXPECT_EQ(headless.beeps(), 1);

  // Without a way to save, F3 cannot pretend that it saved.
  con.depth = 0;
  // The exception above left the window open, hence the depth reset before this call. With no save
  // function F3 must not count as leaving, so Enter is still read and gives 0.
  headless.push_keys({key::F3, key::Enter});
  EXPECT_EQ(exit_warning(con, {}), 0);

  headless.push_key(key::F3);
  // A save that was given up has a text of its own, different from the one for a failed write.
  EXPECT_THROW(exit_warning(con, [] { return SaveResult::not_saved; }), platform::OutOfKeys);
  EXPECT_NE(headless.row_text(12).find(std::string(screens::kNotSavedText)), std::string::npos);
}
