// The text editor through the headless backend: keys in, then the edit text,
// the cursor, the key handed back, the beeps and the screen.
#include "text/text_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "platform/key_codes.h"
#include "text/editor_keys.h"
#include "text_fixture.h"

namespace {

using text::Editor;
namespace ctrl = text::ctrl;

const form::WrapLayout kOneLine = {40, 3, 10, 40, 40, 0, 0, 0, 0};
// 20 on row 5 from column 10, then rows 6 and 7 of 20 from column 10.
const form::WrapLayout kThreeRows = {60, 5, 10, 20, 20, 6, 10, 96, 20};

class EditorTest : public TextTest {
 protected:
  EditorTest() {
    ed.today = [] { return platform::Date{2024, 3, 7}; };
  }

  void prepare(const form::WrapLayout& layout, const std::string& value) {
    text::SCREEN_CONVERT(con, ed.area, layout);
    text::INIT_TEXT(con, ed.area, value);
  }
  void set_insert(bool on) { con.settings.insert_mode() = on ? 1 : 0; }

  // Runs the editor over the keys; returns the key it handed back (0: none).
  uint16_t edit(std::vector<uint16_t> keys, int start, bool one_line = false) {
    for (uint16_t k : keys) headless.push_key(k);
    result = text::edit_text(con, ed, start, one_line);
    return con.top >= 0 ? console::get_key(con) : 0;
  }

  Editor ed;
  std::string result;
};

struct KeyCase {
  const char* name;
  const char* value;
  int start;
  bool insert;
  std::vector<uint16_t> keys;
  const char* text;
  int cursor;
  uint16_t ended_by;
  int beeps = 0;
};

const KeyCase kKeyCases[] = {
    {"insert_types_at_the_cursor", "abc", 1, true, {'X', 'Y', key::Enter}, "aXYbc", 3, key::Enter},
    {"overtype_replaces", "abc", 1, false, {'X', key::Enter}, "aXc", 2, key::Enter},
    {"overtype_at_the_end_appends", "abc", 3, false, {'d', 'e', key::Tab}, "abcde", 5, key::Tab},
    {"left_at_the_start_ends", "abc", 1, true, {key::Left, ctrl::S}, "abc", 0, ctrl::S},
    {"right_at_the_end_ends", "ab", 0, true, {key::Right, key::F8, ctrl::D}, "ab", 2, ctrl::D},
    {"backspace", "abc", 3, true, {key::Backspace, key::Enter}, "ab", 2, key::Enter},
    {"backspace_at_the_start_beeps", "abc", 0, true, {key::Backspace, key::Enter}, "abc", 0, key::Enter, 1},
    {"del_and_ctrl_g", "abcd", 1, true, {key::Del, ctrl::G, key::Enter}, "ad", 1, key::Enter},
    {"del_at_the_end_beeps", "ab", 2, true, {key::Del, key::Enter}, "ab", 2, key::Enter, 1},
    {"ctrl_t_takes_the_word_and_its_blanks", "foo  bar", 0, true, {ctrl::T, key::Enter}, "bar", 0, key::Enter},
    {"ctrl_t_inside_a_word", "foo bar", 1, true, {ctrl::T, key::Enter}, "fbar", 1, key::Enter},
    {"ctrl_y_clears", "some text", 4, true, {ctrl::Y, key::Enter}, "", 0, key::Enter},
    {"home_and_end", "abc", 1, true, {key::End, 'd', key::Home, 'x', key::Enter}, "xabcd", 1, key::Enter},
    {"word_left",
     "one two  three",
     14,
     true,
     {key::CtrlLeft, key::CtrlLeft, key::Enter},
     "one two  three",
     4,
     key::Enter},
    {"word_right", "one two  three", 0, true, {ctrl::F, key::CtrlRight, key::Enter}, "one two  three", 9, key::Enter},
    {"word_left_at_the_start_stays", "one", 0, true, {ctrl::A, key::Enter}, "one", 0, key::Enter},
    {"enter_clears_a_single_space", " ", 1, true, {key::Enter}, "", 0, key::Enter},
    {"enter_keeps_a_space_before_the_cursor", " ", 0, true, {key::Enter}, " ", 0, key::Enter},
    {"up_at_the_start_ends", "abc", 0, true, {key::Up}, "abc", 0, key::Up},
    {"down_at_the_end_ends", "abc", 3, true, {ctrl::X}, "abc", 3, ctrl::X},
    {"other_keys_beep", "abc", 0, true, {key::AltQ, 0x7F, 0x80, key::Enter}, "abc", 0, key::Enter, 3},
    {"date", "ab", 1, true, {key::AltT, key::Enter}, "a 3/ 7/24b", 9, key::Enter},
};

class EditorKeyTest : public EditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeyTest, EditsAndHandsTheEndingKeyBack) {
  const KeyCase& c = GetParam();
  prepare(kOneLine, c.value);
  set_insert(c.insert);
  const uint16_t ended = edit(c.keys, c.start);
  EXPECT_EQ(result, c.text);
  EXPECT_EQ(ed.area.cursor, c.cursor);
  EXPECT_EQ(ended, c.ended_by);
  EXPECT_EQ(headless.beeps(), c.beeps);
  EXPECT_EQ(headless.keys_left(), 0u);
  // The screen shows the final text.
  expect_at(3, 10, c.text, text::kTextColour);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& test) { return std::string(test.param.name); });

