/*
 * Tests the number helpers and the scratch buffer kept in ctx. The number helpers round to a step,
 * read runs of digits from text and print with the fewest decimals. The scratch buffer works as a
 * stack: pieces follow each other, releasing one also gives up those taken after it, and a reset
 * frees the whole.
 */
#include "calc/numeric_helpers.h"

#include <array>
#include <vector>

#include "calc_fixture.h"
#include "platform/program_exit.h"

namespace {

TEST(NearestStep, HalvesRoundAwayFromZero) {
  struct Case {
    double value, step, result;
  };
  // 1250 / 100 = 12.5 goes to 13 steps, 1300, and -12.5 goes to -13. A step of 0 returns the value
  // as it is.
  for (Case c : {Case{1250, 100, 1300}, Case{1249.99, 100, 1200}, Case{-1250, 100, -1300}, Case{-1249, 100, -1200},
                 Case{0.125, 0.25, 0.25}, Case{7, 0, 7}}) {
    EXPECT_DOUBLE_EQ(calc::nearest_step(c.value, c.step), c.result) << c.value << " by " << c.step;
  }
}

class ParseNumbersTest : public CalcTest {};

TEST_F(ParseNumbersTest, PlainRunsOfDigitsAndPeriodsCount) {
  struct Case {
    const char* text;
    size_t count;
    int found;
    std::vector<double> numbers;
  };
  // A run with two periods is not counted. "1.2.3" leaves 1.2 in its slot, but the next good
  // number takes that slot over, as the 4 shows. Reading stops once the slots are full.
  for (const Case& c :
       {Case{"5 2 1.5", 3, 3, {5, 2, 1.5}}, Case{"60x120", 2, 2, {60, 120}}, Case{"1.2.3", 3, 0, {1.2, 0, 0}},
        Case{"1.2.3 and 4", 2, 1, {4, 0}}, Case{"7 8 9 10", 2, 2, {7, 8}}, Case{"", 3, 0, {0, 0, 0}},
        Case{"5 rms. 2 br. 1.5 ba.", 3, 3, {5, 2, 1.5}}}) {
    // Filled with -1 so that slots without a number are seen to be set to 0.
    std::vector<double> out(c.count, -1.0);
    EXPECT_EQ(calc::parse_numbers(out, c.text), c.found) << c.text;
    EXPECT_EQ(out, c.numbers) << c.text;
  }
}

class ScratchTest : public CalcTest {};

TEST_F(ScratchTest, PiecesComeFromTheTopAndReleaseTakesBackLaterOnes) {
  std::span<char> a = calc::scratch_alloc(ctx, 100);
  a[0] = 'x';
  std::span<char> b = calc::scratch_alloc(ctx, 200);
  EXPECT_EQ(b.data(), a.data() + 100);
  EXPECT_EQ(b[0], 0);
  calc::scratch_alloc(ctx, 50);
  calc::scratch_release(ctx, b);
  // Releasing b also takes back the 50 bytes after it, leaving a's 100 in use.
  EXPECT_EQ(ctx.scratch.free_bytes(), calc::kScratchSize - 100);
  EXPECT_EQ(calc::scratch_alloc(ctx, 1).data(), b.data());
  calc::scratch_reset(ctx);
  EXPECT_EQ(calc::scratch_alloc(ctx, calc::kScratchSize).data(), a.data());
  EXPECT_EQ(calc::scratch_alloc(ctx, 0).size(), 0u);
}

TEST_F(ScratchTest, RunningOutSavesFirstThenEndsWithCodeEight) {
  int saves = 0;
  ctx.save_before_fatal = [&] { ++saves; };
  // Leaves 96 bytes, too few for the 200 asked for next; the message reports both figures. The
  // save hook must have run once by the time the exit is caught.
  calc::scratch_alloc(ctx, 4000);
  try {
    calc::scratch_alloc(ctx, 200);
    FAIL() << "no fatal end";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 8);
    EXPECT_EQ(e.text, "\a\r\nBuffer allocation error.\r\nget_buf()=96, size=200\n");
  }
  EXPECT_EQ(saves, 1);
}

TEST(ShortestDecimals, TakeTheFewestPlacesThatAreExact) {
  EXPECT_EQ(calc::shortest_decimals(2), "2");
  EXPECT_EQ(calc::shortest_decimals(1.5), "1.5");
  EXPECT_EQ(calc::shortest_decimals(0.33), "0.33");
  EXPECT_EQ(calc::shortest_decimals(-0.5), "-0.5");
  EXPECT_EQ(calc::shortest_decimals(1.125), "1.12");  // more than 2: 2, as printf rounds
}

}  // namespace
