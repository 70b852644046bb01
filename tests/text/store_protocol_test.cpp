// The store key protocol, key by key: state, outcome, the text with its typed
// markers, the cursor and the block marks after every key.
#include "text/store_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "text/editor_keys.h"

namespace {

using text::Outcome;
using text::ProtocolState;
using S = ProtocolState;
using O = Outcome;

// One key and what must hold right after it. The text is compared with the whole buffer, so it
// shows each `~` marker and each digit typed into it.
struct KeyStep {
  uint16_t key;
  S state;
  // In the table recall, store and cancel come with the return to idle; while a run goes on the
  // outcome is taken, or move for a cursor key inside a block.
  O outcome;
  const char* text;  // the text after the key
  // An index into the text with its markers, so a typed marker or digit moves it by one. Right in
  // a block leaves it alone, since the editor moves the cursor there.
  int cursor;
  // True where a key cancels a run out of the block state; a cancel from the entered or number
  // state does not pass its key on.
  bool pass_key = false;
  // A refused key leaves state, text and cursor as they were, so its row repeats the one before.
  bool refused = false;
};

struct ProtocolCase {
  const char* name;
  const char* text;
  int cursor;
  std::vector<KeyStep> steps;
  // The entry outlives the run: it is compared after the return to idle, and a cancelled run keeps
  // it too, as with "5,60".
  const char* entry;  // the number entry at the end
  // The first number of the entry: "5,7" gives 5. With no digits typed it is 0 after a recall or a
  // cancel and kSelectedNew after a store.
  int selected;
  // -1 stands for no mark, which is also what a cancelled block must leave behind.
  int mark_start = -1;
  int mark_end = -1;
};

// Digits are limited by the value they build: after "5,6" a 0 gives 60, and the next 0 is refused
// because it would make 600. A comma straight after F6 cancels the run, and in the save state it
// is refused even after a digit.
const ProtocolCase kCases[] = {
    {"recall_by_number",
     "abc",
     1,
     {{key::F6, S::entered, O::taken, "a~bc", 2},
      {'5', S::number, O::taken, "a~5bc", 3},
      {',', S::number, O::taken, "a~5,bc", 4},
      {'7', S::number, O::taken, "a~5,7bc", 5},
      {key::Enter, S::idle, O::recall, "abc", 1}},
     "5,7",
     5},
    {"recall_without_number",
     "abc",
     3,
     {{key::F6, S::entered, O::taken, "abc~", 4}, {key::Enter, S::idle, O::recall, "abc", 3}},
     "",
     0},
    {"other_key_cancels",
     "abc",
     0,
     {{key::ShiftF6, S::entered, O::taken, "~abc", 1}, {'x', S::idle, O::cancel, "abc", 0}},
     "",
     0},
    {"comma_does_not_start_a_number",
     "",
     0,
     {{key::F6, S::entered, O::taken, "~", 1}, {',', S::idle, O::cancel, "", 0}},
     "",
     0},
    {"refused_digit_is_not_typed",
     "",
     0,
     {{key::F6, S::entered, O::taken, "~", 1},
      {'6', S::number, O::taken, "~6", 2},
      {'0', S::number, O::taken, "~60", 3},
      {'0', S::number, O::taken, "~60", 3, false, true},
      {key::Enter, S::idle, O::recall, "", 0}},
     "60",
     60},
    {"five_six_hundred_stops_at_sixty",
     "",
     0,
     {{key::F6, S::entered, O::taken, "~", 1},
      {'5', S::number, O::taken, "~5", 2},
      {',', S::number, O::taken, "~5,", 3},
      {'6', S::number, O::taken, "~5,6", 4},
      {'0', S::number, O::taken, "~5,60", 5},
      {'0', S::number, O::taken, "~5,60", 5, false, true},
      {key::Esc, S::idle, O::cancel, "", 0}},
     "5,60",
     5},
    {"backspace_takes_back_the_last_digit",
     "ab",
     2,
     {{key::F6, S::entered, O::taken, "ab~", 3},
      {'1', S::number, O::taken, "ab~1", 4},
      {'2', S::number, O::taken, "ab~12", 5},
      {key::Backspace, S::number, O::taken, "ab~1", 4},
      {key::Enter, S::idle, O::recall, "ab", 2}},
     "1",
     1},
    {"second_f6_saves_a_new_document",
     "abc",
     3,
     {{key::F6, S::entered, O::taken, "abc~", 4},
      {key::F6, S::save, O::taken, "abc~~", 5},
      {key::F6, S::idle, O::store, "abc", 3}},
     "",
     text::kSelectedNew},
    {"save_over_a_numbered_document",
     "abc",
     0,
     {{key::F6, S::entered, O::taken, "~abc", 1},
      {key::F6, S::save, O::taken, "~~abc", 2},
      {'4', S::save, O::taken, "~~4abc", 3},
      {',', S::save, O::taken, "~~4abc", 3, false, true},
      {key::Enter, S::idle, O::store, "abc", 0}},
     "4",
     4},
    {"save_without_number_is_a_new_document",
     "abc",
     0,
     {{key::F6, S::entered, O::taken, "~abc", 1},
      {key::F6, S::save, O::taken, "~~abc", 2},
      {key::Enter, S::idle, O::store, "abc", 0}},
     "",
     text::kSelectedNew},
    {"shift_f6_then_f6_starts_a_block_with_no_mark",
     "abcdef",
     1,
     {{key::ShiftF6, S::entered, O::taken, "a~bcdef", 2},
      {key::F6, S::save, O::taken, "a~~bcdef", 3},
      {key::F6, S::block, O::taken, "a~~bcdef", 3},
      {key::Esc, S::idle, O::cancel, "abcdef", 1, true}},
     "",
     0},
    {"alt_f6_block_marked_and_stored",
     "abcdef",
     1,
     {{key::AltF6, S::block, O::taken, "abcdef", 1},
      {key::Right, S::block, O::move, "abcdef", 1},
      {key::AltF6, S::marked, O::taken, "abcdef", 1},
      {key::Enter, S::idle, O::store, "abcdef", 1}},
     "",
     text::kSelectedNew,
     1,
     1},
    {"marked_block_takes_a_scrap_number",
     "abcdef",
     1,
     {{key::AltF6, S::block, O::taken, "abcdef", 1},
      {key::AltF6, S::marked, O::taken, "abcdef", 1},
      {'3', S::marked, O::taken, "a3bcdef", 2},
      {key::Enter, S::idle, O::store, "abcdef", 1}},
     "3",
     3,
     1,
     1},
    {"block_cancel_passes_the_key_and_drops_the_marks",
     "abcdef",
     2,
     {{key::AltF6, S::block, O::taken, "abcdef", 2}, {'x', S::idle, O::cancel, "abcdef", 2, true}},
     "",
     0},
};

class ProtocolTest : public ::testing::TestWithParam<ProtocolCase> {};

// One protocol and one area live through the whole case, so each key acts on what the earlier ones
// left. The first index that fails shows where the run left its path.
TEST_P(ProtocolTest, KeyByKey) {
  const ProtocolCase& c = GetParam();
  text::StoreProtocol p;
  text::TextArea area;
  area.text = c.text;
  area.cursor = c.cursor;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const KeyStep& k = c.steps[i];
    const text::Step s = text::protocol_key(p, area, k.key);
    EXPECT_EQ(p.state, k.state) << "after key " << i;
    EXPECT_EQ(s.outcome, k.outcome) << "after key " << i;
    EXPECT_EQ(area.text, k.text) << "after key " << i;
    EXPECT_EQ(area.cursor, k.cursor) << "after key " << i;
    EXPECT_EQ(s.pass_key, k.pass_key) << "after key " << i;
    EXPECT_EQ(s.refused, k.refused) << "after key " << i;
    // Each case opens with a key that starts a run, so the flag is due on index 0 and on no later
    // key.
    EXPECT_EQ(s.started, i == 0) << "after key " << i;
    // INIT_TEXT leaves the cursor alone while keep_cursor is set, so the flag has to drop with the
    // key that ends the run.
    EXPECT_EQ(area.keep_cursor, p.running()) << "after key " << i;
  }
  EXPECT_EQ(p.entry.text, c.entry);
  EXPECT_EQ(p.entry.selected, c.selected);
  EXPECT_EQ(area.marks.start, c.mark_start);
  EXPECT_EQ(area.marks.end, c.mark_end);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProtocolTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ProtocolIdle, OrdinaryKeysAreLeftToTheEditor) {
  text::StoreProtocol p;
  text::TextArea area;
  area.text = "abc";
  // The same protocol takes all four keys, so a key that wrongly started a run would also upset
  // the ones after it.
  for (uint16_t k : {uint16_t('x'), key::Enter, key::Left, key::F5})
    EXPECT_EQ(text::protocol_key(p, area, k).outcome, Outcome::idle);
  EXPECT_EQ(area.text, "abc");
}

