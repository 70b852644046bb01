// The rent schedule lines of G-1, their totals and copies to the market grid
// and L-1, the gross rent of G-2, and the checks painted on the screens.
#include "calc/rent_schedule.h"

#include "calc/rent_checks.h"
#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

// line1(k) counts from 0, so line1(12) is G-1-27, the forecast total. The second line starts 13
// ids later, at G-1-28.
class RentScheduleTest : public CalcTest {
 protected:
  // Line 1 is G-1-15..27: units, rooms, total rooms, size, vacant, actual
  // unfurnished, furnished, total, forecast unfurnished, furnished, per sq.ft.,
  // per room, total.
  std::string line1(int k) { return "G-1-" + std::to_string(15 + k); }
};

struct LineCase {
  // One number, or two with the unfurnished units first and the furnished ones second. The vacant
  // text is split the same way.
  const char* units;
  const char* rooms;
  const char* vacant;
  const char* actual_u;
  const char* actual_f;
  const char* forecast_u;
  const char* forecast_f;
  const char* total_rooms;
  const char* actual;
  const char* forecast;
  // Whether a beep was heard while the fields after the units were typed; the last retyping of the
  // units is not counted.
  bool beeps;
};

TEST_F(RentScheduleTest, LineTotals) {
  // For units "3 1", one vacant and rents 600 and 700, the actual total is (3 - 1) * 600 + 1 * 700
  // = 1900. The forecast ignores vacancy: 3 * 600 + 1 * 700 = 2500. Rooms are (3 + 1) * 5 = 20. A
  // fault sets to 0 just the totals that depend on it: a wrong rooms text clears the room total
  // but leaves both rents at 1200.
  const LineCase cases[] = {
      {"2", "5 2 1", "", "600", "", "600", "", "10", "1200", "1200", false},
      {"3 1", "5 2 1", "1", "600", "700", "600", "700", "20", "1900", "2500", false},
      {"2", "5 2 1", "", "600", "650", "600", "", "10", "0", "1200", true},  // both actual rents: wrong
      {"2", "5 2 1", "3", "600", "", "600", "", "10", "0", "1200", true},    // more vacant than units
      {"2", "5 2 1", "1", "600", "", "600", "", "10", "600", "1200", false},
      {"3 1", "5 2 1", "1 1", "600", "700", "600", "700", "20", "1200", "2500", false},
      {"3 1", "5 2 1", "1 2", "600", "700", "600", "700", "20", "0", "2500", true},
      {"2 1 1", "5 2 1", "", "600", "", "600", "", "0", "0", "0", true},  // three unit numbers
      {"", "5 2 1", "1", "600", "", "600", "", "0", "0", "0", true},      // vacancy without units
      {"2", "5 2", "", "600", "", "600", "", "0", "1200", "1200", true},  // wrong rooms count
      {"two", "5 2 1", "", "600", "", "600", "", "0", "0", "0", false},   // no number counts 0
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "units '" << c.units << "' rooms '" << c.rooms << "' vacant '" << c.vacant
                                    << "' rents " << c.actual_u << "/" << c.actual_f);
    // Clears the former case's values, which would otherwise enter the column totals. The beep
    // counter runs on, so it is compared with its count at the start.
    values.clear();
    const int beeps = backend.beeps();
    put(line1(0), c.units);  // typed first, then each field left in turn
    type_into(line1(1), c.rooms);
    type_into(line1(4), c.vacant);
    type_into(line1(5), c.actual_u);
    type_into(line1(6), c.actual_f);
    type_into(line1(8), c.forecast_u);
    type_into(line1(9), c.forecast_f);
    EXPECT_EQ(backend.beeps() > beeps, c.beeps);
    // Leaving the units last recomputes the line with all its fields filled, so the results don't
    // depend on the typing order above.
    type_into(line1(0), c.units);
    EXPECT_EQ(shown(line1(2)), c.total_rooms);
    EXPECT_EQ(shown(line1(7)), c.actual);
    EXPECT_EQ(shown(line1(12)), c.forecast);
    // With just one line filled, the column totals must equal that line's totals.
    EXPECT_EQ(shown("G-1-70"), c.actual);
    EXPECT_EQ(shown("G-1-71"), c.forecast);
  }
}

