// Check boxes and choice groups on the screens that hold them: B-1 (groups of
// three, answers "123"), B-2 (ratings that may hold a text), C-1 (single
// boxes) and R-1 (photo layout).
#include "screens/edit_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "editor_fixture.h"
#include "form/field_types.h"
#include "platform/key_codes.h"

namespace {

// Screens and fields are zero-based indexes while the printed names count from one, so B-1-1 is
// field 0 of screen 1 and C-1-5 is field 4 of screen 4.
constexpr int kB1 = 1, kB2 = 2, kC1 = 4, kR1 = 24;
constexpr int kLocation = 0;    // B-1-1, group of 3, answers "123"
constexpr int kShopping = 0;    // B-2-1, type 3 head, group of 4
constexpr int kCornerLot = 4;   // C-1-5, single check box
constexpr int kPageLayout = 1;  // R-1-2, photo layout, group of 4

// Tests set the values first, send one key through press(), then compare the stored values with
// the character and colour on the headless screen, since the editor has to keep the two in step.
class EditChoiceTest : public EditorTest {
 protected:
  // Built afresh for each key press, so a head_text that a test assigns just before press() is the
  // one the editor gets.
  screens::ChoiceFields on(int screen) {
    return {con, values, form::table_of(screen), form.field_table(screen), head_text};
  }
  // Returns the field to go on with: the same field means the cursor stays, and field plus group
  // size means it has moved past the group. The size is counted from the given field, so this has
  // to be the head of the group.
  int press(int screen, int field, uint16_t key) {
    const auto f = on(screen);
    return screens::edit_choice(f, field, key, screens::choice_group_size(f.fields, field));
  }
  // The stored marks in choice order, starting at the head; an empty string is a choice that is
  // not marked.
  std::vector<std::string> group(int screen, int head) {
    std::vector<std::string> out;
    const int c = screens::choice_group_size(form.field_table(screen), head);
    for (int k = 0; k < c; ++k) out.push_back(value(screen, head + k));
    return out;
  }
  const form::FieldRecord& record(int screen, int field) {
    return form.field_table(screen)[static_cast<size_t>(field)];
  }
  // Reads one character at the place where the value starts, which is enough for a mark but shows
  // just the first letter of a longer text.
  std::string cell(int screen, int field) {
    const auto& r = record(screen, field);
    return at(r.value_row, r.value_col, 1);
  }
  uint8_t cell_attr(int screen, int field) {
    const auto& r = record(screen, field);
    return headless.attr_at(r.value_row, r.value_col);
  }

  // Stands in for the editor of a free text and receives the index of the head field. It stays
  // empty except in the tests that expect a text to be started.
  std::function<void(int)> head_text;
};

TEST_F(EditChoiceTest, AnswerMarksItsChoiceClearsTheOthersAndMovesPastTheGroup) {
  set_value(kB1, kLocation, "X");
  // Answer '2' is the second choice, index 1, and the result is 0 + 3 = 3, the first field after
  // the group. The mark set on choice 1 beforehand has to go.
  EXPECT_EQ(press(kB1, kLocation, '2'), kLocation + 3);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"", "X", ""}));
  EXPECT_EQ(cell(kB1, kLocation + 1), "X");
  EXPECT_EQ(cell_attr(kB1, kLocation + 1), attr(7));
  EXPECT_EQ(cell(kB1, kLocation), "_");
  EXPECT_EQ(cell_attr(kB1, kLocation), attr(6));
  EXPECT_EQ(headless.beeps(), 0);
}

TEST_F(EditChoiceTest, KeyOutsideTheAnswersShowsTheChoiceNumbersClearsAndBeeps) {
  set_value(kB1, kLocation + 2, "X");
  EXPECT_EQ(press(kB1, kLocation, '5'), kLocation);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"", "", ""}));
  // The digits 1 to 3 appear on the screen as a hint while the stored values are empty, so the
  // cells and the values differ here on purpose.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(cell(kB1, kLocation + k), std::string(1, static_cast<char>('1' + k)));
    EXPECT_EQ(cell_attr(kB1, kLocation + k), attr(6));
  }
  EXPECT_EQ(headless.beeps(), 1);
}