// The markers come out where they were typed, though the cursor moved on
// while the block was marked.
TEST(ProtocolMarkers, ComeOutWhereTheyWereTypedAfterTheCursorMoved) {
  text::StoreProtocol p;
  text::TextArea area;
  area.text = "abcdefgh";
  area.cursor = 2;
  for (uint16_t k : {key::ShiftF6, key::F6, key::Right}) text::protocol_key(p, area, k);
  ASSERT_EQ(p.state, S::block);
  area.cursor = 7;  // the editor moved it, as the cursor keys do
  text::protocol_key(p, area, key::AltF6);
  // The text is now "ab~~cdefgh" and index 9 is its "h". Both markers before it go with the
  // cancel, so the cursor must come out at 9 - 2 = 7.
  area.cursor = 9;
  const text::Step s = text::protocol_key(p, area, key::AltF6);  // "marked" takes Alt-F6 as another key
  EXPECT_EQ(s.outcome, Outcome::cancel);
  EXPECT_EQ(area.text, "abcdefgh");
  EXPECT_EQ(area.cursor, 7) << "the cursor keeps its place in the text";
}

TEST(ProtocolMarkers, BlockMarksFollowTheTextWhenTheMarkersGo) {
  text::StoreProtocol p;
  text::TextArea area;
  area.text = "abcdefgh";
  area.cursor = 1;
  for (uint16_t k : {key::ShiftF6, key::F6, key::F6}) text::protocol_key(p, area, k);
  area.cursor = 4;  // "d" after the two markers: "a~~bcdefgh"
  text::protocol_key(p, area, key::AltF6);
  // Index 4 of "a~~bcdefgh" is the "c". Once the two markers before it are gone the mark must read
  // 2, or the block would start two characters late.
  EXPECT_EQ(area.marks.start, 4);
  text::protocol_key(p, area, '2');
  const text::Step s = text::protocol_key(p, area, key::Enter);
  EXPECT_EQ(s.outcome, Outcome::store);
  EXPECT_EQ(area.text, "abcdefgh");
  EXPECT_EQ(area.marks.start, 2) << "still on the character it marked";
  EXPECT_EQ(area.text[static_cast<size_t>(area.marks.start)], 'c');
  // This 2 is the digit typed into the entry; that the start mark is also 2 is a coincidence.
  EXPECT_EQ(p.entry.selected, 2);
}

