/*
 * Drives the yes/no questions and the review window with queued keys and reads back the screen,
 * the cursor and the result. With no key queued a question throws OutOfKeys while its window is
 * still drawn, which is how the texts are examined. With keys queued it returns, and the earlier
 * screen must be back. Rounds that ask again set con.depth to 0 first, as the throw skips the
 * normal end of a question.
 */
#include "screens/question_windows.h"

#include <fstream>

#include "commands_fixture.h"
#include "platform/key_codes.h"

using namespace screens;

using QuestionWindows = CommandsTest;

TEST_F(QuestionWindows, ExchangeQuestionTextsAndAnswers) {
  struct Case {
    uint16_t key;
    std::string text;
    int col, cursor;
  };
  // The cursor rests on the default answer, the last character of the text: 37 characters from
  // column 21 put it at 21 + 37 - 1 = 57. The start column centres the text on 80 columns, rounded
  // down.
  const Case cases[] = {
      {key::AltC, "Import Market Grid Data from Comps? Y", 21, 57},
      {key::AltE, "Export Market Grid Data to Comps? Y", 22, 56},
      {key::AltI, "Scan Data Into Form? Y", 29, 50},
      {key::AltM, "Import Market Grid Data from Data Service? Y", 18, 61},
  };
  for (const auto& c : cases) {
    con.depth = 0;
    EXPECT_THROW(exchange_question(con, c.key), platform::OutOfKeys);
    EXPECT_EQ(headless.text_at(11, c.col, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(headless.attr_at(11, c.col), attr(10));
    EXPECT_EQ(headless.attr_at(9, 15), attr(3));  // window 1's frame
    EXPECT_EQ(video.cursor_col, c.cursor);
  }
  struct Answer {
    std::initializer_list<uint16_t> keys;
    int result;
  };
  // Enter takes the shown Y. Keys that are no answer, Esc among them, are passed over until one
  // is, so x, Esc, Enter gives 1.
  for (const auto& a : {Answer{{key::Enter}, 1},
                        {{'y'}, 1},
                        {{'Y'}, 1},
                        {{'n'}, 0},
                        {{'N'}, 0},
                        {{'x', key::Esc, key::Enter}, 1},
                        {{key::F3, 'n'}, 0}}) {
    con.depth = 0;
    fill_screen();
    headless.push_keys(a.keys);
    EXPECT_EQ(exchange_question(con, key::AltM), a.result);
    EXPECT_EQ(headless.keys_left(), 0u);
    EXPECT_TRUE(screen_is_filled());
  }
  // No key is queued here, so reading one would throw.
  EXPECT_EQ(exchange_question(con, key::AltP), 0);  // asks nothing
}

TEST_F(QuestionWindows, ZapQuestionPerTarget) {
  struct Case {
    ZapTarget target;
    std::string text;
    int col, cursor;
  };
  for (const auto& c : {Case{ZapTarget::comp, "ZAP Comp <Y/N>? N", 31, 47},
                        {ZapTarget::addendum, "ZAP Addendum <Y/N>? N", 29, 49},
                        {ZapTarget::screen, "ZAP Screen <Y/N>? N", 30, 48}}) {
    con.depth = 0;
    EXPECT_THROW(zap_question(con, c.target), platform::OutOfKeys);
    EXPECT_EQ(headless.text_at(11, c.col, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(headless.attr_at(11, c.col), attr(10));
    EXPECT_EQ(video.cursor_col, c.cursor);
  }
  struct Answer {
    std::initializer_list<uint16_t> keys;
    int result;
  };
  // Here Enter gives 0, because the shown default is N.
  for (const auto& a : {Answer{{key::Enter}, 0}, {{'n'}, 0}, {{'y'}, 1}, {{'Y'}, 1}, {{'q', key::F3, 'Y'}, 1}}) {
    con.depth = 0;
    fill_screen();
    headless.push_keys(a.keys);
    EXPECT_EQ(zap_question(con, ZapTarget::screen), a.result);
    EXPECT_EQ(headless.keys_left(), 0u);
    EXPECT_TRUE(screen_is_filled());
  }
}

TEST_F(QuestionWindows, ReviewWindowWithAndWithoutResultFile) {
  EXPECT_EQ(review_file_name("SMITH"), "SMITH.$R$");
  const std::string path = "C:\\SMITH.$R$";

  // Starts as true to prove that the window sets it to false before it waits for a key.
  bool shown = true;
  EXPECT_THROW(review_window(con, fs, path, shown), platform::OutOfKeys);
  EXPECT_FALSE(shown);
  EXPECT_EQ(headless.text_at(10, 28, 18), "On-Screen Quilvane");
  EXPECT_EQ(headless.text_at(12, 27, 25), "Press A to begin Analysis");
  EXPECT_EQ(video.cursor_start, 15);  // hidden while asking

  struct Case {
    bool file;
    uint16_t key;
    int result;
    bool view;
  };
  // Unlike in the questions above, a key such as x ends this window with 0. Enter gives 1 only
  // when there is a result file to view. The rows with the file must come last, because once
  // written it stays in place.
  const Case cases[] = {
      {false, key::Enter, 0, false}, {false, 'a', 1, false}, {false, 'A', 1, false}, {false, 'x', 0, false},
      {true, key::Enter, 1, true},   {true, 'a', 1, false},  {true, 'Q', 0, false},
  };
  for (const auto& c : cases) {
    if (c.file) std::ofstream(dir / "SMITH.$R$") << "done";
    con.depth = 0;
    fill_screen();
    // The opposite of what is expected, so a flag left untouched fails.
    bool view = !c.view;
    headless.push_key(c.key);
    EXPECT_EQ(review_window(con, fs, path, view), c.result) << c.file << " " << c.key;
    EXPECT_EQ(view, c.view) << c.file << " " << c.key;
    EXPECT_TRUE(screen_is_filled());
    EXPECT_EQ(video.cursor_start, 0);
    EXPECT_EQ(video.cursor_end, 7);
  }

  con.depth = 0;
  bool view = false;
  EXPECT_THROW(review_window(con, fs, path, view), platform::OutOfKeys);
  struct Text {
    int row, col;
    std::string text;
  };
  for (const auto& t : {Text{9, 28, "On-Screen Quilvane"},
                        {10, 31, "Analysis Complete"},
                        {12, 27, "Press <Return> to View or"},
                        {13, 27, "Press A to begin Analysis"}})
    EXPECT_EQ(headless.text_at(t.row, t.col, static_cast<int>(t.text.size())), t.text);
}