// How each mode treats the keys that do not edit: E ends, B beeps, 2 two beeps.
struct ModeCase {
  uint16_t key;
  char field, one_line, addendum;
};

const ModeCase kModeCases[] = {
    {key::Tab, 'E', 'E', 'E'},       {key::ShiftTab, 'E', 'E', 'E'}, {key::Esc, 'E', 'E', 'E'},
    {key::F1, 'E', 'E', 'E'},        {key::F2, 'E', 'E', 'E'},       {key::F3, 'E', 'E', 'E'},
    {key::F4, 'E', 'E', 'E'},        {key::F10, 'E', 'E', 'E'},      {key::ShiftF1, 'E', 'E', 'E'},
    {key::PgUp, 'E', 'E', 'E'},      {key::PgDn, 'E', 'E', 'E'},     {ctrl::C, 'E', 'E', 'E'},
    {ctrl::R, 'E', 'E', 'E'},        {key::AltE, 'E', 'E', 'E'},     {key::AltR, 'E', 'E', 'E'},
    {key::AltO, 'E', 'E', 'E'},      {key::AltX, 'E', 'E', 'E'},     {key::AltZ, 'E', 'E', 'E'},
    {key::CtrlF1, 'E', 'E', 'E'},    {key::CtrlF6, 'E', 'E', 'E'},   {key::Alt1, 'E', 'E', 'E'},
    {key::Alt6, 'E', 'E', 'E'},      {key::AltC, 'E', 'B', 'E'},     {key::AltM, 'E', 'B', 'E'},
    {key::AltEquals, 'E', 'B', 'B'}, {ctrl::K, '2', '2', 'E'},       {key::AltI, '2', '2', 'E'},
    {key::CtrlHome, '2', '2', 'E'},  {key::CtrlEnd, '2', '2', 'E'},  {key::CtrlPgUp, '2', '2', 'E'},
    {key::CtrlPgDn, '2', '2', 'E'},  {ctrl::B, 'B', 'B', 'E'},       {ctrl::N, 'B', 'B', 'E'},
    {key::F6, 'P', 'B', 'E'},        {key::ShiftF6, 'P', 'B', 'E'},  {key::AltF6, 'P', 'B', 'B'},
    {key::Up, 'M', 'M', 'E'},        {key::Down, 'M', 'M', 'E'},     {key::Del, 'M', 'M', 'E'},
    {ctrl::T, 'M', 'M', 'E'},        {ctrl::Y, 'M', 'M', 'E'},
};

