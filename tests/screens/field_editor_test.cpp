// The field editor driven by keys on the headless backend: moving between
// fields and screens, typing, numbers, choice groups, automatic saves and the
// document keys.
#include "screens/field_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/grid_pages.h"
#include "editor_fixture.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "screens/row_navigation.h"

namespace {

constexpr int kA1 = 0, kB1 = 1, kB2 = 2, kE1 = 9, kO2 = 20, kT1 = 28;

class FieldEditorTest : public EditorTest {
 protected:
  FieldEditorTest() {
    stores.services.doc_file = [](std::string_view name) -> std::optional<std::string> {
      return "C:\\" + std::string(name);
    };
  }

  // Edits the section from field `start` of its first screen with the keys;
  // returns the key that ended the walk.
  int walk(char section, int start, std::initializer_list<uint16_t> keys, bool extra = false, int screen = 0) {
    headless.push_keys(keys);
    calc.pos.field = 0;
    calc.pos.resume_field = start;
    position.resume_flag = screen != 0;
    position.resume_screen = screen;
    return screens::edit_form_section(session, section, extra, extra);
  }
  // Alt-H in a text field shows what line 24 holds from column 50 at that
  // moment (the next key clears the message area).
  std::string& watch_messages() {
    session.editor.hooks.help = [this](int) { message = at(24, 50, 22); };
    return message;
  }
  std::string message;
  void type(const std::string& text) { headless.push_text(text); }
  void set_zero_text(int style, const char* text) {
    std::strcpy(reinterpret_cast<char*>(block->settings().data() + platform::setting_at::zero_texts + style * 16),
                text);
  }
};

TEST_F(FieldEditorTest, TypedTextIsStoredAndEnterMovesToTheNextStop) {
  headless.push_text("SMITH");
  EXPECT_EQ(walk('A', 1, {key::Enter, key::F1}), key::F1);
  EXPECT_EQ(value(kA1, 1), "SMITH");
  EXPECT_EQ(calc.pos.field, 2);
  EXPECT_EQ(at(0, 0, 6), "A-1-3 ");
  EXPECT_EQ(report.position.field, 2);
}

// Where each key takes the cursor on A-1 from a field of row 12 (A-1-11,
// A-1-12 and A-1-13 share it) or row 13 (the rights choice and its text,
// which the calculations skip going down while the third choice is empty).
TEST_F(FieldEditorTest, KeysMoveTheCursor) {
  struct Case {
    int from;
    std::vector<uint16_t> keys;
    int to;
  };
  const Case cases[] = {
      {10, {key::Tab}, 11}, {12, {key::Tab}, 10},  {10, {key::ShiftTab}, 12},
      {13, {key::Tab}, 16}, {0, {key::Tab}, 0},    {11, {key::Up}, 10},
      {16, {key::Up}, 13},  {13, {key::Down}, 17}, {12, {key::CtrlX, key::F9}, 17},
      {11, {key::F5}, 10},  {5, {key::Right}, 5},  {5, {key::F4}, 5},
      {5, {key::F2}, 5},
  };
  for (const Case& c : cases) {
    for (uint16_t k : c.keys) headless.push_key(k);
    EXPECT_EQ(walk('A', c.from, {key::F1}), key::F1);
    EXPECT_EQ(calc.pos.field, c.to) << "from " << c.from << " key " << c.keys[0];
    EXPECT_EQ(headless.keys_left(), 0u);
  }
}

TEST_F(FieldEditorTest, NextOnRowWrapsAndStaysAlone) {
  const auto fields = form.field_table(kA1);
  calc.pos.stop_count = form::stop_count(fields);
  calc.pos.field = 12;
  EXPECT_EQ(screens::next_on_row(fields, calc.pos), 10);
  calc.pos.field = 10;
  EXPECT_EQ(screens::previous_on_row(fields, calc.pos), 12);
  calc.pos.field = 4;  // the address has its row to itself
  EXPECT_EQ(screens::next_on_row(fields, calc.pos), 4);
}

TEST_F(FieldEditorTest, LeavingKeysEndTheWalkAndMenuModeLeavesWithF4) {
  for (uint16_t k : {key::F1, key::ShiftF1}) {
    EXPECT_EQ(walk('A', 3, {k}), k);
    EXPECT_EQ(calc.pos.screen, kA1);
  }
  headless.push_key(key::F4);
  calc.pos.resume_field = 3;
  EXPECT_EQ(screens::edit_form_section(session, 'A', false, true), key::F4);
  EXPECT_EQ(at(24, 10, 4), "MENU");
}

TEST_F(FieldEditorTest, F3AsksAndEscLeavesThroughTheExitWarning) {
  EXPECT_EQ(walk('A', 3, {key::F3, 'Y'}), key::F3);
  EXPECT_TRUE(state.save_flag);

  EXPECT_EQ(walk('A', 3, {key::Esc, 'N', key::F1}), key::F1);  // declined: still editing, to be saved
  EXPECT_TRUE(state.save_flag);
  EXPECT_EQ(calc.pos.field, 3);

  EXPECT_EQ(walk('A', 3, {key::Esc, 'Y'}), key::F3);
  EXPECT_FALSE(state.save_flag);
  EXPECT_EQ(saves, 0);
}

TEST_F(FieldEditorTest, EnterOnTheLastStopAsksAndYesGoesToTheNextScreen) {
  // A-1-25 is the last stop of A-1.
  EXPECT_EQ(walk('A', 24, {key::Enter, 'Y', key::F1}), key::F1);
  EXPECT_EQ(calc.pos.screen, kB1);
  EXPECT_EQ(calc.pos.field, 0);

  // "N" goes back to the first field of the screen.
  EXPECT_EQ(walk('A', 24, {key::Enter, 'N', key::F1}), key::F1);
  EXPECT_EQ(calc.pos.screen, kA1);
  EXPECT_EQ(calc.pos.field, 0);
}

TEST_F(FieldEditorTest, ScreenEndingInDisplayOnlyFieldsAsksAfterItsLastStop) {
  // B-1 ends with computed fields after its last stop.
  const auto fields = form.field_table(kB1);
  const int last = form::stop_count(fields) - 1;
  ASSERT_LT(last + 1, static_cast<int>(fields.size()));
  std::string question;
  session.hooks.help = [&](int) { question = at(24, 0, 21); };
  EXPECT_EQ(walk('B', last, {key::Enter, key::AltH, key::F1}), key::F1);
  EXPECT_EQ(question, "Are these OK <Y/N>? Y");
}

TEST_F(FieldEditorTest, UpOnTheFirstStopShowsThePreviousScreenOnItsLastStop) {
  EXPECT_EQ(walk('B', 0, {key::Up, key::F1}), key::F1);
  EXPECT_EQ(calc.pos.screen, kA1);
  EXPECT_EQ(calc.pos.field, 24);
  EXPECT_EQ(at(0, 0, 7), "A-1-25 ");
}

TEST_F(FieldEditorTest, PageKeysOpenEachScreenOnTheQuestion) {
  // PgDn from A-1, then PgDn at the question of B-1, then N starts editing B-2.
  EXPECT_EQ(walk('A', 3, {key::PgDn, key::PgDn, 'N', key::F1}), key::F1);
  EXPECT_EQ(calc.pos.screen, kB2);
  EXPECT_EQ(calc.pos.field, 0);
  EXPECT_EQ(walk('B', 0, {key::PgUp, key::PgUp, key::F1}), key::F1);  // not before screen 0
  EXPECT_EQ(calc.pos.screen, kA1);
}

TEST_F(FieldEditorTest, PagingPastTheReportReturnsToTheMenuWithNoPosition) {
  EXPECT_EQ(walk('O', 0, {key::PgDn, key::PgDn}), key::F1);
  EXPECT_EQ(calc.pos.section, 'P');
  EXPECT_EQ(calc.pos.screen, kO2 + 1);
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(FieldEditorTest, SectionLetterAtTheQuestionGoesToThatSection) {
  EXPECT_EQ(walk('A', 24, {key::Enter, 'e', key::F1}), key::F1);
  EXPECT_EQ(calc.pos.screen, kE1);
}

TEST_F(FieldEditorTest, AutosaveEveryThirdScreenChange) {
  set_byte(platform::setting_at::autosave_screens, 3);
  state.autosave_counter = 3;
  // Six screen changes by PgDn at each screen's question.
  walk('A', 0, {key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::F1});
  EXPECT_EQ(calc.pos.screen, 6);
  EXPECT_EQ(saves, 2);
}

TEST_F(FieldEditorTest, FailedAutosaveSaysSoAndIsTriedAgainAtTheNextScreen) {
  set_byte(platform::setting_at::autosave_screens, 3);
  state.autosave_counter = 0;
  save_result = report::SaveResult::write_failed;
  std::string shown;  // at B-1's question, as it opens
  session.hooks.help = [&](int) { shown = at(24, 50, 22); };
  walk('A', 0, {key::PgDn, key::AltH, key::F1});
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(shown, "Save Failed: NOT Saved");
  EXPECT_GE(headless.beeps(), 2);

  save_result = report::SaveResult::saved;
  walk('A', 0, {key::PgDn, key::F1});
  EXPECT_EQ(saves, 3);  // saved at once, then counting down again
  EXPECT_EQ(state.autosave_counter, 1);
}

TEST_F(FieldEditorTest, F2SavesAndSaysWhenItDidNot) {
  walk('A', 3, {key::F2, key::F1});
  EXPECT_EQ(saves, 1);
  save_result = report::SaveResult::not_saved;
  const std::string& shown = watch_messages();
  walk('A', 3, {key::F2, key::AltH, key::F1});
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(shown.substr(0, 16), "Report NOT Saved");
}

TEST_F(FieldEditorTest, WalkingThroughRatingsKeepsEveryMark) {
  const auto fields = form.field_table(kB2);
  std::vector<std::string> before;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].type() == form::kChoiceOrText) set_value(kB2, static_cast<int>(i) + 1, "X");
    before.push_back(value(kB2, static_cast<int>(i)));
  }
  headless.push_keys({key::Enter, key::Enter, key::Down, key::F9, key::CtrlX, key::Up, key::F5, key::CtrlE});
  walk('B', 0, {key::F1}, false, 1);
  // Five groups forward, three back.
  EXPECT_EQ(calc.pos.screen, kB2);
  EXPECT_EQ(calc.pos.field, 8);
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(value(kB2, static_cast<int>(i)), before[i]) << i;
  EXPECT_EQ(headless.beeps(), 0);
}

