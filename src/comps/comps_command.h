#pragma once
// The command line of the comparables database (`kedge comps ...`, which runs
// `comps --command ...`): refresh it from the reports, import a sales export,
// or store one report's grid by hand.
#include <string>
#include <vector>

namespace launcher {

// args[0] is "comps". Returns the exit code.
int comps_command_main(const std::vector<std::string>& args);

}  // namespace launcher
