#pragma once
// What the host's environment says about where things are.
#include <optional>
#include <string>

namespace platform {

// A variable's value when it is set and not empty.
std::optional<std::string> environment_text(const char* name);
// The user's data folder: $XDG_DATA_HOME, else $HOME/.local/share, else
// .local/share under the current folder.
std::string user_data_home();

}  // namespace platform
