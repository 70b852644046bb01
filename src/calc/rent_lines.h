#pragma once
// The four unit lines of the rent schedule (G-1) as number lists: units
// (N, or Nu Nf), vacancies (V, or Vu Vf) and rooms (rooms, bedrooms, baths).
#include <array>

#include "calc/handler_support.h"

namespace calc {

inline constexpr std::array<int, 4> kRentLines = {14, 27, 40, 53};
inline constexpr int kRentLineSize = 13;
// Offsets within a line.
inline constexpr int kLineUnits = 0, kLineRooms = 1, kLineTotalRooms = 2, kLineSize = 3, kLineVacant = 4,
                     kLineActualU = 5, kLineActualF = 6, kLineActualTotal = 7, kLineForecastU = 8, kLineForecastF = 9,
                     kLinePerSqft = 10, kLinePerRoom = 11, kLineForecastTotal = 12;
// The totals of G-1.
inline constexpr int kTotalUnits = 66, kTotalRooms = 67, kTotalVacant = 68, kTotalActual = 69, kTotalForecast = 70;

struct NumberList {
  std::array<double, 4> v{};
  int count = 0;  // 0-4; four means four or more
};

// A rooms text is right with no number or exactly three.
inline bool wrong_rooms_count(const NumberList& rooms) { return rooms.count != 0 && rooms.count != 3; }

struct RentLine {
  int s = 0;  // index of the line's first field
  NumberList units, vacant, rooms;
  // N, or Nu + Nf; 0 for none or three numbers.
  double unit_count() const;
  bool rooms_wrong() const { return wrong_rooms_count(rooms); }
  bool three_units() const { return units.count >= 3; }
  bool vacancy_consistent() const;
  // Rooms of one unit; 0 unless the rooms text holds three numbers.
  double unit_rooms() const { return rooms.count == 3 ? rooms.v[0] : 0; }
};

Field g1(int index);
Field g2(int index);
NumberList read_list(const CalcContext& ctx, Field f);
RentLine read_rent_line(const CalcContext& ctx, int s);
// The line whose fields hold index, or -1 (s of the line otherwise).
int rent_line_of(int index);
// The subject column of the grid, line k (0-3) of its unit lines.
inline int grid_unit_line(int k) { return 8 + 4 * k; }

}  // namespace calc
