// Rent per square foot and per room of the rental comparables (F-1), with
// the wrong rooms texts painted and the arrow keys of the unit lines.
#include "calc/rental_comparables.h"

#include "calc_fixture.h"
#include "platform/key_codes.h"

namespace {

using RentalComparablesTest = CalcTest;

// Comparable #1's first unit line: F-1-11 rooms, F-1-12 size, F-1-13 rent,
// F-1-14 per sq.ft., F-1-15 per room.
TEST_F(RentalComparablesTest, RentPerSquareFootAndPerRoom) {
  struct Case {
    const char* rooms;
    const char* size;
    const char* rent;
    const char* per_sqft;
    const char* per_room;
    bool wrong;
  };
  const Case cases[] = {
      {"5 2 1", "1000", "800", "0.80", "160", false}, {"5 2 1.5", "", "800", "0.00", "160", false},  // no size: 0
      {"5 2", "1000", "800", "0.80", "0", true},     // not three numbers
      {"", "1000", "800", "0.80", "0", false},       // none given is no fault
      {"0 0 0", "1000", "800", "0.80", "0", false},  // no rooms: 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rooms);
    values.clear();
    const int beeps = backend.beeps();
    type_into("F-1-12", c.size);
    type_into("F-1-11", c.rooms);
    painted.clear();
    type_into("F-1-13", c.rent);
    EXPECT_EQ(shown("F-1-14"), c.per_sqft);
    EXPECT_EQ(shown("F-1-15"), c.per_room);
    EXPECT_EQ(backend.beeps() > beeps, c.wrong);
    const form::FieldRecord* f = form.field(*form::find_field("F-1-15"));
    if (c.wrong)
      EXPECT_EQ(backend.attr_at(f->value_row, f->value_col), attr(9));
    else
      EXPECT_TRUE(was_painted("F-1-15"));
  }
}

TEST_F(RentalComparablesTest, TheScreenShowsEveryWrongRoomsText) {
  put("F-1-16", "4 2");  // comparable #1, line 2
  put("F-1-81", "5");    // comparable #3, line 1
  enter_screen(form::first_screen_of('F'));
  calc::run_display_hooks(ctx, 0, 'F');
  for (const char* id : {"F-1-20", "F-1-85"}) {
    const form::FieldRecord* f = form.field(*form::find_field(id));
    EXPECT_EQ(backend.attr_at(f->value_row, f->value_col), attr(9)) << id;
  }
}

TEST_F(RentalComparablesTest, ArrowKeys) {
  struct Case {
    int r;  // relative index in comparable #2 (column start 35)
    uint16_t key;
    int expected_r;  // -100: the proposed index stands
  };
  const Case cases[] = {
      {10, key::Left, 12}, {11, key::Left, 10},   {30, key::Left, -100}, {12, key::Right, 10}, {16, key::Right, 17},
      {10, key::Up, 9},    {11, key::Up, 11},     {30, key::Up, 25},     {15, key::Up, 10},    {25, key::Down, 30},
      {26, key::Down, 26}, {30, key::Down, -100}, {15, key::Down, 20},
  };
  for (const Case& c : cases) {
    const int index = 35 + c.r;
    enter_screen(form::first_screen_of('F'), index);
    EXPECT_EQ(calc::rental_grid_keys(ctx, index + 1, c.key), c.expected_r == -100 ? index + 1 : 35 + c.expected_r)
        << "r " << c.r << " key " << c.key;
  }
}

}  // namespace
