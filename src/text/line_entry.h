#pragma once
// One-line entries through the text editor: prompts for a search text, an
// angle, an option value.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "form/screen_records.h"

namespace text {

// The layout of a one-line area of `width` columns at row, col.
form::WrapLayout one_line_layout(int row, int col, int width);

// Edits `initial` in a one-line area: Enter gives the text, Esc nothing; any
// other key that ends the edit beeps and editing goes on.
std::optional<std::string> edit_line(console::Console& con, int row, int col, int width,
                                     std::string_view initial = {});

}  // namespace text
