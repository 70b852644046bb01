// VELDA: the form-entry program.
#include "runtime/terminal_factory.h"
#include "velda/form_main.h"

// Passes the arguments after the program name to the form program, run on a terminal.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return frame::run_program(frame::open_terminal_backend, [&](frame::Program& p) { frame::form_main(p, args); });
}