// Walking through a group with the keys that move between fields keeps its
// marks, on every kind of group.
TEST_F(EditChoiceTest, MovingKeysLeaveEveryGroupAsItIs) {
  struct Group {
    int screen, head;
    std::string mark;
  };
  const Group groups[] = {{kB1, kLocation, "X"}, {kB2, kShopping, "Excellent"}, {kR1, kPageLayout, "X"}};
  for (uint16_t k : {key::Enter, key::Down, key::Up, key::CtrlX, key::F9, key::F5, key::CtrlE}) {
    for (const Group& g : groups) {
      // The mark is set again before each key, so a key that cleared it would fail under its own
      // message and not disturb the keys after it.
      set_value(g.screen, g.head, g.mark);
      EXPECT_EQ(press(g.screen, g.head, k), g.head) << "key " << k;
      EXPECT_EQ(value(g.screen, g.head), g.mark) << "key " << k << " screen " << g.screen;
    }
  }
  EXPECT_EQ(headless.beeps(), 0);
  EXPECT_EQ(headless.keys_left(), 0u);
}

// Unlike '5' above, these two keys neither clear the group nor beep, although they are not among
// the answers either.
TEST_F(EditChoiceTest, SpaceAndZeroChangeNothing) {
  set_value(kB1, kLocation + 1, "X");
  for (uint16_t k : {uint16_t{' '}, uint16_t{'0'}}) EXPECT_EQ(press(kB1, kLocation, k), kLocation);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"", "X", ""}));
  EXPECT_EQ(headless.beeps(), 0);
}

// On a US keyboard '#' is Shift-3 and '$' is Shift-4. The first adds a mark to choice 3 and keeps
// the one on choice 1; the second would be choice 4 in a group of three. In both cases the cursor
// stays, where a plain digit would move on.
TEST_F(EditChoiceTest, ShiftedDigitAddsAMarkWithinTheGroupAndBeepsBeyondIt) {
  set_value(kB1, kLocation, "X");
  EXPECT_EQ(press(kB1, kLocation, '#'), kLocation);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"X", "", "X"}));
  EXPECT_EQ(cell(kB1, kLocation + 2), "X");
  EXPECT_EQ(press(kB1, kLocation, '$'), kLocation);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"X", "", "X"}));
  EXPECT_EQ(headless.beeps(), 1);
}

TEST_F(EditChoiceTest, QuoteTypesTheMarkOfAChoice) {
  set_value(kB1, kLocation, "X");
  // The quote reads two more keys, the choice and then its mark. A plain '3' replaces the other
  // marks and moves past the group, as a plain answer does.
  headless.push_keys({'3', 'Y'});
  EXPECT_EQ(press(kB1, kLocation, '\''), kLocation + 3);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"", "", "Y"}));

  headless.push_keys({'@', '*'});  // added, the other marks kept
  EXPECT_EQ(press(kB1, kLocation, '\''), kLocation);
  EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"", "*", "Y"}));
  EXPECT_EQ(headless.beeps(), 0);
}

TEST_F(EditChoiceTest, QuoteRefusesAChoiceOutsideTheGroupOrAMarkThatCannotBeShown) {
  set_value(kB1, kLocation, "X");
  // '4', '0' and '$' are refused as choices before a mark is read: no second key is queued, and
  // the headless backend throws when its keys run out. In the third case choice 2 is accepted, but
  // F1 is no printable mark.
  const std::vector<std::vector<uint16_t>> cases = {{'4'}, {'0'}, {'2', key::F1}, {'$'}};
  int beeps = 0;
  for (const auto& keys : cases) {
    for (uint16_t k : keys) headless.push_key(k);
    EXPECT_EQ(press(kB1, kLocation, '\''), kLocation);
    EXPECT_EQ(group(kB1, kLocation), (std::vector<std::string>{"X", "", ""}));
    // The beep counter runs on through the cases, so the expected total grows by one with each
    // refusal.
    EXPECT_EQ(headless.beeps(), ++beeps);
    EXPECT_EQ(headless.keys_left(), 0u);
  }
}

