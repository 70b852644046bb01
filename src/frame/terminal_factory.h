#pragma once
// The real terminal as the programs' backend factory.
#include "frame/program.h"

namespace frame {

std::unique_ptr<platform::Backend> open_terminal_backend(platform::Video& video, std::string& error);

}  // namespace frame
