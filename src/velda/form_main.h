#pragma once
// VELDA's entry.
#include <string>
#include <vector>

#include "runtime/program.h"

namespace frame {

// The program entry of VELDA; ends through exit_program.
[[noreturn]] void form_main(Program& program, const std::vector<std::string>& args);

}  // namespace frame