TEST_F(EditChoiceTest, PhotoLayoutTakesNoTypedOrAddedMarks) {
  set_value(kR1, kPageLayout, "X");
  // Both keys are handled like an answer outside the group: the marks are cleared, the cursor
  // stays and there is one beep.
  for (uint16_t k : {uint16_t{'\''}, uint16_t{'@'}}) {
    EXPECT_EQ(press(kR1, kPageLayout, k), kPageLayout);
    EXPECT_EQ(value(kR1, kPageLayout), "");
  }
  EXPECT_EQ(headless.beeps(), 2);
  // The group covers fields 1 to 4, so answer '3' marks field 3 and the result is 1 + 4 = 5.
  EXPECT_EQ(press(kR1, kPageLayout, '3'), kPageLayout + 4);
  EXPECT_EQ(group(kR1, kPageLayout), (std::vector<std::string>{"", "", "X", ""}));
}

// A single box counts as a group of one, so a typed mark moves on by one field. The mark is stored
// as typed, with 'y' staying in lower case.
TEST_F(EditChoiceTest, CheckBoxTakesAnyPrintableMark) {
  EXPECT_EQ(press(kC1, kCornerLot, 'y'), kCornerLot + 1);
  EXPECT_EQ(value(kC1, kCornerLot), "y");
  EXPECT_EQ(cell(kC1, kCornerLot), "y");
  EXPECT_EQ(cell_attr(kC1, kCornerLot), attr(7));
  // These keys are passed over in silence, whereas F1 further down beeps; in both cases the mark
  // stays.
  for (uint16_t k : {key::Enter, key::Left, key::CtrlRight, uint16_t{1}})
    EXPECT_EQ(press(kC1, kCornerLot, k), kCornerLot);
  EXPECT_EQ(headless.beeps(), 0);
  EXPECT_EQ(press(kC1, kCornerLot, key::F1), kCornerLot);
  EXPECT_EQ(headless.beeps(), 1);
  EXPECT_EQ(value(kC1, kCornerLot), "y");
}

TEST_F(EditChoiceTest, RatingHeadTakesAFreeTextStartedByTheKey) {
  set_value(kB2, kShopping + 2, "X");
  uint16_t first = 0;
  head_text = [&](int head) {
    // The key that started the text has to be waiting in the console again, or the first letter of
    // the text would be lost.
    first = console::get_key(con);
    values.set(form::FieldRef{form::table_of(kB2), head}, "Good");
  };
  EXPECT_EQ(press(kB2, kShopping, 'G'), kShopping);
  EXPECT_EQ(first, 'G');
  // Starting a text clears the mark on the third choice, because a rating holds either a text or
  // marks.
  EXPECT_EQ(group(kB2, kShopping), (std::vector<std::string>{"Good", "", "", ""}));
  const auto& head = record(kB2, kShopping);
  EXPECT_EQ(at(head.value_row, head.value_col, 4), "Good");

  // Left starts the text without being typed into it; an empty text leaves
  // the choices empty.
  head_text = [&](int head_field) {
    first = console::peek_pushed_key(con);
    values.set(form::FieldRef{form::table_of(kB2), head_field}, "");
  };
  EXPECT_EQ(press(kB2, kShopping, key::Left), kShopping);
  // The variable still held 'G' from the first part, so 0 also proves that the callback ran and
  // found no key pushed back.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(group(kB2, kShopping), (std::vector<std::string>{"", "", "", ""}));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cell(kB2, kShopping + k), "_");
}

TEST_F(EditChoiceTest, RatingTextIsKeptToBeEdited) {
  set_value(kB2, kShopping, "Good");
  set_value(kB2, kShopping + 3, "X");
  std::string given;
  // The callback only reads, so the text must already be intact when it is called and must survive
  // the clearing of the fourth choice's mark.
  head_text = [&](int head) { given = values.get(form::FieldRef{form::table_of(kB2), head}); };
  EXPECT_EQ(press(kB2, kShopping, key::Right), kShopping);
  EXPECT_EQ(given, "Good");
  EXPECT_EQ(group(kB2, kShopping), (std::vector<std::string>{"Good", "", "", ""}));
}

TEST_F(EditChoiceTest, RatingAnswerReplacesATextWithOneMark) {
  set_value(kB2, kShopping, "Very good");
  EXPECT_EQ(press(kB2, kShopping, '1'), kShopping + 4);
  EXPECT_EQ(group(kB2, kShopping), (std::vector<std::string>{"X", "", "", ""}));
  const auto& head = record(kB2, kShopping);
  // Four cells are compared to show that the cells after the mark are blank.
  EXPECT_EQ(at(head.value_row, head.value_col, 4), "X   ");
}

}  // namespace
