#pragma once
// Thrown by the exit routine once the program's last message is shown, so that
// every destructor (the terminal restore among them) runs before main returns.
#include <stdexcept>
#include <string>

namespace platform {

struct ProgramExit : std::runtime_error {
  explicit ProgramExit(int exit_code, std::string message = {})
      : std::runtime_error(message.empty() ? "program exit" : message), code(exit_code), text(std::move(message)) {}
  int code;
  std::string text;
};

}  // namespace platform
