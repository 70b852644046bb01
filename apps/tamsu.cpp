// TAMSU: the print program.
#include "frame/terminal_factory.h"
#include "print/print_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return frame::run_program(frame::open_terminal_backend, [&](frame::Program& p) { print::print_main(p, args); });
}