class EditorModeTest : public EditorTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EditorModeTest, EndsBeepsOrActsByMode) {
  const ModeCase& c = GetParam();
  for (int mode = 0; mode < 3; ++mode) {
    const char want = mode == 0 ? c.field : mode == 1 ? c.one_line : c.addendum;
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.key << " mode " << mode);
    Editor fresh;
    ed = std::move(fresh);
    ed.flags.addendum_line = mode == 2;
    prepare(kThreeRows, "one two three four five six seven");
    const int before = headless.beeps();
    con.top = -1;
    const uint16_t ended = edit({c.key, key::Esc, key::Esc}, 10, mode == 1);
    const int beeps = headless.beeps() - before;
    while (headless.keys_left() > 0) headless.read_key();
    switch (want) {
      case 'E':
        EXPECT_EQ(ended, c.key);
        EXPECT_EQ(beeps, 0);
        break;
      case 'B':
      case '2':
        EXPECT_EQ(ended, key::Esc);
        EXPECT_EQ(beeps, want == 'B' ? 1 : 2);
        break;
      case 'P':  // a protocol run starts; Esc cancels it, the next Esc ends
        EXPECT_EQ(ended, key::Esc);
        EXPECT_EQ(result, "one two three four five six seven");
        break;
      case 'M':  // edits or moves, then Esc ends
        EXPECT_EQ(ended, key::Esc);
        EXPECT_EQ(beeps, 0);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, EditorModeTest, ::testing::ValuesIn(kModeCases));

TEST_F(EditorTest, UpAndDownKeepTheColumnAcrossRows) {
  // Row 5: "aaaa bbbb cccc dddd " row 6: "eeee ffff gggg hhhh " row 7: "iiii"
  prepare(kThreeRows, "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii");
  edit({key::Down, key::Enter}, 7);
  EXPECT_EQ(ed.area.cursor, 27);
  edit({key::Down, key::Down, key::Enter}, 7);
  EXPECT_EQ(ed.area.cursor, 44) << "row 7 ends before the column: its end";
  edit({key::Up, key::F5, key::Enter}, 27);
  EXPECT_EQ(ed.area.cursor, 0) << "from the first row Up goes to the start";
  edit({key::Up, key::Enter}, 42);
  EXPECT_EQ(ed.area.cursor, 22);
  EXPECT_EQ(con.row, 6);
  EXPECT_EQ(con.col, 12);
}

TEST_F(EditorTest, WordWrapFollowsTypingOnScreen) {
  prepare(kThreeRows, "aaaa bbbb cccc dddd");
  set_insert(true);
  edit({'x', 'y', key::Enter}, 19);
  EXPECT_EQ(result, "aaaa bbbb cccc ddddxy");
  expect_at(5, 10, "aaaa bbbb cccc ", text::kTextColour);
  expect_at(5, 25, "     ", text::kGapColour);
  expect_at(6, 10, "ddddxy", text::kTextColour);
  expect_at(6, 16, std::string(14, '_'), text::kEmptyColour);
}

TEST_F(EditorTest, EmptyingATextOfSeveralRowsBlanksEveryRow) {
  struct Case {
    const char* name;
    const char* value;
    int start;
    uint16_t key;
  } cases[] = {
      {"ctrl_y", "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii", 30, ctrl::Y},
      {"ctrl_t_on_one_long_word", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 0, ctrl::T},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(kThreeRows, c.value);
    edit({c.key, key::Enter}, c.start);
    EXPECT_EQ(result, "");
    for (int row : {5, 6, 7}) expect_at(row, 10, std::string(20, '_'), text::kEmptyColour);
  }
}

TEST_F(EditorTest, The998thCharacterDropsTheLastOne) {
  std::string full(998, 'a');
  full.back() = 'z';
  prepare(kOneLine, full);
  set_insert(true);
  edit({'x', key::Enter}, 500);
  ASSERT_EQ(result.size(), 998u);
  EXPECT_EQ(result[500], 'x');
  EXPECT_EQ(result.back(), 'a') << "the last character made room";

  prepare(kOneLine, std::string(997, 'a'));
  edit({'x', key::Enter}, 997);
  EXPECT_EQ(result.size(), 998u);
  EXPECT_EQ(result.back(), 'x');
  EXPECT_EQ(headless.beeps(), 0);
  edit({'y', key::Enter}, 998);
  EXPECT_EQ(result.size(), 998u);
  EXPECT_EQ(headless.beeps(), 1) << "typing beyond index 997 beeps";
}

TEST_F(EditorTest, InsertAndOvertypeToggleAndWriteTheSettingBack) {
  prepare(kOneLine, "abc");
  set_insert(true);
  edit({key::Ins, 'X', key::Enter}, 0);
  EXPECT_EQ(result, "Xbc");
  EXPECT_EQ(con.settings.insert_mode(), 0);
  expect_at(24, 1, "OVERTYPE", 1);
  edit({ctrl::V, 'Y', key::Enter}, 0);
  EXPECT_EQ(result, "YXbc");
  EXPECT_EQ(con.settings.insert_mode(), 1);
  expect_at(24, 1, " INSERT ", 1);
}

TEST_F(EditorTest, OnAnAddendumLineTheFullLineEndsTheEditWithoutAKey) {
  ed.flags.addendum_line = true;
  prepare({78, 14, 1, 78, 78, 0, 0, 0, 0}, std::string(76, 'a'));
  set_insert(true);
  const uint16_t ended = edit({'b', 'c', 'd'}, 76);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(ed.flags.full);
  EXPECT_EQ(result.size(), 78u);
  EXPECT_EQ(headless.keys_left(), 1u) << "the key after the full line is left for the section editor";
  expect_at(text::kColumnRow, text::kColumnCol, "Column: 77", text::kColumnColour);
}

TEST_F(EditorTest, ADateThatFillsAnAddendumLineEndsTheEditToo) {
  ed.flags.addendum_line = true;
  prepare({78, 14, 1, 78, 78, 0, 0, 0, 0}, std::string(70, 'a'));
  EXPECT_EQ(edit({key::AltT, 'x'}, 70), 0);
  EXPECT_TRUE(ed.flags.full);
  EXPECT_EQ(result, std::string(70, 'a') + " 3/ 7/24");
  EXPECT_EQ(headless.keys_left(), 1u);
}

TEST_F(EditorTest, TabRulerTakesOnlyStopLetters) {
  ed.flags.tab_ruler = true;
  const std::string dots(78, static_cast<char>(text::kRulerBlank));
  prepare({78, 14, 1, 78, 78, 0, 0, 0, 0}, dots);
  edit({'l', 'x', 'R', key::Right, 'd', key::Home, key::Del, key::Enter}, 0);
  std::string want = dots;
  want[1] = 'R';
  want[3] = 'D';
  EXPECT_EQ(result, want);
  EXPECT_EQ(headless.beeps(), 1);
}

TEST_F(EditorTest, AlignmentTypingGrowsTheTextToTheLeft) {
  prepare(kOneLine, "Total:          rest");
  ed.flags.alignment = 1;
  set_insert(true);
  edit({'1', '2', '3', key::Enter}, 16);
  EXPECT_EQ(result, "Total:" + std::string(7, ' ') + "123rest");
  EXPECT_EQ(ed.flags.alignment, 4);

  ed.flags.alignment = 1;
  ed.flags.decimal_tab = true;
  prepare(kOneLine, "Total:          rest");
  edit({'4', '5', '.', '6', key::Enter}, 16);
  EXPECT_EQ(result, "Total:" + std::string(8, ' ') + "45.6rest") << "the point ends decimal alignment";
  EXPECT_EQ(ed.flags.alignment, 0);
}

TEST_F(EditorTest, DateFormatPadsMonthAndDayAndTakesTheYearsLastDigits) {
  std::string t = "x";
  EXPECT_EQ(text::insert_date(con, t, 1, {2005, 12, 25}), 9);
  EXPECT_EQ(t, "x12/25/05");
  t = std::string(995, 'a');
  EXPECT_EQ(text::insert_date(con, t, 2, {2024, 1, 2}), 10);
  EXPECT_EQ(t.size(), 997u);
  EXPECT_EQ(t.substr(2, 8), " 1/ 2/24");
  EXPECT_EQ(headless.beeps(), 0);
  t = std::string(995, 'a');
  EXPECT_EQ(text::insert_date(con, t, 990, {2024, 1, 2}), 990);
  EXPECT_EQ(t, std::string(995, 'a'));
  EXPECT_EQ(headless.beeps(), 1);
}

TEST_F(EditorTest, HelpAndAddendumGoThroughTheirHooksAndBeepWithout) {
  prepare(kOneLine, "abc");
  edit({key::AltH, key::AltA, key::Enter}, 0);
  EXPECT_EQ(headless.beeps(), 2);

  std::vector<int> pages;
  int opened = 0;
  ed.hooks.help = [&](int page) { pages.push_back(page); };
  ed.hooks.addendum = [&](text::TextArea& a, uint16_t k) {
    EXPECT_EQ(k, key::AltA);
    ++opened;
    a.text = "(see addendum)";
    a.cursor = 0;
    return true;
  };
  ed.help_page = 2;
  edit({key::AltH, key::AltA, key::Enter}, 0);
  EXPECT_EQ(pages, std::vector<int>{2});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(result, "(see addendum)");
  expect_at(3, 10, "(see addendum)", text::kTextColour);
  edit({key::AltA, key::Enter}, 0, true);
  EXPECT_EQ(opened, 1) << "one-line mode has no addendum commands";
  ed.flags.addendum_line = true;
  edit({key::AltH, key::Enter}, 0);
  EXPECT_EQ(pages.back(), text::kAddendumHelpPage);
}

TEST_F(EditorTest, TypingPastTheEndMovesTheFieldIntoItsAddendum) {
  block->settings().byte(platform::setting_at::overflow_to_addendum) = 1;
  std::vector<uint16_t> seen;
  bool empty_section = true;
  ed.hooks.addendum = [&](text::TextArea& a, uint16_t k) {
    seen.push_back(k);
    if (!empty_section) return false;
    a.text.clear();
    a.cursor = 0;
    return true;
  };
  prepare({5, 3, 10, 5, 5, 0, 0, 0, 0}, "abcd");
  set_insert(true);
  edit({'e', 'f', key::Enter}, 4);
  EXPECT_EQ(seen, std::vector<uint16_t>{'f'}) << "only the character typed past the last part";
  EXPECT_EQ(result, "");

  empty_section = false;
  prepare({5, 3, 10, 5, 5, 0, 0, 0, 0}, "abcde");
  edit({'f', key::Enter}, 5);
  EXPECT_EQ(result, "abcdef") << "no empty section: typed beyond the visible area";
  block->settings().byte(platform::setting_at::overflow_to_addendum) = 0;
  seen.clear();
  edit({'g', key::Enter}, 6);
  EXPECT_TRUE(seen.empty());
}

TEST_F(EditorTest, AKeyThatWouldGrowAFullFieldPastItsLengthOverflowsToo) {
  block->settings().byte(platform::setting_at::overflow_to_addendum) = 1;
  std::vector<uint16_t> seen;
  ed.hooks.addendum = [&](text::TextArea& a, uint16_t k) {
    seen.push_back(k);
    a.text = "moved";
    a.cursor = 0;
    return true;
  };
  // The cursor stands inside the full field: inserting would push "e" out.
  prepare({5, 3, 10, 5, 5, 0, 0, 0, 0}, "abcde");
  set_insert(true);
  edit({'x', key::Enter}, 2);
  EXPECT_EQ(seen, std::vector<uint16_t>{'x'});
  EXPECT_EQ(result, "moved");
  // Overtyping inside it keeps the length: no overflow.
  seen.clear();
  set_insert(false);
  prepare({5, 3, 10, 5, 5, 0, 0, 0, 0}, "abcde");
  edit({'x', key::Enter}, 2);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(result, "abxde");
  block->settings().byte(platform::setting_at::overflow_to_addendum) = 0;
}

// The store keys end to end, with a fake store.
class EditorStoreTest : public EditorTest {
 protected:
  EditorStoreTest() {
    ed.hooks.store.store_status = [this](text::StoreKind k) { statuses.push_back(k); };
    ed.hooks.store.browse_docs = [this](text::StoreKind) { return browse_choice; };
    ed.hooks.store.read_scrap = [this](int n) -> std::optional<std::string> {
      if (n < 1 || n > static_cast<int>(scraps.size())) return std::nullopt;
      return scraps[static_cast<size_t>(n - 1)];
    };
    ed.hooks.store.save_scrap = [this](std::string_view text, int n) {
      saved.emplace_back(text);
      saved_as.push_back(n);
      return save_index;
    };
  }

