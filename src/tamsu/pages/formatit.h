#pragma once
// How one value of a page map is written on the page.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "form/field_values.h"
#include "form/screen_records.h"

namespace tamsu {

// What formatting needs besides the value: the report (formats 56 and 57 look
// at other fields), the settings (zero texts, upper case) and the printer's check character.
struct MapContext {
  const form::FieldValues& values;
  const console::Console& con;
  int check_char = 'X';
};

// The text to place for a value under a format, for a record of print width `width`.
std::string formatit(const MapContext& ctx, std::string_view value, int format, const form::FieldRecord& field,
                     int width);

// Formats 12 and 19: the value with thousands separators, or unchanged when it
// is no number or would not fit the width (nullopt: the value stays as typed).
std::optional<std::string> with_thousands(const MapContext& ctx, std::string_view value, const form::FieldRecord& field,
                                          int width);

}  // namespace tamsu
