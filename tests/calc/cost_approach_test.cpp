// The cost approach as the user meets it: fields typed on E-1, D-2 and S-1
// and left with a key, the after-field handlers running in table order.
#include "calc/cost_approach.h"

#include <cstring>
#include <tuple>

#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

class CostApproachTest : public CalcTest {
 protected:
  // The setting is one byte holding a signed number, hence the cast.
  void economic_life(int8_t years) { set_byte(platform::setting_at::economic_life, static_cast<uint8_t>(years)); }
  // E-1-29 marks entry by amounts and E-1-30 entry by percents. The marked side is the one typed,
  // and the other is worked out from it. Put runs no handler, so nothing is recomputed here.
  void enter_percents(bool percents) {
    put("E-1-29", percents ? "" : "X");
    put("E-1-30", percents ? "X" : "");
  }
};

// 40 x 30 = 1200, times 2 stories = 2400, times 55 = 132000. With only this line filled, the cost
// new equals its product, and the area of 2400 is also carried to H-1-28 and L-1-5.
TEST_F(CostApproachTest, ALineGivesItsProductsTheCostNewAndTheGba) {
  type_into("E-1-1", "40");
  type_into("E-1-2", "30");
  type_into("E-1-4", "2");
  type_into("E-1-6", "55");
  EXPECT_EQ(shown("E-1-3"), "1200");
  EXPECT_EQ(shown("E-1-5"), "2400");
  EXPECT_EQ(shown("E-1-7"), "132000");
  EXPECT_EQ(shown("E-1-28"), "132000");
  EXPECT_EQ(shown("H-1-28"), "2400");
  EXPECT_EQ(shown("L-1-5"), "2400");
  EXPECT_TRUE(was_painted("E-1-7"));
  EXPECT_FALSE(was_painted("H-1-28"));  // not on show
}

TEST_F(CostApproachTest, EditingStoriesRecomputesOnlyTheRestOfItsLine) {
  put("E-1-3", "   999");  // left alone: the dimensions did not change
  type_into("E-1-12", "50");
  type_into("E-1-11", "2");
  EXPECT_EQ(shown("E-1-3"), "999");
}

TEST_F(CostApproachTest, ALineWhoseStoriesHoldALetterCountsInTheCostButNotTheGba) {
  type_into("E-1-1", "40");
  type_into("E-1-2", "30");
  type_into("E-1-4", "1");
  type_into("E-1-6", "50");
  type_into("E-1-8", "10");
  type_into("E-1-9", "10");
  type_into("E-1-11", "1");
  type_into("E-1-13", "20");
  // The first line costs 1200 x 50 = 60000 and the second 100 x 20 = 2000. The letter leaves the 1
  // readable for the cost, so the sum stays 62000, but the area drops from 1300 to 1200.
  type_into("E-1-11", "1 B");  // a basement
  EXPECT_EQ(shown("H-1-28"), "1200");
  EXPECT_EQ(shown("E-1-28"), "62000");
}

TEST_F(CostApproachTest, AZeroProductShowsTheZeroTextOfItsField) {
  // The zero texts lie in slots of 16 bytes, and this overwrites the third. The product is zero
  // because the line has no dimensions, and the text is set to the right of the field like a
  // number.
  std::strcpy(reinterpret_cast<char*>(block->settings().data() + platform::setting_at::zero_texts + 2 * 16), "None");
  type_into("E-1-6", "55");
  EXPECT_EQ(get("E-1-7"), "       None");
}

// One pass through the chain: the options and figures typed, then the figures expected from them.
// The physical figure is the one typed last, so the functional one entered before it has to be
// brought up to date.
struct ChainCase {
  bool percents;
  const char* functional_after_physical;  // S-1-4
  const char* step;                       // S-1-2
  const char* land;
  const char* first;   // typed into E-1-31 or E-1-34 (last)
  const char* second;  // typed into E-1-32 or E-1-35 (first)
  const char* physical_pct;
  const char* functional_pct;
  const char* physical_amount;
  const char* functional_amount;
  const char* total;
  const char* depreciated;
  const char* indicated;
};