TEST_F(FieldEditorTest, AnswerKeyOnAGroupPicksAndMovesPastIt) {
  // B-1-1: Location, answers "123".
  walk('B', 0, {'2', key::F1});
  EXPECT_EQ(value(kB1, 1), "X");
  EXPECT_EQ(calc.pos.field, 3);
}

TEST_F(FieldEditorTest, ZeroTextTypedInLowerCaseIsAcceptedAsZero) {
  set_zero_text(2, "None");
  type("none");
  walk('E', 22, {key::Enter, key::F1});  // E-1-23, zero style 2, width 11
  EXPECT_EQ(value(kE1, 22), "       None");
  EXPECT_EQ(at(7, 68, 11), "       None");

  set_value(kE1, 22, "");
  type("1500");
  walk('E', 22, {key::Enter, key::F1});
  EXPECT_EQ(value(kE1, 22), "       1500");

  set_value(kE1, 22, "");
  type("none");  // left with a key other than Enter, Tab or Shift-Tab: kept as typed
  walk('E', 22, {key::F1});
  EXPECT_EQ(value(kE1, 22), "none");
}

// A number typed longer than its field is read whole and then fitted by the
// number rules: fewer decimals, then thousands, then asterisks; never cut.
TEST_F(FieldEditorTest, ANumberTypedLongerThanItsFieldIsReadWhole) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // A-1-19, width 7 with two decimals.
  const Case cases[] = {
      {"12345678", " 12346K"},   {"1234.567", "1234.57"},  {"123456.7", " 123457"},
      {"1234567890", "*******"}, {"-12345678", "-12346K"},
  };
  for (const Case& c : cases) {
    set_value(kA1, 18, "");
    type(c.typed);
    walk('A', 18, {key::Enter, key::F1});
    EXPECT_EQ(value(kA1, 18), c.stored) << c.typed;
    EXPECT_EQ(at(14, 71, 7), c.stored) << c.typed;
  }
  // The same in a grid column (comparable 1's building area, I-1-28).
  type("12345678");
  walk('I', 60, {key::Enter, key::F1});
  EXPECT_EQ(value(14, 60), " 12346K");

  // A calculator total is kept as it stands when it fits; one too long for the
  // field is refused (the calculator's own rule), the field stays as it was.
  for (const Case& c : {Case{"1500", "1500"}, Case{"12345678", ""}}) {
    session.hooks.calculator = [&](std::string& text, int&) {
      text = c.typed;
      return true;
    };
    set_value(kA1, 18, "");
    walk('A', 18, {key::AltEquals, key::F1});
    EXPECT_EQ(value(kA1, 18), c.stored) << c.typed;
  }
  session.hooks.calculator = nullptr;

  // Left with another key a number stays as typed, unless it does not fit;
  // a text that is no number is cut.
  const Case left[] = {{"1234", "1234"}, {"12345678", " 12346K"}, {"1234567X9", "1234567"}};
  for (const Case& c : left) {
    set_value(kA1, 18, "");
    type(c.typed);
    walk('A', 18, {key::F1});
    EXPECT_EQ(value(kA1, 18), c.stored) << c.typed;
  }
}

