/*
 * Runs the main menu, where the user picks a PAK item and a printer configuration and prints, and
 * holds the display and job routines shared with the page menu. main_menu redraws, reads one key
 * and acts on it until the user confirms stopping. print_item does a whole job in a fixed order:
 * load printer and PAK, fit the configuration, open the port, send the start string, run the
 * copies, send the end string, close. Most state lives in ctx.st; drawing also changes it, since
 * return_prompt selects the configuration that matches the item.
 */
#include "tamsu/menus/print_menus.h"

#include <algorithm>
#include <cctype>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "report/help_viewer.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/menus/diagnostics.h"
#include "tamsu/menus/messages.h"
#include "tamsu/menus/page_menu.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

constexpr uint16_t kCtrlE = 5, kCtrlX = 24;

// An index outside the list gives an empty name, so a configuration with an odd feed or paper
// number can still be shown.
std::string name_at(const std::vector<std::string>& names, int i) {
  return i >= 0 && static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : "";
}

// Clamped at both ends, so the result can index ctx.items whatever menu_item holds.
size_t item_index(const PrintContext& ctx) {
  return std::min(static_cast<size_t>(std::max(0, upper(ctx.st.menu_item) - 'A')), kPakItems - 1);
}

// 'A' when nothing is enabled. Disabled items before the last enabled one still lie in the range,
// so callers test enabled themselves.
char last_item(const PrintContext& ctx) {
  char last = 'A';
  for (size_t i = 0; i < 9; ++i)
    if (ctx.items[i].enabled) last = static_cast<char>('A' + i);
  return last;
}

// Steps over disabled items and wraps at both ends. With only A and C enabled, down from A passes
// B and stops at C, and down from C returns to A. The nine tries bound the search when nothing is
// enabled.
void step_item(PrintContext& ctx, int dir) {
  const int last = last_item(ctx) - 'A';
  int i = static_cast<int>(item_index(ctx));
  for (int n = 0; n < 9; ++n) {
    i = i + dir < 0 ? last : i + dir > last ? 0 : i + dir;
    if (ctx.items[static_cast<size_t>(i)].enabled) break;
  }
  ctx.st.menu_item = static_cast<char>('A' + i);
}

// Items B and D without a file of their own list the pages of A or C.
bool wants_page_menu(const PrintContext& ctx) {
  const size_t i = item_index(ctx);
  return (i == 1 || (i == 3 && ctx.items[2].enabled)) && ctx.items[i].path.empty();
}

void draw_main(PrintContext& ctx) {
  console::Console& con = ctx.con();
  PrintState& st = ctx.st;
  st.menu = 1;
  console::clear_screen(con, console::colour::background);
  console::draw_box(con, {2, 0, 23, 79});
  console::draw_divider(con, {13, 0, 1, 79});
  console::draw_divider(con, {16, 0, 1, 79});
  // return_prompt may change cur_config, so a resumed run skips it and keeps its restored
  // configuration. It must come before show_config_list and show_top_line, which display
  // cur_config.
  if (!st.resume) {
    int colour = 6;
    const std::string prompt = return_prompt(ctx, colour);
    console::put_text(con, 14, 10, prompt, colour);
  }
  console::put_centered(con, 0, "*** MAIN PRINT-MENU [1025 Form] ***", 0);
  console::put_text(con, 0, 73, kReleaseText, 0);
  console::put_text(con, 4, 3, "Print:", 4);
  for (size_t i = 0; i < 9; ++i) {
    const PakItem& item = ctx.items[i];
    if (!item.enabled) continue;
    const int colour = i == item_index(ctx) ? 5 : 1;
    // The nine items take rows 4 to 12, just above the divider on row 13.
    const int row = 4 + static_cast<int>(i);
    console::put_char_at(con, row, 10, static_cast<uint8_t>('A' + i), colour);
    console::put_text(con, row, 12, item.title.substr(0, 67), colour);
  }
  show_config_list(ctx, 17);
  show_status_line(ctx, 3);
  show_top_line(ctx);
  console::put_text(con, 15, 68, "ALT-H HELP", 2);
  console::put_text(con, 15, 3, "Enter: _        A-  Select PAK   RETURN Execute   ESC Exit", 6);
  // Column 21 is just after "A-" in the line above, which completes the range of letters.
  console::put_char_at(con, 15, 21, static_cast<uint8_t>(last_item(ctx)), 6);
  console::set_cursor(con, 15, 10);
}

}  // namespace