TEST_F(CostApproachTest, TheDepreciationChainInBothModes) {
  // In the first row 10% of 200000 is 20000. With Y the functional 5% is taken from the remaining
  // 180000, giving 9000; without it, from the full 200000, giving 10000. Depreciation is shown
  // negative, and 200000 - 29000 + 40000 = 211000. Without a step, or with 0, the result goes to
  // the nearest 100, a half going up: 210049.99 gives 210000 and 210050 gives 210100. A step of
  // -5000 works like 5000, turning 212500 into 215000.
  const ChainCase cases[] = {
      {true, "Y", "", "40000", "10", "5", "10", "5", "20000", "9000", "-29000", "171000", "211000"},
      {true, "", "", "40000", "10", "5", "10", "5", "20000", "10000", "-30000", "170000", "210000"},
      {true, "Y", "5000", "40000", "10", "5", "10", "5", "20000", "9000", "-29000", "171000", "210000"},
      {false, "Y", "5000", "41500", "20000", "9000", "10", "5", "20000", "9000", "-29000", "171000", "215000"},
      {false, "Y", "-5000", "41500", "20000", "9000", "10", "5", "20000", "9000", "-29000", "171000", "215000"},
      {false, "", "0", "40049.99", "20000", "10000", "10", "5", "20000", "10000", "-30000", "170000", "210000"},
      {false, "", "", "40050", "20000", "10000", "10", "5", "20000", "10000", "-30000", "170000", "210100"},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.percents ? "percents" : "amounts") << " S-1-4 '"
                                    << c.functional_after_physical << "' step '" << c.step << "'");
    // Clearing also empties the options, so they are put back before the first figure is typed;
    // the handlers read them at each step.
    values.clear();
    put("S-1-4", c.functional_after_physical);
    put("S-1-2", c.step);
    enter_percents(c.percents);
    type_into("E-1-39", c.land);
    type_into("E-1-23", "200000");
    EXPECT_EQ(shown("E-1-28"), "200000");
    type_into(c.percents ? "E-1-32" : "E-1-35", c.second);
    type_into(c.percents ? "E-1-31" : "E-1-34", c.first);
    EXPECT_EQ(shown("E-1-31"), c.physical_pct);
    EXPECT_EQ(shown("E-1-32"), c.functional_pct);
    EXPECT_EQ(shown("E-1-34"), c.physical_amount);
    EXPECT_EQ(shown("E-1-35"), c.functional_amount);
    EXPECT_EQ(shown("E-1-37"), c.total);
    EXPECT_EQ(shown("E-1-38"), c.depreciated);
    EXPECT_EQ(shown("E-1-42"), c.indicated);
  }
}

// A physical figure also refreshes the functional one, unless S-1-4 says N.
TEST_F(CostApproachTest, FunctionalOptionNStopsAtThePhysicalFigure) {
  // With N the planted 123 and 7 must survive. Otherwise 5% gives 10000 of the full cost, or 9000
  // of the 180000 left after the physical figure. In amounts mode 123 is less than 0.1% of either
  // base, so the percent shows 0.
  for (auto [option, functional_amount, functional_pct] :
       {std::tuple{"N", "123", "7"}, {"n", "123", "7"}, {"", "10000", "0"}, {"Y", "9000", "0"}}) {
    values.clear();
    put("S-1-4", option);
    put("E-1-28", "200000");
    for (bool percents : {true, false}) {
      enter_percents(percents);
      // The values aren't cleared between the two modes, so both functional figures are planted
      // again for each.
      put("E-1-32", "5");
      put("E-1-35", "123");
      if (percents) {
        type_into("E-1-31", "10");
        EXPECT_EQ(shown("E-1-35"), functional_amount) << "'" << option << "' percents";
      } else {
        put("E-1-32", "7");
        type_into("E-1-34", "20000");
        EXPECT_EQ(shown("E-1-32"), std::string(functional_pct)) << "'" << option << "' amounts";
      }
    }
  }
}