  std::vector<text::StoreKind> statuses;
  int browse_choice = 0;
  std::vector<std::string> scraps = {"first scrap", "second"};
  std::vector<std::string> saved;
  std::vector<int> saved_as;
  int save_index = 0;
};

TEST_F(EditorStoreTest, RecallByNumberHandsF6BackWithTheEntry) {
  prepare(kOneLine, "abc");
  EXPECT_EQ(edit({key::F6, '4', ',', '2', key::Enter}, 1), key::F6);
  EXPECT_EQ(ed.exchange, text::Exchange::recall);
  EXPECT_EQ(ed.protocol.entry.text, "4,2");
  EXPECT_EQ(result, "abc");
  expect_at(3, 10, "abc", text::kTextColour);
  expect_at(3, 13, "_", text::kEmptyColour);
  EXPECT_EQ(statuses, std::vector<text::StoreKind>{text::StoreKind::documents});
}

TEST_F(EditorStoreTest, RecallWithoutNumberBrowsesTheStore) {
  prepare(kOneLine, "abc");
  browse_choice = 3;
  EXPECT_EQ(edit({key::F6, key::Enter}, 0), key::F6);
  EXPECT_EQ(ed.protocol.entry.text, "3");
  EXPECT_EQ(ed.protocol.entry.selected, 3);
  browse_choice = 0;
  EXPECT_EQ(edit({key::F6, key::Enter}, 0), key::F6);
  EXPECT_EQ(ed.protocol.entry.selected, text::kSelectedLeft);
}

TEST_F(EditorStoreTest, SaveRequestHandsF6BackInSaveMode) {
  prepare(kOneLine, "abc");
  EXPECT_EQ(edit({key::F6, key::F6, key::F6}, 3), key::F6);
  EXPECT_EQ(ed.exchange, text::Exchange::store);
  EXPECT_EQ(ed.protocol.entry.selected, text::kSelectedNew);
  EXPECT_EQ(result, "abc");
}

TEST_F(EditorStoreTest, CancelLeavesTheTextAsItWasEvenInOvertype) {
  prepare(kOneLine, "abcdef");
  set_insert(false);
  EXPECT_EQ(edit({key::F6, '1', key::Esc, key::Enter}, 2), key::Enter) << "the cancelling key is dropped";
  EXPECT_EQ(result, "abcdef");
  EXPECT_EQ(ed.area.cursor, 2);
  expect_at(3, 10, "abcdef", text::kTextColour);
}

TEST_F(EditorStoreTest, ScrapRecallInsertsAtTheCursorWithinTheBuffer) {
  prepare(kOneLine, "ab");
  edit({key::ShiftF6, '2', key::Enter, key::Enter}, 1);
  EXPECT_EQ(result, "asecondb");
  EXPECT_EQ(ed.exchange, text::Exchange::none);
  browse_choice = 1;
  edit({key::ShiftF6, key::Enter, key::Enter}, 0);
  EXPECT_EQ(result, "first scrapasecondb");
  EXPECT_EQ(headless.beeps(), 0);

  prepare(kOneLine, std::string(992, 'a'));
  edit({key::ShiftF6, '2', key::Enter, key::Enter}, 0);
  EXPECT_EQ(result.size(), 998u) << "992 + 6 fits";
  prepare(kOneLine, std::string(993, 'a'));
  edit({key::ShiftF6, '2', key::Enter, key::Enter}, 0);
  EXPECT_EQ(result, std::string(993, 'a')) << "993 + 6 would pass 998";
  EXPECT_EQ(headless.beeps(), 1);
}

TEST_F(EditorStoreTest, MarkedBlockIsSavedAsAScrap) {
  prepare(kOneLine, "the quick fox");
  save_index = 6;
  edit({key::AltF6, key::Right, key::Right, key::Right, key::Right, key::AltF6, '7', key::Enter, key::Enter}, 4);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], "quick");
  EXPECT_EQ(saved_as[0], 7);
  EXPECT_EQ(result, "the quick fox");
  expect_at(console::kStatusRow, console::kMessageAreaCol, "<Scrap saved as 7>", text::kStoreMessageColour);
  expect_at(3, 14, "q", text::kTextColour);  // the marks are gone
  EXPECT_EQ(statuses, std::vector<text::StoreKind>{text::StoreKind::scraps});
}

