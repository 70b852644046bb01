#pragma once
// The start that both programs share: Ctrl-C made harmless, video mode,
// find_block (171) and the version stamp.
#include <string>

#include "runtime/program.h"

namespace frame {

struct StartState {
  std::string version_stamp;
};

StartState start_program(Program& program);
// A report name from a command line or the block: a DOS base name, or the end
// of the program with code 1.
void check_report_name(Program& program, const std::string& name);

}  // namespace frame
