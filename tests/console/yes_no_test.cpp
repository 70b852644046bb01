/*
 * Queues scripted keys on a headless console before each ask_yes_no call, then checks the answer,
 * the drawn question, the cursor and the beeps.
 */
#include "console/yes_no.h"

#include "console/screen_output.h"
#include "console_fixture.h"
#include "platform/key_codes.h"

using namespace console;

using YesNo = ConsoleTest;

TEST_F(YesNo, QuestionCursorAndDefault) {
  headless.push_keys({'x', key::Enter});
  EXPECT_EQ(ask_yes_no(con, 24, 0, "Are you sure <Y/N>? Y", colour::prompt, true), kYes);
  EXPECT_EQ(headless.text_at(24, 0, 21), "Are you sure <Y/N>? Y");
  EXPECT_EQ(headless.attr_at(24, 0), attribute(con, colour::prompt));
  EXPECT_EQ(video.cursor_row, 24);
  // The question has 21 characters from column 0, so column 20 holds its last one, the default
  // letter.
  EXPECT_EQ(video.cursor_col, 20);
  EXPECT_EQ(headless.beeps(), 0);  // other keys are ignored

  headless.push_keys({key::Enter});
  EXPECT_EQ(ask_yes_no(con, 11, 21, "ZAP Comp <Y/N>? N", 9, false), kNo);
  EXPECT_EQ(video.cursor_col, 37);
}

TEST_F(YesNo, AnswersInEitherCaseAndExtraKeys) {
  struct Case {
    uint16_t key;
    uint16_t answer;
  };
  for (auto [k, answer] : {Case{'y', kYes}, {'Y', kYes}, {'n', kNo}, {'N', kNo}, {key::F3, key::F3}}) {
    headless.push_key(k);
    EXPECT_EQ(ask_yes_no(con, 24, 0, "Q? N", 5, false, {key::F3}), answer) << k;
  }
  headless.push_keys({'q', key::Esc});
  // With the last argument true the unaccepted q beeps; Esc is listed, so it ends the question.
  EXPECT_EQ(ask_yes_no(con, 24, 0, "Q? N", 5, false, {key::Esc}, true), key::Esc);
  EXPECT_EQ(headless.beeps(), 1);
}
