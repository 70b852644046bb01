// The data service at ZUN.EXE: the comparables database behind Alt-M.
#include "comps/comps_main.h"
#include "runtime/terminal_factory.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return frame::run_program(frame::open_terminal_backend, [&](frame::Program& p) { comps::comps_main(p, args); });
}
