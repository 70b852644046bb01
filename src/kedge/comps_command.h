#pragma once
// KEDGE's command line for the comparables database: refresh it from the
// reports, import a sales export, or store one report's grid by hand.
#include <string>
#include <vector>

namespace launcher {

// args[0] is "comps". Returns the exit code.
int comps_command_main(const std::vector<std::string>& args);

}  // namespace launcher
