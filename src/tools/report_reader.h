#pragma once
// Reading values straight out of another report file, from a field's place
// in table order, through the conversion plan of its version.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosfs.h"
#include "platform/file_handle.h"
#include "report/conversion_plan.h"

namespace tools {

// No value longer than the edit buffer is taken.
inline constexpr size_t kMaxValue = 998;

struct OtherReport {
  platform::FileHandle file;
  report::PlanCursor missing{{}};
  int sequence = 0;  // of the value read next
};

// Opens the report and skips to the value at `position` (the number of values
// before it in the current layout). nullopt when it is no report of this form,
// of a version without a plan, or ends before the place.
std::optional<OtherReport> open_report_at(const platform::DosFs& fs, std::string_view path, int position);
// The next value: empty for one its version lacks. False when the file ends
// first or the value is longer than 998 characters.
bool read_value(OtherReport& r, std::string& buffer);
// `count` values from `position`, all or none.
std::optional<std::vector<std::string>> read_values(const platform::DosFs& fs, std::string_view path, int position,
                                                    int count);

}  // namespace tools
