// The end-of-screen question on A-1 and in the market grid: every answer key,
// the digit jump, and the questions that guard leaving.
#include "screens/end_of_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/key_codes.h"

namespace {

// A colour number to pass through attr(), not the attribute byte itself.
constexpr int kQuestionColour = 5;

class EndOfScreenTest : public EditorTest {
 protected:
  // Puts the cursor on field 5 of A-1 with 25 stops, which gives the numbers expected below: the
  // last stop is 24, and a declined question returns to 5.
  EndOfScreenTest() {
    calc.pos.screen = 0;
    calc.pos.section = 'A';
    calc.pos.page = 0;
    calc.pos.field = 5;
    calc.pos.stop_count = 25;
  }
  // The market grid on comparable #1 (screen I, fields 33-65).
  void in_grid() {
    // The stop count is an end index for the column, not a length: the stops run from 33 to 61,
    // although the column's fields go on to 65.
    calc.pos.screen = 14;
    calc.pos.section = 'I';
    calc.pos.field = 40;
    calc.pos.grid_column = 2;
    calc.pos.column_first_field = 33;
    calc.pos.stop_count = 62;
  }
  // The key works both ways. Going in, it is the key that led to the question and decides which
  // one is asked; coming out, it is the key the caller acts on.
  int ask(uint16_t& key, std::initializer_list<uint16_t> answers) {
    headless.push_keys(answers);
    return screens::end_of_screen(session, key);
  }
};

// A result of -1 leaves the screen with key_after; any other result is the field where editing
// goes on.
struct Answer {
  std::vector<uint16_t> keys;  // typed at the question
  int result;
  uint16_t key_after;  // the key the caller goes on with
};

TEST_F(EndOfScreenTest, AnswersOnAFormScreen) {
  // A digit jumps that many tenths into the 25 stops, truncated: '5' gives 12 and '9' gives 22.
  // Letters of sections come back in upper case and F10 comes back as Esc. In the last case three
  // keys without a meaning here are read and dropped before 'Y' answers.
  const Answer cases[] = {
      {{'Y'}, -1, key::Enter},
      {{key::Enter}, -1, key::Enter},
      {{'n'}, 0, key::Enter},
      {{key::Down}, 0, key::Enter},
      {{key::CtrlX}, 0, key::Enter},
      {{key::F9}, 0, key::Enter},
      {{key::Up}, 24, key::Enter},
      {{key::F5}, 24, key::Enter},
      {{key::CtrlE}, 24, key::Enter},
      {{key::F3}, -1, key::F3},
      {{key::F10}, -1, key::Esc},
      {{key::PgDn}, -1, key::PgDn},
      {{key::PgUp}, -1, key::PgUp},
      {{key::F1}, -1, key::F1},
      {{key::ShiftF1}, -1, key::ShiftF1},
      {{'c'}, -1, 'C'},
      {{'O'}, -1, 'O'},
      {{'A'}, -1, 'A'},
      {{'0'}, 0, key::Enter},
      {{'5'}, 12, key::Enter},
      {{'9'}, 22, key::Enter},
      {{'Z', 'P', key::Tab, 'Y'}, -1, key::Enter},
  };
  for (const Answer& a : cases) {
    for (uint16_t k : a.keys) headless.push_key(k);
    // Reset for each case, because the call overwrites it and its value on entry selects the
    // question.
    uint16_t key = key::Enter;
    EXPECT_EQ(screens::end_of_screen(session, key), a.result) << "answer " << a.keys[0];
    EXPECT_EQ(key, a.key_after) << "answer " << a.keys[0];
    EXPECT_EQ(headless.keys_left(), 0u);
    EXPECT_EQ(at(24, 0, 22), std::string(22, ' '));
  }
}

TEST_F(EndOfScreenTest, QuestionTextByKeyAndHelpAndSaveAskAgain) {
  std::vector<std::string> shown;
  session.hooks.help = [&](int page) {
    EXPECT_EQ(page, 7);
    shown.push_back(at(24, 0, 21));
    EXPECT_EQ(headless.attr_at(24, 0), attr(kQuestionColour));
  };
  uint16_t key = key::Enter;
  EXPECT_EQ(ask(key, {key::AltH, key::F2, 'Y'}), -1);
  key = key::F3;
  EXPECT_EQ(ask(key, {key::AltH, 'Y'}), -1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Are these OK <Y/N>? Y", "Are you sure <Y/N>? Y"}));
  // F2 was pressed in the first call alone; leaving with F3 and 'Y' does not save by itself here.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(key, key::F3);
}

TEST_F(EndOfScreenTest, SaveThatDidNotHappenSaysSo) {
  save_result = report::SaveResult::write_failed;
  uint16_t key = key::Enter;
  std::string message;
  // The failure message stands at column 50 of the question's line, and it is read through the
  // help hook before the question is answered.
  session.hooks.help = [&](int) { message = at(24, 50, 22); };
  EXPECT_EQ(ask(key, {key::F2, key::AltH, 'Y'}), -1);
  EXPECT_EQ(message, "Save Failed: NOT Saved");
  EXPECT_EQ(headless.beeps(), 1);
}

TEST_F(EndOfScreenTest, InTheGridTheColumnIsTheScreen) {
  in_grid();
  uint16_t key = key::Enter;
  // "No" goes back to the first field of the column, 33, and not to field 0 of the table. The
  // stored start is then zeroed, so it has to be set again for the next question.
  EXPECT_EQ(ask(key, {'N'}), 33);
  EXPECT_EQ(calc.pos.column_first_field, 0);  // used once

  calc.pos.column_first_field = 33;
  EXPECT_EQ(ask(key, {'5'}), 33 + 14);  // (62 - 33) / 2, truncated
  EXPECT_EQ(calc.pos.column_first_field, 0);

  // Up takes the last stop, 62 - 1 = 61, and does not depend on the column start, which is 0 by
  // now.
  EXPECT_EQ(ask(key, {key::Up}), 61);
  EXPECT_EQ(ask(key, {'j'}), -1);
  EXPECT_EQ(key, 'J');
}

TEST_F(EndOfScreenTest, PageKeysPageAWholeGrid) {
  in_grid();
  uint16_t key = key::Enter;
  EXPECT_EQ(ask(key, {key::PgDn}), -1);
  EXPECT_EQ(key, key::PgDn);
  // The position jumps from screen 14 to the last screen of the grid, so the caller's usual step
  // to the next screen leads out of it.
  EXPECT_EQ(calc.pos.screen, 16);  // the next screen after it is L-1
}

TEST_F(EndOfScreenTest, JumpToAComparableTakesTheKeyItQueued) {
  in_grid();
  uint16_t key = key::Enter;
  EXPECT_EQ(ask(key, {key::CtrlF3}), -1);
  // Comparable #3 is the column of section K, and its letter is returned as if it had been typed
  // at the question. The empty queue shows that the letter does not remain for a later read.
  EXPECT_EQ(key, 'K');
  EXPECT_EQ(headless.keys_left(), 0u);

  // Outside the grid the key does nothing.
  calc.pos.screen = 0;
  calc.pos.grid_column = 0;
  // Ctrl-F3 is ignored here, so 'Y' is needed to end the question, and the key comes back as it
  // went in.
  EXPECT_EQ(ask(key, {key::CtrlF3, 'Y'}), -1);
  EXPECT_EQ(key, 'K');
}

// F3 with save_flag off brings up the exit warning in place of the plain question. Staying returns
// the current field, 5, and turns the flag on; both ways of leaving keep it off.
TEST_F(EndOfScreenTest, ExitWarningAfterEsc) {
  state.save_flag = false;
  uint16_t key = key::F3;
  EXPECT_EQ(ask(key, {'N'}), 5);  // stays, and the report will be saved
  EXPECT_TRUE(state.save_flag);

  state.save_flag = false;
  EXPECT_EQ(ask(key, {key::F3}), -1);  // saved and leaving: nothing is saved again
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(state.save_flag);

  state.save_flag = false;
  EXPECT_EQ(ask(key, {'Y'}), -1);
  EXPECT_EQ(saves, 1);
}

TEST_F(EndOfScreenTest, GuardingQuestions) {
  struct Case {
    uint16_t key;
    uint16_t answer;
    int result;
  };
  // Enter shows the default of each question: yes for Alt-M, no for Alt-Z. A refusal returns to
  // field 5 and turns save_flag on, and the key is left unchanged either way.
  const Case cases[] = {
      {key::AltM, key::Enter, -1}, {key::AltM, 'n', 5}, {key::AltZ, 'y', -1},
      {key::AltZ, key::Enter, 5},  {key::AltC, 'N', 5}, {key::AltI, 'Y', -1},
  };
  for (const Case& c : cases) {
    state.save_flag = false;
    uint16_t key = c.key;
    EXPECT_EQ(ask(key, {c.answer}), c.result) << c.key << " " << c.answer;
    EXPECT_EQ(key, c.key);
    if (c.result != -1) {
      EXPECT_TRUE(state.save_flag);
    }
  }
}

}  // namespace
