#pragma once
// The PAK interpreter: a loaded PAK run block by block, each block as often as
// its rep says, command by command; queuing instead of printing when asked.
#include <string>

#include "tamsu/print_context.h"

namespace tamsu {

// mode 0: load only; n > 0: run block n-1 of the loaded PAK; -1: load and run
// every block; -2: run every block of the loaded PAK.
void doprint(PrintContext& ctx, std::string pak_path, int mode, bool show_titles, int row, int col);

// One copy of a job from the menus (mode n > 0 or -2); ESC (27) when printing
// is to stop, and always while queuing.
int run_job(PrintContext& ctx, int row, int col, const std::string& pak_path, int mode);

// The configuration made to fit the block's paper (a fault ends TAMSU).
void fit_config(PrintContext& ctx, const PakBlock& block);

bool queuing_on(const PrintContext& ctx);

}  // namespace tamsu