TEST(ProtocolLimits, AFullBufferRefusesTheMarkerAndNeverGrowsPast998) {
  text::StoreProtocol p;
  text::TextArea area;
  // 997 characters leave room for exactly one marker below the limit of 998.
  area.text = std::string(997, 'a');
  area.cursor = 997;
  EXPECT_EQ(text::protocol_key(p, area, key::F6).outcome, Outcome::taken);
  EXPECT_EQ(area.text.size(), 998u);
  const text::Step second = text::protocol_key(p, area, key::F6);
  EXPECT_TRUE(second.refused);
  EXPECT_EQ(p.state, S::entered);
  // A digit that finds no room in the text must stay out of the entry too, or Enter would act on a
  // number that was not shown.
  EXPECT_TRUE(text::protocol_key(p, area, '5').refused);
  EXPECT_EQ(p.entry.text, "");
  EXPECT_EQ(area.text.size(), 998u);
  // Only one marker got in, so the cancel must take out one character and not the two of a normal
  // save request.
  text::protocol_key(p, area, key::Esc);
  EXPECT_EQ(area.text, std::string(997, 'a'));

  // With no room even for the first marker the run must not start at all; otherwise a later cancel
  // would have no marker to take out.
  area.text = std::string(998, 'a');
  const text::Step start = text::protocol_key(p, area, key::F6);
  EXPECT_TRUE(start.refused);
  EXPECT_FALSE(p.running());
  EXPECT_EQ(area.text.size(), 998u);
}

}  // namespace