// The cost new is empty here. The percent becomes 0, while the typed amount still goes into the
// total.
TEST_F(CostApproachTest, AZeroCostNewGivesZeroPercentsNotADivisionByZero) {
  enter_percents(false);
  type_into("E-1-34", "5000");
  EXPECT_EQ(shown("E-1-31"), "0");
  EXPECT_EQ(shown("E-1-37"), "-5000");
}

TEST_F(CostApproachTest, ANewCostNewRecomputesTheAmountsFromThePercents) {
  enter_percents(true);
  type_into("E-1-31", "10");
  // The percent was typed while there was no cost new to apply it to, so the amount of 10000 can
  // only come from this later change.
  type_into("E-1-23", "100000");
  EXPECT_EQ(shown("E-1-34"), "10000");
  EXPECT_EQ(shown("E-1-38"), "90000");
}

// Both options marked or both empty: amounts are the default.
TEST_F(CostApproachTest, TheEntryChoiceFallsBackToAmounts) {
  for (const char* both : {"", "X"}) {
    put("E-1-29", both);
    put("E-1-30", both);
    type_into("E-1-29", both);
    EXPECT_EQ(get("E-1-29"), "X");
    EXPECT_EQ(get("E-1-30"), "");
  }
}

TEST_F(CostApproachTest, TheEntryChoiceSkipsTheFiguresNotEntered) {
  enter_percents(false);
  // 33 is the index of E-1-34, as indexes count from 0. Tab takes no jump and goes to the next
  // field, 29.
  EXPECT_EQ(type_into("E-1-29", "X"), 33);  // to the physical amount
  EXPECT_EQ(type_into("E-1-29", "X", key::Tab), 29);
  enter_percents(true);
  // The next field would be 33, the first amount. In percents mode the amounts are worked out, so
  // the cursor goes on to 36, which is E-1-37.
  EXPECT_EQ(type_into("E-1-33", "3"), 36);  // past the amounts
}

TEST_F(CostApproachTest, TheLandToValueRatioIsShownOnLine23) {
  enter_screen(form::first_screen_of('E'));
  calc::run_display_hooks(ctx, 0, 'E');
  EXPECT_EQ(backend.text_at(23, 26, 29), " Land to Value Ratio:  0.00% ");  // no indicated value: 0
  // With no building cost the land is the whole indicated value, hence 100%. Adding 160000 makes
  // it 40000 / 200000 = 20%.
  type_into("E-1-39", "40000");
  EXPECT_EQ(backend.text_at(23, 26, 30), " Land to Value Ratio: 100.00% ");
  type_into("E-1-23", "160000");
  EXPECT_EQ(shown("E-1-42"), "200000");
  EXPECT_EQ(backend.text_at(23, 26, 29), " Land to Value Ratio: 20.00% ");
  EXPECT_EQ(backend.attr_at(23, 26), attr(9));
}

// Any change of the step recomputes the indicated value, also back to the default.
TEST_F(CostApproachTest, EveryChangeOfTheRoundingStepRecomputes) {
  type_into("E-1-39", "12500");
  type_into("E-1-23", "200000");
  EXPECT_EQ(shown("E-1-42"), "212500");
  type_into("S-1-2", "5000");
  EXPECT_EQ(shown("E-1-42"), "215000");
  type_into("S-1-2", "");
  EXPECT_EQ(shown("E-1-42"), "212500");
  type_into("S-1-2", "5000");
  // A step of 0 counts as none, so going from 5000 to 0 must also bring back 212500.
  type_into("S-1-2", "0");
  EXPECT_EQ(shown("E-1-42"), "212500");
}

// Unlike the category boxes of N-1, these options refuse a letter without a beep.
TEST_F(CostApproachTest, AWrongOptionLetterIsEmptiedAndTheCursorGoesBack) {
  for (const char* id : {"S-1-3", "S-1-4"}) {
    const int beeps = backend.beeps();
    EXPECT_EQ(type_into(id, "Q"), form::find_field(id)->field) << id;
    EXPECT_EQ(get(id), "") << id;
    EXPECT_EQ(backend.beeps(), beeps) << id;
    EXPECT_EQ(type_into(id, ""), form::find_field(id)->field + 1) << id;  // empty is no answer: on
  }
}

