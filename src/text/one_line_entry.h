#pragma once
// A one-line answer typed into the text editor: Enter accepts, Esc gives
// nothing; any other key that ends the edit beeps and editing goes on.
#include <optional>
#include <string>

#include "console/console.h"

namespace text {

std::optional<std::string> edit_one_line(console::Console& con, int row, int col, int width);

}  // namespace text