void show_top_line(PrintContext& ctx) {
  console::Console& con = ctx.con();
  console::clear_cells(con, 1, 0, 80);
  const int n = ctx.st.cur_config;
  // The number is checked before pcd.config is called; without a valid one the loaded printer's
  // device is shown.
  const std::string device = n >= 1 && n <= ctx.pcd.configs_in_use ? ctx.pcd.config(n).device : ctx.printer.device;
  console::put_text_n(con, 1, 5, device, 5, 40);
  if (!ctx.options.out_file.empty())
    console::put_text_n(con, 1, 5 + static_cast<int>(std::min<size_t>(device.size(), 40)) + 2, ctx.options.out_file, 8,
                        30);
  // Cuts at the first dot and at 20 characters; with no dot, find returns npos and the 20 applies.
  // The name is set to end in column 74, so 8 letters start at 67.
  const std::string name = ctx.report_name.substr(0, std::min<size_t>(ctx.report_name.find('.'), 20));
  console::put_text(con, 1, 75 - static_cast<int>(name.size()), name, 5);
  if (ctx.st.trace) console::put_text(con, 0, 0, "PAK TRACE", 10);
}

void show_status_line(PrintContext& ctx, int row) {
  console::Console& con = ctx.con();
  const PrintState& st = ctx.st;
  console::clear_cells(con, row, 1, 78);  // inside the frame
  if (st.diag_mode) {
    console::put_text(con, row, 1, "T", 10);
    // The empty test protects stateline[0].
    if (st.resume && !st.stateline.empty()) {
      console::put_text(con, row, 3, "Run-", 10);
      console::put_char_at(con, row, 7, static_cast<uint8_t>(st.stateline[0]), 10);
    }
  }
  if (ctx.expando_mark) console::put_text(con, row, 10, "X", 8);
  if (upper(st.infinite_copies) == 'N') console::put_text(con, row, 12, "Inf copies", 8);
  if (upper(st.config_check) == 'F') console::put_text(con, row, 24, "Config LOCKED", 8);
  // Order, queue and stage appear only while they are not locked; each has its own column, so a
  // missing one moves nothing.
  if (!locked(st.order_f)) {
    const char o = upper(st.order_f);
    console::put_text(con, row, 39, o == 'A' ? "Order ALT " : o == 'I' ? "Order INV " : "Order NORM", 8);
  }
  if (!locked(st.queue_f) && upper(st.queue_f) == 'N') console::put_text(con, row, 51, "Q ON", 8);
  if (!locked(st.stage_f)) console::put_text(con, row, 57, upper(st.stage_f) == 'D' ? "Stage DRAFT" : "Stage FINAL", 8);
  if (upper(st.copies_f) == 'N') console::put_text(con, row, 70, std::string("Copies ") + st.default_copies, 8);
}

void show_config_list(PrintContext& ctx, int row) {
  console::Console& con = ctx.con();
  console::put_text(con, row, 3, "CURRENT PRINTER CONFIGURATION (PRINTER / FEED / PAPER):", 4);
  for (int n = 1; n <= ctx.pcd.configs_in_use; ++n) {
    const PrinterConfig& c = ctx.pcd.config(n);
    const int colour = n == ctx.st.cur_config ? 5 : 1;
    // Configuration n stands on row + n, so a list headed on row 17 begins on 18. The number is
    // written as a single digit, which holds up to 9.
    console::put_char_at(con, row + n, 5, static_cast<uint8_t>('0' + n), colour);
    const std::string text = c.name + " / " + name_at(ctx.pcd.feeds, c.feed) + " / " + name_at(ctx.pcd.papers, c.paper);
    console::put_text(con, row + n, 7, text.substr(0, 71), colour);
  }
}

// Columns 17 and 22 are the two # signs of the text, and 24 is the gap after the second. The row
// is the menu's own entry line, chosen by st.menu.
void show_copy_status(PrintContext& ctx, char copy, char copies, char page) {
  console::Console& con = ctx.con();
  const int row = ctx.st.menu == 2 ? 22 : 15;
  console::put_text(con, row, 3, "PRINTING COPY # OF #   ......   Hit P anytime to stop printing", 2);
  console::put_char_at(con, row, 17, static_cast<uint8_t>(copy), 2);
  console::put_char_at(con, row, 22, static_cast<uint8_t>(copies), 2);
  console::put_char_at(con, row, 24, static_cast<uint8_t>(page), 2);
}

