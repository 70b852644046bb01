#pragma once
// The real terminal as the programs' backend factory.
#include "runtime/program.h"

namespace frame {

std::unique_ptr<platform::Backend> open_terminal_backend(platform::Video& video, std::string& error);
// The launcher's: it keeps the screen up between the programs it starts.
std::unique_ptr<platform::Backend> open_launcher_terminal_backend(platform::Video& video, std::string& error);

}  // namespace frame
