#pragma once
// TAMSU's entry: start-up, the single report or the queue run, and the end.
#include <string>
#include <vector>

#include "runtime/program.h"
#include "tamsu/print_context.h"

namespace tamsu {

// Ends the program through exit_program (or a chain out); never returns.
[[noreturn]] void print_main(frame::Program& program, const std::vector<std::string>& args);
[[noreturn]] void run_tamsu(frame::Program& program, const std::vector<std::string>& args, const RunOptions& options);
// The same on a context whose call points the caller has filled.
[[noreturn]] void tamsu_main(PrintContext& ctx, std::vector<std::string> args);

// Installs the call points that exist so far.
void install_default_hooks(PrintContext& ctx);

// One report: header check, field export, p_init, the print run, and the
// export file removed. False when the report was not printed.
bool print_single(PrintContext& ctx, const std::string& name, std::vector<std::string>& args);

// The warning for a name that is not a DOS base name; nothing is printed.
void not_a_report_name(PrintContext& ctx, const std::string& name);

// The header check: true when the report can be printed.
bool check_report(PrintContext& ctx);

}  // namespace tamsu
