/*
 * Works out rent per square foot and per room on the comparables grid, marks a rooms text with the
 * wrong count, and steers the arrow keys there. Fields are numbered in three columns of 35, and
 * unit_line_of turns a field index into the start of its five-field unit line, from which the
 * handlers reach the other fields by offset. The two calculating handlers hand back the proposed
 * field untouched; only the arrow-key handler picks another one.
 */
#include "calc/rental_comparables.h"

#include "calc/arrow_keys.h"
#include "calc/dispatch.h"
#include "calc/handler_support.h"
#include "calc/rent_lines.h"

namespace calc {

namespace {

constexpr int kColumnSize = 35;
constexpr int kFirstLine = 10, kUnitLineSize = 5, kLines = 4, kAfterLines = 30;
// Offsets within a unit line.
constexpr int kRooms = 0, kSize = 1, kRent = 2, kPerSqft = 3, kPerRoom = 4;

Field f1(int index) { return field_of('F', 0, index); }

// The first field of the unit line that holds index, or -1.
int unit_line_of(int index) {
  if (index < 0) return -1;
  // Index 52 gives base 35 and offset 17; (17 - 10) / 5 * 5 is 5, so its line starts at 35 + 10 +
  // 5 = 50.
  const int base = index / kColumnSize * kColumnSize;
  const int r = index - base;
  if (r < kFirstLine || r >= kAfterLines) return -1;
  return base + kFirstLine + (r - kFirstLine) / kUnitLineSize * kUnitLineSize;
}

// A forced call counts as leaving either input, so it recalculates from any field of the line.
bool left_one_of(const CalcContext& ctx, int key, int line, int a, int b) {
  return key == kForced || ctx.pos.field == line + a || ctx.pos.field == line + b;
}

void paint_per_room(CalcContext& ctx, int line) {
  mark_field(ctx, f1(line + kPerRoom), wrong_rooms_count(read_list(ctx, f1(line + kRooms))));
}

}  // namespace

int rent_per_sqft(CalcContext& ctx, int proposed, int key) {
  const int line = unit_line_of(ctx.pos.field);
  if (line < 0 || !changed_or_forced(ctx, key) || !left_one_of(ctx, key, line, kSize, kRent)) return proposed;
  put_number(ctx, f1(line + kPerSqft),
             ratio_or_zero(field_value(ctx, f1(line + kRent)), field_value(ctx, f1(line + kSize))));
  return proposed;
}

int rent_per_room(CalcContext& ctx, int proposed, int key) {
  const int line = unit_line_of(ctx.pos.field);
  if (line < 0 || !changed_or_forced(ctx, key) || !left_one_of(ctx, key, line, kRooms, kRent)) return proposed;
  const NumberList rooms = read_list(ctx, f1(line + kRooms));
  // The first of exactly three numbers is the divisor: rent 600 with 4, 2, 1 gives 150. Any other
  // count stores 0.
  const double per_room = rooms.count == 3 ? ratio_or_zero(field_value(ctx, f1(line + kRent)), rooms.v[0]) : 0;
  set_field_number(ctx, f1(line + kPerRoom), per_room);
  if (ctx.display_on) paint_per_room(ctx, line);
  if (wrong_rooms_count(rooms)) beep_once(ctx);
  return proposed;
}

void rental_rooms_check(CalcContext& ctx, int, char) {
  for (int base = 0; base < 3 * kColumnSize; base += kColumnSize)
    for (int k = 0; k < kLines; ++k) paint_per_room(ctx, base + kFirstLine + k * kUnitLineSize);
}

int rental_grid_keys(CalcContext& ctx, int proposed, int key) {
  const int here = ctx.pos.field;
  const int base = here / kColumnSize * kColumnSize;
  const int r = here - base;
  const bool line_start = r >= kFirstLine && r < kAfterLines && (r - kFirstLine) % kUnitLineSize == 0;
  const bool line_end = r >= kFirstLine && r < kAfterLines && (r - kFirstLine) % kUnitLineSize == kRent;
  switch (arrow_group(key)) {
    case ArrowGroup::left:
      if (r == kAfterLines) return proposed;
      // Left and right circle through the first three fields of a line and skip the two calculated
      // ones: right from offset 12 returns to 10.
      return line_start ? here + 2 : here - 1;
    case ArrowGroup::right:
      if (r == kAfterLines) return proposed;
      return line_end ? here - 2 : here + 1;
    case ArrowGroup::up:
      if (r == kFirstLine) return here - 1;
      if (r == kFirstLine + 1 || r == kFirstLine + 2) return here;
      return r == kAfterLines ? base + 25 : here - kUnitLineSize;
    case ArrowGroup::down:
      // Of the last line's inputs, 25 to 27, only the first leads down to 30, and up from 30 comes
      // back to it.
      if (r == 25) return base + kAfterLines;
      if (r == 26 || r == 27 || r == kAfterLines) return r == kAfterLines ? proposed : here;
      return here + kUnitLineSize;
    case ArrowGroup::none: break;
  }
  return proposed;
}

}  // namespace calc
