#pragma once
// The chain out: TAMSU ends so that the launcher runs an outside program, then
// starts TAMSU again with a J stateline that resumes the job.
#include <string>
#include <string_view>

#include "tamsu/print_context.h"

namespace tamsu {

// The command that starts TAMSU again on the job: "TAMSU.exe NAME STATELINE WAYBACK".
std::string resume_command(const PrintContext& ctx);

// Writes both command slots and ends TAMSU (exit code 0, no message). When
// either command does not fit its slot nothing is written, the warning
// "Command too long for the launcher" is shown and false comes back: the job stops.
bool chain_out(PrintContext& ctx, std::string_view command);

}  // namespace tamsu