TEST_F(EditorStoreTest, AFailedScrapSaveBeepsAndABlockWithOneEndSavesNothing) {
  prepare(kOneLine, "abcdef");
  save_index = -1;
  edit({key::AltF6, key::Right, key::AltF6, key::Enter, key::Enter}, 0);
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_EQ(headless.beeps(), 1);
  // Shift-F6 F6 F6 gives a block without a start; one Alt-F6 marks only it.
  edit({key::ShiftF6, key::F6, key::F6, key::Right, key::AltF6, key::Enter, key::Enter}, 0);
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_EQ(headless.beeps(), 2);
  EXPECT_EQ(result, "abcdef");
}

TEST_F(EditorStoreTest, OnAnAddendumLineF6EndsAndInOneLineModeTheStoreKeysBeep) {
  ed.flags.addendum_line = true;
  prepare({78, 14, 1, 78, 78, 0, 0, 0, 0}, "abc");
  EXPECT_EQ(edit({key::ShiftF6}, 0), key::ShiftF6);
  EXPECT_TRUE(statuses.empty());
  ed.flags.addendum_line = false;
  prepare(kOneLine, "abc");
  edit({key::F6, key::ShiftF6, key::AltF6, key::Enter}, 0, true);
  EXPECT_EQ(headless.beeps(), 3);
  EXPECT_EQ(result, "abc");
}

}  // namespace