TEST_F(RentScheduleTest, TheSubjectColumnOfTheGridAndL1) {
  type_into(line1(0), "2");
  type_into(line1(1), "5 2 1.5");
  type_into(line1(3), "900");
  type_into("G-1-28", "2");  // line 2
  type_into("G-1-29", "4 2 2");
  type_into("G-1-32", "1");  // one vacant on line 2
  EXPECT_EQ(shown("H-1-9"), "2");
  EXPECT_EQ(shown("H-1-10"), "5");
  EXPECT_EQ(shown("H-1-11"), "2");
  EXPECT_EQ(get("H-1-12"), "1.5");  // baths unpadded, fewest decimals
  EXPECT_EQ(get("H-1-16"), "2");
  EXPECT_EQ(shown("H-1-8"), "1");
  EXPECT_EQ(shown("G-1-67"), "4");
  EXPECT_EQ(shown("G-1-68"), "18");
  EXPECT_EQ(shown("G-1-69"), "1");
  EXPECT_EQ(shown("L-1-2"), "4");
  EXPECT_EQ(shown("L-1-8"), "18");
}

TEST_F(RentScheduleTest, BathsShowTheFewestDecimalsThatAreExact) {
  // More than two decimals are rounded to two, so 1.126 shows as 1.13.
  for (auto [typed, baths] :
       {std::pair{"5 2 1", "1"}, {"5 2 1.5", "1.5"}, {"5 2 1.25", "1.25"}, {"5 2 1.126", "1.13"}}) {
    type_into(line1(1), typed);
    EXPECT_EQ(get("H-1-12"), baths) << typed;
  }
  type_into(line1(1), "5 2");  // a wrong count: all three 0
  EXPECT_EQ(shown("H-1-10"), "0");
  EXPECT_EQ(get("H-1-12"), "0");
}

TEST_F(RentScheduleTest, ForecastRentsGiveTheGrossRentOnG2TheGridAndL1) {
  put("H-1-3", "240000");
  put("L-1-10", "100");
  // The vacancy percent, the price and the multiplier are in place before the rents, so the rent
  // typed last carries through the whole chain. 2 units * 1000 = 2000, 5 % of it is 100, 240000 /
  // 2000 = 120.00 and 100 * 2000 = 200000.
  type_into("G-2-5", "5");
  type_into(line1(0), "2");
  type_into(line1(1), "5 2 1");
  type_into(line1(3), "1000");
  type_into(line1(8), "1000");
  EXPECT_EQ(shown("G-1-71"), "2000");
  EXPECT_EQ(shown("G-2-9"), "2000");
  EXPECT_EQ(shown("G-2-7"), "2000");
  EXPECT_EQ(shown("G-2-6"), "100");
  EXPECT_EQ(shown("H-1-29"), "2000");
  EXPECT_EQ(shown("L-1-11"), "2000");
  EXPECT_EQ(shown("L-1-12"), "200000");
  EXPECT_EQ(shown("H-1-30"), "120.00");
  EXPECT_EQ(shown(line1(10)), "1.00");  // per sq.ft.: 2000 / (2 * 1000)
  EXPECT_EQ(shown(line1(11)), "200");   // per room: 2000 / (2 * 5)
  type_into("G-2-2", "150");            // other income
  EXPECT_EQ(shown("G-2-7"), "2150");
  EXPECT_EQ(shown("H-1-29"), "2150");
  // 5 % of 2150 is 107.5, shown rounded up to 108.
  EXPECT_EQ(shown("G-2-6"), "108");  // the vacancy amount follows: 5 % of 2150
}

TEST_F(RentScheduleTest, AGrossRentTypedByHandIsAskedAbout) {
  // Mode 1 asks before a value typed by hand is replaced; mode 0 keeps it and mode 2 replaces it
  // without asking.
  set_byte(platform::setting_at::carry_forward_mode, 1);
  put("G-2-7", "   1800");
  backend.push_text("nn");
  type_into(line1(0), "2");  // the question for G-2-7, answered No
  type_into(line1(8), "1000");
  EXPECT_EQ(shown("G-2-7"), "1800");
  // first_read holds the screen as it was at the first key read, so its presence proves that a
  // question was put.
  EXPECT_TRUE(backend.first_read);
}

