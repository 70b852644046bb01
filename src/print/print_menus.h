#pragma once
// The print menus: the main print menu with its copies loop, the lines that
// every menu shares (top line, status line, configuration list, copy status)
// and the configuration menu.
#include <cstdint>
#include <string>

#include "print/print_context.h"

namespace print {

inline constexpr const char* kReleaseText = "1.63.??";

void show_top_line(PrintContext& ctx);
void show_status_line(PrintContext& ctx, int row);
void show_config_list(PrintContext& ctx, int row);
// "PRINTING COPY # OF # ..." with the copy and copies digits and the page letter.
void show_copy_status(PrintContext& ctx, char copy, char copies, char page = ' ');
// The copy status again after an alignment prompt.
void restore_copy_status(PrintContext& ctx);
// The RETURN prompt of the current item.
std::string return_prompt(PrintContext& ctx, int& colour);

// The loop of one print run; ends when the user leaves.
void main_menu(PrintContext& ctx);
// Prints the current item `copies` times (a digit); Alt-0 passes '9' with
// infinite copies on.
void print_item(PrintContext& ctx, char copies);
// The configuration menu; ESC or F3 (the user ends the print run).
uint16_t config_menu(PrintContext& ctx, uint16_t first_key, bool from_main);

}  // namespace print
