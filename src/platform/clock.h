#pragma once
// Date and time.
#include <cstdint>

namespace platform {

struct Date {
  int year, month, day;  // 4-digit year, 1-12, 1-31
};
struct Time {
  int hour, minute, second;
};

Date today();
Time now();
int64_t wall_seconds();  // whole-second clock

struct DateTime {
  Date date;
  Time time;
};
// Local date and time of a file time in nanoseconds (DosFs::modified).
DateTime local_time_of(int64_t nanoseconds);

}  // namespace platform