void restore_copy_status(PrintContext& ctx) {
  const char copy = ctx.st.menu == 2 ? ctx.st.page_copy : ctx.st.main_copy;
  // print_item records the ninth infinite copy as '0', so that value is shown as 9 again.
  show_copy_status(ctx, copy == '0' ? '9' : copy, ctx.st.copies_key);
}

std::string kind_prompt(int kind) {
  static const char* const kPrompts[] = {"Press RETURN to process selected PAK.",
                                         "When file media ready, press RETURN to process selected PAK.",
                                         "When printer ready, press RETURN to process selected PAK.",
                                         "When LASER printer ready, press RETURN to process selected PAK."};
  return kPrompts[kind >= 0 && kind <= 3 ? kind : 0];  // a kind above 3 takes kind 0's prompt
}

// Besides returning the prompt, this makes the item's matching configuration the current one. With
// the configuration locked it returns before that, so a choice made by hand stays.
std::string return_prompt(PrintContext& ctx, int& colour) {
  colour = 6;
  if (upper(ctx.st.config_check) == 'F') return kind_prompt(0);
  size_t i = item_index(ctx);
  const bool page_menu = wants_page_menu(ctx);
  // The page items have no file, so the match is taken from the PAK whose pages they list.
  if (page_menu) i -= 1;  // B follows A, D follows C
  const PakItem& item = ctx.items[i];
  if (item.printer_match < 1 || item.printer_match > ctx.pcd.configs_in_use) {
    colour = 10;
    return "!!! No match up printer to this PAKs' first page !!!";
  }
  ctx.st.cur_config = item.printer_match;
  if (page_menu)
    return std::string("Press RETURN for list of pages from above PAK ") + static_cast<char>('A' + i) + ".";
  return kind_prompt(ctx.pcd.config(item.printer_match).kind);
}

// Lets config_ok compare the block with the current configuration; the callback lets it load
// another printer. A fault ends the program.
void fit_menu_config(PrintContext& ctx, const PakBlock& block) {
  ConfigSwitch sw{*ctx.hooks.port, ctx.printer, [&ctx](int n) -> Fault {
                    load_printer(ctx, n);
                    return std::nullopt;
                  }};
  if (Fault f = config_ok(ctx.st, ctx.pcd, block, sw)) error(ctx, *f);
}

// key::Esc tells the copy loops to stop, and it is also the answer when no run_job hook is set, so
// the warning comes once and not for each copy.
int run_menu_job(PrintContext& ctx, int row, int col, int mode) {
  if (ctx.hooks.run_job) return ctx.hooks.run_job(ctx, row, col, mode);
  // Without the interpreter nothing prints, and a headless run must not pass.
  warning(ctx, "Printing is not built yet");
  ctx.nothing_failed = false;
  return key::Esc;
}

void run_printer_slot(PrintContext& ctx, PrinterSlot slot) {
  if (Fault f = ctx.hooks.port->run_command(ctx.printer.commands[slot])) error(ctx, *f);
}

void open_job_printer(PrintContext& ctx) {
  // The device override is put back first, so that it is in place when the port opens.
  if (ctx.st.resume && ctx.st.dev_block != kNoBlock) restore_device_override(ctx);
  if (Fault f = ctx.hooks.port->open()) error(ctx, *f);
  // A job that chained out had its start string before it left.
  const std::string& s = ctx.st.stateline;
  if (!(ctx.st.resume && !s.empty() && upper(s[0]) == 'J')) run_printer_slot(ctx, start_cmd);
}

