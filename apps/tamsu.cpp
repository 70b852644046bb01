// TAMSU: the print program.
#include "platform/terminal.h"
#include "print/print_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return frame::run_program(platform::open_terminal, [&](frame::Program& p) { print::print_main(p, args); });
}
