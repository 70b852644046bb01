#pragma once
// One print run of the current report (print_report): the stateline from the
// command line or the report header, the printer of a resumed job, and the
// main menu loop.
#include <string>
#include <vector>

#include "tamsu/print_context.h"

namespace tamsu {

void print_report(PrintContext& ctx, const std::vector<std::string>& args);

// The checks of the stateline routines, with the trace warning first; a
// fault ends TAMSU with an error box.
void checked_stateline(PrintContext& ctx, const std::string& s);
void push_stateline_keys(PrintContext& ctx, const std::string& s);
void load_stateline(PrintContext& ctx, const std::string& s);

}  // namespace tamsu