void print_item(PrintContext& ctx, char copies) {
  PrintState& st = ctx.st;
  console::Console& con = ctx.con();
  const PakItem& item = ctx.items[item_index(ctx)];
  // Tested before anything is loaded or opened, so a refused item leaves no job half begun.
  if (!item.enabled || item.path.empty()) {
    console::beep(con);
    return;
  }
  st.copies_key = copies;
  st.align_prompt = true;
  console::clear_cells(con, 14, 1, 78);
  console::clear_cells(con, 15, 1, 78);
  show_copy_status(ctx, '1', copies);
  load_printer(ctx, ctx.pcd.config(st.cur_config).printer);
  printer_order(st, ctx.printer, 2, ctx.remembered_order);
  printer_order(st, ctx.printer, 0, ctx.remembered_order);
  load_pak_file(ctx, item.path);
  // Fitted to the first block, and before the printer opens, since the start string comes from the
  // printer loaded at that moment.
  if (!ctx.pak.blocks.empty()) fit_menu_config(ctx, ctx.pak.blocks[0]);
  open_job_printer(ctx);
  bool resumed = st.resume;
  // Infinite copies use the limit '9' and keep c from staying there, so the loop runs until
  // run_menu_job returns ESC.
  for (int c = 1; c <= copies - '0'; ++c) {
    const char shown = resumed ? st.main_copy : static_cast<char>('0' + c);
    show_copy_status(ctx, shown == '0' ? '9' : shown, copies);
    // Takes up the recorded count: with main_copy '3' and copies '5', copies 3, 4 and 5 are
    // printed. main_copy already holds the value and is not written again.
    if (resumed) c = std::max(1, st.main_copy - '0');
    // Infinite copies: the ninth is recorded as 0, so the next shows as 1 again.
    if (upper(st.infinite_copies) == 'N' && c == 9) c = 0;
    if (!resumed) st.main_copy = static_cast<char>('0' + c);
    resumed = false;
    ctx.hooks.port->start_copy();
    // A break and not a return: the end string and the closing of the port below must still run.
    if (run_menu_job(ctx, 14, 3, -2) == key::Esc) break;
  }
  run_printer_slot(ctx, end_cmd);
  if (Fault f = ctx.hooks.port->close()) error(ctx, *f);
  printer_order(st, ctx.printer, 1, ctx.remembered_order);
  // Clears what belonged to this job, so the next one starts without a device override, infinite
  // copies or a resume point.
  st.dev_block = st.dev_command = kNoBlock;
  st.infinite_copies = 'F';
  st.resume = false;
}

void main_menu(PrintContext& ctx) {
  console::Console& con = ctx.con();
  PrintState& st = ctx.st;
  DiagnosticSwitch diagnostics;
  for (;;) {
    draw_main(ctx);
    uint16_t k = menu_key(ctx);
    // Sees the raw key before '^' is translated and letters are raised, and a key it takes must
    // not also choose an item.
    if (diagnostics.feed(ctx, k)) continue;
    if (k >= 32 && k <= 126) console::put_char_at(con, 15, 10, static_cast<uint8_t>(k), 7);
    if (k == '^') k = key::Enter;
    // The bound comes first because isalpha is defined only for unsigned char values and EOF.
    if (k < 128 && std::isalpha(static_cast<int>(k))) k = static_cast<uint16_t>(upper(static_cast<char>(k)));
    if (k >= 'A' && k <= last_item(ctx) && k != 'S') {
      if (ctx.items[static_cast<size_t>(k - 'A')].enabled)
        st.menu_item = static_cast<char>(k);
      else
        console::beep(con);
    } else if (k == key::Up || k == key::F5 || k == kCtrlE) {
      step_item(ctx, -1);
    } else if (k == key::Down || k == key::F9 || k == kCtrlX) {
      step_item(ctx, 1);
    } else if (k >= '1' && k <= '9') {
      print_item(ctx, static_cast<char>(k));
    } else if (k == key::Enter) {
      // A page item opens the page menu. F3 from there returns at once, as the user has already
      // confirmed; ESC only redraws this menu.
      if (!wants_page_menu(ctx))
        print_item(ctx, st.default_copies);
      else if (dopmenu2(ctx) == key::F3)
        return;
    } else if (k == key::Alt0) {
      st.infinite_copies = 'N';
      print_item(ctx, '9');
    } else if (k == 'S') {
      if (config_menu(ctx, 0, true) == key::F3) return;
    } else if (k == key::AltA) {
      // Goes round the configurations: with 3 in use, 1, 2, 3 and then 3 % 3 + 1 = 1. The max
      // avoids a division by zero when none is in use.
      st.cur_config = st.cur_config % std::max(1, ctx.pcd.configs_in_use) + 1;
      load_printer(ctx, ctx.pcd.config(st.cur_config).printer);
    } else if (k == key::AltC) {
      // 'F' locks the configuration; any other value counts as unlocked.
      st.config_check = upper(st.config_check) == 'F' ? 'N' : 'F';
    } else if (k == key::AltH) {
      report::show_help(con, ctx.program.fs, report::kHelpFile, report::help_page::print_menus);
    } else if (k == key::AltT) {
      report_filesize(ctx);
    } else if (k == key::F3 || k == key::Esc) {
      if (ask_stop(ctx)) return;
    } else if (!diagnostic_key(ctx, k)) {
      console::beep(con);
    }
  }
}

}  // namespace tamsu
