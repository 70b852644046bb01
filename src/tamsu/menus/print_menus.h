#pragma once
// The main print menu with its copies loop, the lines that every menu shares
// (top line, status line, configuration list, copy status) and the
// configuration menu.
#include <cstdint>
#include <string>

#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr const char* kReleaseText = "1.63.??";

void show_top_line(PrintContext& ctx);
void show_status_line(PrintContext& ctx, int row);
void show_config_list(PrintContext& ctx, int row);
// "PRINTING COPY # OF # ..." with the copy and copies digits and the page letter.
void show_copy_status(PrintContext& ctx, char copy, char copies, char page = ' ');
// The copy status again after an alignment prompt.
void restore_copy_status(PrintContext& ctx);
// The RETURN prompt of the current item; `colour` is set with it.
std::string return_prompt(PrintContext& ctx, int& colour);
// The prompt of a configuration's kind.
std::string kind_prompt(int kind);

// The current configuration made to fit the block's paper (a fault ends TAMSU).
void fit_menu_config(PrintContext& ctx, const PakBlock& block);
// One copy through the interpreter's call point; ESC when printing is to stop.
int run_menu_job(PrintContext& ctx, int row, int col, int mode);
// start_cmd / end_cmd of the current printer (a fault ends TAMSU).
void run_printer_slot(PrintContext& ctx, PrinterSlot slot);
// prtopen for a job from a menu, then start_cmd unless the job goes on from a
// J stateline; a resumed job first takes back the device of its D command.
void open_job_printer(PrintContext& ctx);

// The loop of one print run; ends when the user leaves.
void main_menu(PrintContext& ctx);
// Prints the current item `copies` times (a digit); Alt-0 passes '9' with
// infinite copies on.
void print_item(PrintContext& ctx, char copies);
// The configuration menu, acting on first_key first (0 for none); ESC, or F3
// when the user ends the print run.
uint16_t config_menu(PrintContext& ctx, uint16_t first_key, bool from_main);

}  // namespace tamsu
