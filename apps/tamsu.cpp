// TAMSU: the print program, started by KEDGE, or headless with --install.
#include "runtime/terminal_factory.h"
#include "tamsu/headless_print.h"
#include "tamsu/print_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (launcher::is_headless_print(args)) return launcher::headless_print_main(args);
  return frame::run_program(frame::open_terminal_backend, [&](frame::Program& p) { tamsu::print_main(p, args); });
}
