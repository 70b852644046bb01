/*
 * Reads the texts of a rent line into number lists on demand and judges whether its units and
 * vacancies fit together; nothing is cached, so a line read before an edit is out of date after
 * it.
 */
#include "calc/rent_lines.h"

#include "calc/numeric_helpers.h"

namespace calc {

double RentLine::unit_count() const {
  if (units.count == 1) return units.v[0];
  if (units.count == 2) return units.v[0] + units.v[1];
  return 0;
}

bool RentLine::vacancy_consistent() const {
  if (vacant.count == 0) return true;
  // Units "4" with vacancies "1 1" fail, since one count cannot be split.
  if (units.count == 1) return vacant.count == 1 && vacant.v[0] <= units.v[0];
  if (units.count == 2)
    return vacant.count <= 2 && vacant.v[0] <= units.v[0] && (vacant.count < 2 || vacant.v[1] <= units.v[1]);
  return false;
}

Field g1(int index) { return field_of('G', 0, index); }
Field g2(int index) { return field_of('G', 1, index); }

NumberList read_list(const CalcContext& ctx, Field f) {
  NumberList l;
  l.count = parse_numbers(l.v, field_text(ctx, f));
  return l;
}

RentLine read_rent_line(const CalcContext& ctx, int s) {
  RentLine line;
  line.s = s;
  line.units = read_list(ctx, g1(s + kLineUnits));
  line.vacant = read_list(ctx, g1(s + kLineVacant));
  line.rooms = read_list(ctx, g1(s + kLineRooms));
  return line;
}

// The lines cover 14-26, 27-39, 40-52 and 53-65; the totals from 66 on give -1.
int rent_line_of(int index) {
  for (int s : kRentLines)
    if (index >= s && index < s + kRentLineSize) return s;
  return -1;
}

}  // namespace calc
