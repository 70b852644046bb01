#pragma once
// Preparing the PAKs of one report (p_init): the PCD header, the print state
// and the items of the main print menu; loading a PAK or a printer from disk.
#include <optional>
#include <string>
#include <string_view>

#include "tamsu/interpreter/replace.h"
#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr std::string_view kFormBase = "1025";

// A file in pak_path; empty when the path does not fit.
std::string pak_file_path(const PrintContext& ctx, std::string_view name);

void p_init(PrintContext& ctx);
// Loads the PAK into ctx.pak (a parse error ends TAMSU).
void load_pak_file(PrintContext& ctx, std::string path);
// Makes printer n current (loadpt); faults and parse errors end TAMSU.
void load_printer(PrintContext& ctx, int n);

// The values of the replacement tokens for the current report and printer.
ReplaceValues replace_values(const PrintContext& ctx);

}  // namespace tamsu