TEST_F(CostApproachTest, TurningFunctionalAfterPhysicalOnRecomputesTheFunctionalAmount) {
  enter_percents(true);
  type_into("E-1-23", "200000");
  type_into("E-1-32", "5");
  type_into("E-1-31", "10");
  EXPECT_EQ(shown("E-1-35"), "10000");
  // Only the option changes, yet the functional amount falls from 5% of 200000 to 5% of 180000.
  // Without land the indicated value is 200000 - 20000 - 9000 = 171000. The small letter is
  // accepted.
  type_into("S-1-4", "y");
  EXPECT_EQ(shown("E-1-35"), "9000");
  EXPECT_EQ(shown("E-1-42"), "171000");
}

struct AgeCase {
  int economic_life;
  const char* id;  // typed on D-2
  const char* text;
  const char* derived_id;
  const char* derived;
};

// The ends are crossed: the age in D-2-17 gives the remaining life in D-2-20, and D-2-18 gives
// D-2-19, each as economic life less age, such as 60 - 10 = 50.
TEST_F(CostApproachTest, AnEffectiveAgeGivesTheRemainingLifeAtTheOtherEnd) {
  const AgeCase cases[] = {
      {60, "D-2-17", "10", "D-2-20", "50"},
      {60, "D-2-18", "12", "D-2-19", "48"},
      {0, "D-2-17", "10", "D-2-20", ""},  // no economic life: nothing derived
      {60, "D-2-17", "", "D-2-20", ""},   // no age: the derived end is emptied
  };
  for (const AgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " '" << c.text << "' life " << c.economic_life);
    values.clear();
    economic_life(static_cast<int8_t>(c.economic_life));
    // An age is typed first so that there is a derived 50 to take away; a field that was empty all
    // along would prove nothing.
    if (!*c.text) type_into(c.id, "10");
    type_into(c.id, c.text);
    EXPECT_EQ(shown(c.derived_id), c.derived);
  }
}

TEST_F(CostApproachTest, AgeLifeGivesThePhysicalPercentInItsFormat) {
  put("S-1-3", "Y");
  enter_percents(true);
  put("E-1-28", "100000");
  type_into("D-2-17", "10");
  type_into("D-2-18", "12");
  type_into("D-2-19", "40");
  type_into("D-2-20", "50");
  // The middle of the ages is 11 and that of the remaining lives 45, so the percent is 11 / (11 +
  // 45). The amount below uses the rounded 20 and not 19.64, giving 20000 of 100000.
  EXPECT_EQ(get("E-1-31"), "   20");  // 11 / 56 = 19.64
  EXPECT_EQ(shown("E-1-34"), "20000");
  EXPECT_EQ(shown("E-1-42"), "80000");
}

TEST_F(CostApproachTest, AgeLifeAsksBeforeReplacingAPercentTypedByHand) {
  carry_forward_mode(1);
  put("S-1-3", "Y");
  put("E-1-31", "   15");
  // Two refusals are queued so that a question after either edit finds an answer.
  backend.push_text("nn");
  type_into("D-2-17", "10");
  type_into("D-2-19", "40");
  EXPECT_EQ(shown("E-1-31"), "15");
  EXPECT_TRUE(backend.first_read);  // the question was shown
}

TEST_F(CostApproachTest, TurningAgeLifeOnComputesThePercent) {
  put("D-2-17", "10");
  put("D-2-18", "10");
  put("D-2-19", "40");
  put("D-2-20", "40");
  put("E-1-28", "100000");
  // The figures above were put without running handlers, so this switch alone has to work out the
  // percent, 10 / (10 + 40) = 20%, and the amount. The amount follows the percent although neither
  // entry option is marked.
  type_into("S-1-3", "Y");
  EXPECT_EQ(shown("E-1-31"), "20");
  EXPECT_EQ(shown("E-1-34"), "20000");
}

}  // namespace
