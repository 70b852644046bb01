// The data service at ZUN.EXE: the comparables database behind Alt-M.
#include "comps/comps_command.h"
#include "comps/comps_main.h"
#include "runtime/terminal_factory.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // `kedge comps ARGS` runs `comps --command ARGS`: the database's command line.
  if (!args.empty() && args[0] == "--command") {
    args[0] = "comps";
    return launcher::comps_command_main(args);
  }
  return frame::run_program(frame::open_terminal_backend, [&](frame::Program& p) { comps::comps_main(p, args); });
}
