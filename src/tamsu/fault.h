#pragma once
// A fatal error's text, none when all is well. The routines that find one
// return it; the program shows it in an error box.
#include <optional>
#include <string>

namespace tamsu {

using Fault = std::optional<std::string>;

}  // namespace tamsu
