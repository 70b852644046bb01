#pragma once
// A temporary installation that runs VELDA's entry.
#include <string>
#include <vector>

#include "runtime/program_install.h"
#include "velda/form_main.h"

namespace velda_test {

struct VeldaInstall : ProgramInstall {
  using ProgramInstall::ProgramInstall;
  int run_velda(const std::vector<std::string>& args) { return run(frame::form_main, args); }
};

}  // namespace velda_test