TEST_F(FieldEditorTest, AdjustShowsItsSignOnlyWhenSignedAdjustmentsIsSet) {
  form.set_custom_type(0, form::kAdjust);
  form.set_custom_width(0, 8);
  for (uint8_t setting : {0, 1}) {
    set_byte(platform::setting_at::signed_adjustments, setting);
    set_value(kT1, 0, "");
    type("+500");
    walk('T', 0, {key::Enter, key::F1}, true);
    EXPECT_EQ(value(kT1, 0), setting ? "    +500" : "     500") << int{setting};
  }
}

TEST_F(FieldEditorTest, DocumentSavedFromAGroupAndRecalledIntoIt) {
  // A-1-21 and A-1-22 (lender and address) are one document.
  set_value(kA1, 20, "FIRST BANK");
  set_value(kA1, 21, "1 MAIN ST");
  const std::string& shown = watch_messages();
  walk('A', 20, {key::F6, key::F6, key::Enter, key::AltH, key::F1});
  EXPECT_EQ(shown.substr(0, 16), "<Doc saved as 1>");
  EXPECT_EQ(value(kA1, 20), "FIRST BANK");  // the markers never stay

  set_value(kA1, 20, "");
  set_value(kA1, 21, "");
  walk('A', 20, {key::F6, '1', key::Enter, key::F1});
  EXPECT_EQ(value(kA1, 20), "FIRST BANK");
  EXPECT_EQ(value(kA1, 21), "1 MAIN ST");
  EXPECT_EQ(report.doc_numbers[report::doc_lender], 1);
  EXPECT_EQ(calc.pos.field, 22);  // past the group
  EXPECT_EQ(at(17, 17, 10), "FIRST BANK");
}

