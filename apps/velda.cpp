// VELDA: the form-entry program.
#include "frame/form_main.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return frame::run_program(platform::open_terminal, [&](frame::Program& p) { frame::form_main(p, args); });
}