TEST_F(RentScheduleTest, ChecksPaintTheWrongLinesInTheAttentionColour) {
  type_into(line1(0), "2");
  type_into(line1(4), "3");  // more vacant than units
  type_into(line1(5), "600");
  enter_screen(form::first_screen_of('G'));
  calc::run_display_hooks(ctx, 0, 'G');
  const form::FieldRecord* vacant_total = form.field(*form::find_field("G-1-69"));
  const form::FieldRecord* actual = form.field(*form::find_field(line1(7)));
  // 3 vacant of 2 units makes both the vacant total and the line's actual rent wrong, so both
  // values take attr(9).
  EXPECT_EQ(backend.attr_at(vacant_total->value_row, vacant_total->value_col), attr(9));
  EXPECT_EQ(backend.attr_at(actual->value_row, actual->value_col), attr(9));
  type_into(line1(4), "1");
  // Emptied after the correction, so the checks below see just what entering the screen and its
  // display hooks paint.
  painted.clear();
  enter_screen(form::first_screen_of('G'));
  calc::run_display_hooks(ctx, 0, 'G');
  EXPECT_TRUE(was_painted("G-1-69"));  // in its own colour again
  EXPECT_TRUE(was_painted(line1(7)));
}

TEST_F(RentScheduleTest, TheGridShowsTheSubjectsWrongLines) {
  // Three unit numbers and two room numbers are both wrong. They are stored without leaving a
  // field, so the colours must come from the display hook of H-1, which checks the lines of G-1
  // again.
  put(line1(0), "1 1 1");
  put(line1(1), "5 2");
  enter_screen(form::first_screen_of('H'));
  calc::run_display_hooks(ctx, 0, 'H');
  for (const char* id : {"H-1-9", "H-1-10", "H-1-31", "H-1-32"}) {
    const form::FieldRecord* f = form.field(*form::find_field(id));
    EXPECT_EQ(backend.attr_at(f->value_row, f->value_col), attr(9)) << id;
  }
}

TEST_F(RentScheduleTest, ArrowKeys) {
  struct Case {
    int field;
    uint16_t key;
    int expected;  // -100: the proposed index stands
  };
  // Lines lie 13 indices apart and start at 14, 27, 40 and 53, so Up from 29 gives 16 and Down
  // from 27 gives 40. Left and Right wrap between 14 and 25, and Left from 22 passes over the
  // computed total at 21. On the last line, Down gives -1 from its first field but keeps the
  // cursor at 56 further along. Enter is left to the proposed index.
  const Case cases[] = {
      {14, key::Left, 25},  {16, key::Left, 15}, {19, key::Left, 18},    {22, key::Left, 20}, {25, key::Right, 14},
      {20, key::Right, 21}, {14, key::Up, -100}, {17, key::Up, 17},      {29, key::Up, 16},   {53, key::Down, -1},
      {56, key::Down, 56},  {27, key::Down, 40}, {30, key::Enter, -100},
  };
  for (const Case& c : cases) {
    enter_screen(form::first_screen_of('G'), c.field);
    EXPECT_EQ(calc::rent_schedule_keys(ctx, c.field + 1, c.key), c.expected == -100 ? c.field + 1 : c.expected)
        << c.field << " key " << c.key;
  }
}

TEST_F(RentScheduleTest, EnteringAFieldMarksItsColumnHeading) {
  enter_screen(form::first_screen_of('G'), 14);
  calc::run_field_entry(ctx, 15, key::Right);  // from "No." to "Unit Rms"
  // The heading of the field entered takes attr(5), and the one just left goes back to attr(4).
  EXPECT_EQ(backend.attr_at(8, 26), attr(5));
  EXPECT_EQ(backend.attr_at(8, 17), attr(4));
}

}  // namespace
