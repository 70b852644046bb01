/*
 * Splits system time into local calendar fields with localtime_r, which fills the caller's own
 * struct rather than a shared static one.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {

static std::tm local_now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

Date today() {
  std::tm tm = local_now();
  // tm_year counts from 1900 and tm_mon from 0, so 95 and 0 become 1995 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

Time now() {
  std::tm tm = local_now();
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

DateTime local_time_of(int64_t nanoseconds) {
  std::time_t t = static_cast<std::time_t>(nanoseconds / 1000000000);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, {tm.tm_hour, tm.tm_min, tm.tm_sec}};
}

int64_t wall_seconds() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace platform