// The market grid: four screens of one table, each column a screen of its own.
TEST_F(FieldEditorTest, GridColumnsAreWalkedAsScreens) {
  struct Case {
    char section;
    int start;
    std::vector<uint16_t> keys;
    int screen;
    int field;
  };
  const Case cases[] = {
      {'I', 0, {}, 14, 33},                  // a comparable opens on its own column
      {'I', 33, {key::Up}, 13, 28},          // up to the subject's last reachable field
      {'L', 0, {key::Up}, 16, 127},          // up from L-1 into comparable #3
      {'H', 28, {key::Enter, 'Y'}, 14, 33},  // past a column's end, on to the next
      {'H', 0, {key::Tab}, 14, 33},          // along the row into the next column
      {'H', 0, {key::PgDn}, 17, 0},          // the whole grid pages as one screen
      {'J', 66, {key::PgUp}, 12, 0},
      {'L', 5, {key::PgUp}, 13, 0},          // back onto the subject column
      {'I', 40, {key::CtrlF3}, 16, 99},      // straight to comparable #3
      {'G', 0, {key::Up}, 10, 104},          // up from the rent schedule into the rental grid
      {'F', 104, {key::Enter, 'Y'}, 11, 0},  // past its last column, on to the rent schedule
  };
  for (const Case& c : cases) {
    for (uint16_t k : c.keys) headless.push_key(k);
    EXPECT_EQ(walk(c.section, c.start, {key::F1}), key::F1);
    EXPECT_EQ(calc.pos.screen, c.screen) << c.section << c.start;
    EXPECT_EQ(calc.pos.field, c.field) << c.section << c.start;
    const std::string id = form::field_id(c.screen, c.field);
    EXPECT_EQ(at(0, 0, id.size()), id) << c.section << c.start;
    EXPECT_EQ(headless.keys_left(), 0u);
  }
}

TEST_F(FieldEditorTest, RentalGridColumnsShareOneScreen) {
  const calc::GridPage* rental = calc::grid_page_of_screen(10);
  ASSERT_NE(rental, nullptr);
  const int last = calc::reachable_end(form, *rental, 2) - 1;
  EXPECT_EQ(walk('F', last, {key::Enter, key::F1}), key::F1);
  EXPECT_EQ(calc.pos.screen, 10);
  EXPECT_EQ(calc.pos.field, 35);
  EXPECT_EQ(calc.pos.grid_column, 3);
}

TEST_F(FieldEditorTest, ZapClearsTheScreenAndComesBackToTheField) {
  set_value(kA1, 1, "SMITH");
  set_value(kB1, 1, "X");
  walk('A', 3, {key::AltZ, 'Y', key::F1});
  EXPECT_EQ(value(kA1, 1), "");
  EXPECT_EQ(value(kB1, 1), "X");
  EXPECT_EQ(calc.pos.screen, kA1);
  EXPECT_EQ(calc.pos.field, 3);

  set_value(kA1, 1, "SMITH");
  walk('A', 3, {key::AltZ, key::Enter, key::F1});  // the question's default is no
  EXPECT_EQ(value(kA1, 1), "SMITH");
}

TEST_F(FieldEditorTest, PreEditCopyHoldsTheWholeOfALongValue) {
  const std::string instructions(120, 'i');  // A-1-25 is 127 wide
  set_value(kA1, 24, instructions);
  walk('A', 24, {key::F1});
  EXPECT_EQ(calc.pre_edit_copy, instructions);
}

}  // namespace
