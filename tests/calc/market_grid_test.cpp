// The market grid's unit prices, the subject fields fed from A-1, the value
// indication of L-1 and the arrow keys of the comparables' unit lines.
#include "calc/market_grid.h"

#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

class MarketGridTest : public CalcTest {
 protected:
  // Comparable #1 (column 1, ids from I-1-34): 2 units of 5 rooms and 2 of 4.
  void fill_comparable_one() {
    // Gives 2 + 2 = 4 units and 2 * 5 + 2 * 4 = 18 rooms, the divisors of the prices per unit and
    // per room. I-1-61 divides the price for the square foot figure and I-1-62 for the multiplier.
    type_into("I-1-42", "2");
    type_into("I-1-43", "5");
    type_into("I-1-46", "2");
    type_into("I-1-47", "4");
    type_into("I-1-61", "4000");
    type_into("I-1-62", "2000");
  }
};

TEST_F(MarketGridTest, TheFourUnitPricesInTheGridAndOnL1) {
  struct Case {
    const char* price;
    const char* gba;
    const char* multiplier;
    const char* per_unit;
    const char* per_room;
    const char* per_sqft;
  };
  // For 240000: 240000 / 2000 = 120.00, / 4 units = 60000, / 18 rooms = 13333 and / 4000 = 60.00.
  const Case cases[] = {
      {"240000", "4000", "120.00", "60000", "13333", "60.00"},
      {"n/a", "4000", "n/a", "n/a", "n/a", "n/a"},         // the text goes on as text
      {"240000", "", "120.00", "60000", "13333", "0.00"},  // no GBA: 0, never a division by zero
  };
  // Values stay in place between passes, so the helper first restores its 4000 in I-1-61 and the
  // case's own text then replaces it. The price is typed last, when its divisors are complete.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    fill_comparable_one();
    type_into("I-1-61", c.gba);
    type_into("I-1-36", c.price);
    EXPECT_EQ(shown("I-1-63"), c.multiplier);
    EXPECT_EQ(shown("I-1-64"), c.per_unit);
    EXPECT_EQ(shown("I-1-65"), c.per_room);
    EXPECT_EQ(shown("I-1-66"), c.per_sqft);
    EXPECT_EQ(shown("L-1-22"), c.multiplier);
    EXPECT_EQ(shown("L-1-19"), c.per_unit);
    EXPECT_EQ(shown("L-1-21"), c.per_room);
    EXPECT_EQ(shown("L-1-20"), c.per_sqft);
  }
}

TEST_F(MarketGridTest, EditingAComparablesUnitsRecomputesOnlyThatColumn) {
  // Markers for the columns that must stay alone: 99999 is not a result of 100000 and would be
  // overwritten by a recalculation. J-1-97 lies 28 ids after the price J-1-69, as I-1-64 does
  // after I-1-36, and must stay empty.
  put("H-1-3", "100000");
  put("H-1-31", "  99999");
  put("J-1-69", "300000");
  fill_comparable_one();
  type_into("I-1-36", "240000");
  type_into("I-1-42", "4");  // now 4 + 2 units
  EXPECT_EQ(shown("I-1-64"), "40000");
  EXPECT_EQ(shown("H-1-31"), "99999");
  EXPECT_EQ(shown("J-1-97"), "");
}

TEST_F(MarketGridTest, TheSubjectIsFedFromA1) {
  type_into("A-1-5", "  12 Main St ");
  type_into("A-1-12", "06/26");
  // The units have to be there before A-1-11 is typed, because the price typed there is divided at
  // once: 240000 / 4 = 60000.
  put("H-1-9", "4");
  type_into("A-1-11", "240000");
  EXPECT_EQ(shown("H-1-1"), "12 Main St");
  EXPECT_EQ(shown("H-1-6"), "06/26");
  EXPECT_EQ(shown("H-1-3"), "240000");
  EXPECT_EQ(shown("H-1-31"), "60000");  // the subject's unit prices forced
  EXPECT_EQ(shown("L-1-15"), "60000");
}

TEST_F(MarketGridTest, TheSubjectAddressTypedByHandIsKeptWithoutAsking) {
  put("H-1-1", "Typed by hand");
  type_into("A-1-5", "12 Main St");  // carry-forward mode 0: keep
  EXPECT_EQ(shown("H-1-1"), "Typed by hand");
}

TEST_F(MarketGridTest, ValueIndicationLines) {
  struct Case {
    const char* value_id;
    const char* value;
    const char* quantity_id;
    const char* quantity;
    const char* result_id;
    const char* result;
  };
  // Each result is value times quantity, for example 60000 * 4 = 240000. The quantity is stored
  // first, so that typing the value finds both factors.
  const Case cases[] = {
      {"L-1-1", "60000", "L-1-2", "4", "L-1-3", "240000"},  {"L-1-4", "55", "L-1-5", "4000", "L-1-6", "220000"},
      {"L-1-7", "12000", "L-1-8", "18", "L-1-9", "216000"}, {"L-1-10", "110", "L-1-11", "2000", "L-1-12", "220000"},
      {"L-1-1", "abc", "L-1-2", "4", "L-1-3", "0"},  // no number counts as 0
  };
  for (const Case& c : cases) {
    put(c.quantity_id, c.quantity);
    type_into(c.value_id, c.value);
    EXPECT_EQ(shown(c.result_id), c.result) << c.value_id;
  }
}

TEST_F(MarketGridTest, TheSubjectsGbaAndRentGoToTheValueIndication) {
  put("L-1-4", "50");
  put("L-1-10", "100");
  // Typing the area carries it to L-1-5 and multiplies: 50 * 2400 = 120000. The rent is only
  // stored, so its carry is called directly, giving 100 * 1800 = 180000.
  type_into("H-1-28", "2400");
  put("H-1-29", "1800");
  calc::rent_to_value_indication(ctx, 0, calc::kForced);
  EXPECT_EQ(shown("L-1-5"), "2400");
  EXPECT_EQ(shown("L-1-6"), "120000");
  EXPECT_EQ(shown("L-1-11"), "1800");
  EXPECT_EQ(shown("L-1-12"), "180000");
}

TEST_F(MarketGridTest, ArrowKeysInAComparablesUnitLines) {
  struct Case {
    int r;  // relative index in column 1
    uint16_t key;
    int expected_r;  // -100: the proposed index stands
  };
  // A unit line has four fields, r 8 to 11 being the first and r 20 to 23 the last. Left and Right
  // wrap within the line (8 to 11, 11 to 8), while Up and Down move by four (12 to 8 or 16). CtrlE
  // acts as Up. Where no line lies beyond, r 10 Up and r 22 Down keep the cursor in place.
  const Case cases[] = {
      {8, key::Left, 11},  {9, key::Left, 8},     {24, key::Left, -100},  {11, key::Right, 8}, {10, key::Right, 11},
      {8, key::Up, -100},  {10, key::Up, 10},     {12, key::Up, 8},       {24, key::Up, 20},   {22, key::Down, 22},
      {12, key::Down, 16}, {24, key::Down, -100}, {12, key::Enter, -100}, {13, key::CtrlE, 9},
  };
  for (const Case& c : cases) {
    const int index = 33 + c.r;
    enter_screen(form::first_screen_of('I'), index);
    const int proposed = index + 1;
    EXPECT_EQ(calc::unit_line_keys(ctx, proposed, c.key), c.expected_r == -100 ? proposed : 33 + c.expected_r)
        << "r " << c.r << " key " << c.key;
  }
}

}  // namespace
