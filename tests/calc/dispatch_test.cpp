/*
 * Runs small hand-written handler tables through the after-field, field-entry and display-hook
 * passes and checks which entries run, in what order and with which argument. The handlers log
 * into a shared static list that the fixture's constructor empties, so a test reads back the calls
 * of its own passes. The fixture puts the position at section A, page 0, field 5 with a stop count
 * of 20, and the tables are written around those values.
 */
#include "calc/dispatch.h"

#include <vector>

#include "calc_fixture.h"

namespace {

// What the test handlers saw, in call order.
struct Call {
  char handler;
  int argument;
  int key;
};
// The list outlives a single test, so a test making two passes has to clear it in between to see
// the second alone.
std::vector<Call>& calls() {
  static std::vector<Call> seen;
  return seen;
}

// Hands the argument back, so a handler can log its call and build its result on it in one
// expression.
int record(char name, int argument, int key) {
  calls().push_back({name, argument, key});
  return argument;
}
int plus_one(calc::CalcContext&, int p, int k) { return record('a', p, k) + 1; }
int times_two(calc::CalcContext&, int p, int k) { return record('b', p, k) * 2; }
int echo(calc::CalcContext&, int p, int k) { return record('e', p, k); }
int to_section_b(calc::CalcContext& ctx, int p, int k) {
  ctx.pos.section = 'B';
  return record('s', p, k);
}
// Leaves just 10 units free, so a second such call in one pass relies on the buffer being emptied
// between handlers.
int fill_scratch(calc::CalcContext& ctx, int p, int k) {
  calc::scratch_alloc(ctx, calc::kScratchSize - 10);
  return record('f', p, k);
}
int complain(calc::CalcContext& ctx, int p, int k) {
  calc::beep_once(ctx);
  return record('c', p, k);
}

int returned;  // what `fixed` returns
int fixed(calc::CalcContext&, int p, int k) {
  record('x', p, k);
  return returned;
}

class DispatchTest : public CalcTest {
 protected:
  DispatchTest() {
    calls().clear();
    ctx.pos.section = 'A';
    ctx.pos.page = 0;
    ctx.pos.field = 5;
    ctx.pos.stop_count = 20;
  }
  std::string order() const {
    std::string s;
    for (const Call& c : calls()) s += c.handler;
    return s;
  }
};

TEST_F(DispatchTest, MatchingEntriesRunInTableOrderEachOnThePreviousResult) {
  // Just the first and last entries fit section A, page 0, field 5; the others miss by page,
  // section or range. The proposal 3 becomes 4, then 8. The last range ends at 5 and still
  // matches, so ends are inclusive.
  const calc::HandlerEntry table[] = {
      {'A', 0, 5, 5, plus_one}, {'A', 1, 5, 5, echo},      {'B', 0, 5, 5, echo},
      {'A', 0, 6, 9, echo},     {'A', 0, 0, 5, times_two},
  };
  EXPECT_EQ(calc::run_after_field(ctx, table, 3, 13), 8);
  EXPECT_EQ(order(), "ab");
  EXPECT_EQ(calls()[1].argument, 4);
  EXPECT_EQ(calls()[1].key, 13);
}

TEST_F(DispatchTest, ResultsOutsideMinusTwoAndTheStopCountGiveWayToTheProposal) {
  struct Case {
    int result;
    int expected;
  };
  for (Case c : {Case{-3, 3}, Case{-2, -2}, Case{-1, -1}, Case{0, 0}, Case{20, 20}, Case{21, 3}, Case{500, 3}}) {
    SCOPED_TRACE(c.result);
    returned = c.result;
    // plus_one has already turned 3 into 4 when the bad result arrives, so getting 3 back shows
    // the fallback is the original proposal, not the previous result.
    const calc::HandlerEntry table[] = {{'A', 0, 5, 5, plus_one}, {'A', 0, 5, 5, fixed}};
    EXPECT_EQ(calc::run_after_field(ctx, table, 3, 13), c.expected);
    returned = c.result;
    const calc::HandlerEntry entry_table[] = {{'A', 0, 7, 7, plus_one}, {'A', 0, 7, 7, fixed}};
    // An expected 3 marks a rejected result; on field entry the proposal is the entered field, 7.
    EXPECT_EQ(calc::run_field_entry(ctx, entry_table, 7, 13), c.expected == 3 ? 7 : c.expected);
  }
}

TEST_F(DispatchTest, AnIgnoredResultPassesTheProposalOn) {
  returned = 99;
  const calc::HandlerEntry table[] = {{'A', 0, 5, 5, plus_one}, {'A', 0, 5, 5, fixed}, {'A', 0, 5, 5, echo}};
  EXPECT_EQ(calc::run_after_field(ctx, table, 3, 9), 3);
  EXPECT_EQ(calls()[2].argument, 3);
}

TEST_F(DispatchTest, AfterFieldTakesThePositionOnceFieldEntryAsItGoes) {
  const calc::HandlerEntry table[] = {{'A', 0, 5, 5, to_section_b}, {'B', 0, 5, 5, echo}};
  calc::run_after_field(ctx, table, 6, 13);
  EXPECT_EQ(order(), "s");
  calls().clear();
  // The first pass left the section at B, which would keep the first entry from matching.
  ctx.pos.section = 'A';
  calc::run_field_entry(ctx, table, 5, 13);
  EXPECT_EQ(order(), "se");
}

TEST_F(DispatchTest, EveryHandlerStartsOnAnEmptyScratchBuffer) {
  const calc::HandlerEntry table[] = {{'A', 0, 5, 5, fill_scratch}, {'A', 0, 5, 5, fill_scratch}};
  EXPECT_EQ(calc::run_after_field(ctx, table, 6, 13), 6);
  EXPECT_EQ(order(), "ff");
}

TEST_F(DispatchTest, OneBeepPerAfterFieldPass) {
  const calc::HandlerEntry table[] = {{'A', 0, 5, 5, complain}, {'A', 0, 5, 5, complain}};
  calc::run_after_field(ctx, table, 6, 13);
  EXPECT_EQ(backend.beeps(), 1);
  calc::run_after_field(ctx, table, 6, 13);
  EXPECT_EQ(backend.beeps(), 2);
}

TEST_F(DispatchTest, TheFieldBeingLeftIsComparedAsAByte) {
  // As a byte, -1 is 255, above the range's end of 131, so the proposal 2 comes back untouched.
  ctx.pos.field = -1;  // no field: in no range
  const calc::HandlerEntry table[] = {{'A', 0, 0, 131, plus_one}};
  EXPECT_EQ(calc::run_after_field(ctx, table, 2, 13), 2);
  EXPECT_TRUE(calls().empty());
}

// The fixture does not empty this list; the test using it must.
std::vector<std::pair<int, char>>& hook_calls() {
  static std::vector<std::pair<int, char>> seen;
  return seen;
}
void hook(calc::CalcContext&, int page, char section) { hook_calls().push_back({page, section}); }

TEST_F(DispatchTest, DisplayHooksOfTheCurrentScreenGetItsPageAndSection) {
  hook_calls().clear();
  ctx.pos.section = 'L';
  const calc::DisplayHookEntry table[] = {{'L', 0, hook}, {'K', 0, hook}, {'L', 1, hook}, {'L', 0, hook}};
  calc::run_display_hooks(ctx, table, 0, 'L');
  EXPECT_EQ(hook_calls(), (std::vector<std::pair<int, char>>{{0, 'L'}, {0, 'L'}}));
}

}  // namespace
