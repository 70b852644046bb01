#pragma once
// The data service program at ZUN.EXE: started by KEDGE with the report and
// the section letter of the hand-over, it brings the database up to date
// with the reports, runs the screen and goes back to VELDA.
#include <string>
#include <vector>

#include "runtime/program.h"

namespace comps {

void comps_main(frame::Program& program, const std::vector<std::string>& args);

}  // namespace comps
