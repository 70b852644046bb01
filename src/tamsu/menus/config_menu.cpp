// The configuration menu: printer, copies, stage, queuing and page order.
#include <algorithm>
#include <cctype>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "tamsu/menus/messages.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

// The lines for C, S, Q and O are shown under the same tests that config_menu applies to the keys.
// Change a test in both places, or the screen will offer a key that only beeps.
void draw_config(PrintContext& ctx) {
  console::Console& con = ctx.con();
  const PrintState& st = ctx.st;
  console::clear_screen(con, console::colour::background);
  console::draw_box(con, {2, 0, 23, 79});
  console::draw_divider(con, {9, 0, 1, 79});
  console::put_centered(con, 0, "*** CONFIGURATION PRINT-MENU [1025 Form] ***", 0);
  console::put_text(con, 0, 73, kReleaseText, 0);
  show_config_list(ctx, 3);
  show_status_line(ctx, 10);
  show_top_line(ctx);
  console::put_text(con, 11, 3, "MODIFY CONFIGUATION MENU:", 4);
  int row = 13;
  auto line = [&](const char* text) { console::put_text(con, row++, 3, text, 1); };
  line("ESC.......Exit this menu.");
  line("P.........Change current selected printer.");
  if (upper(st.copies_f) == 'N') line("C.........Change default copies number.");
  if (!locked(st.stage_f)) line("S.........Toggle print stage final/draft.");
  if (!locked(st.queue_f)) line("Q.........Toggle print queuing on/off.");
  if (!locked(st.order_f)) line("O.........Switch PAK page order (NORM, INV, ALT).");
  // row is already one past the last line shown, so the added 1 leaves a blank row. With all six
  // lines row ends at 19 and the prompt stands on row 20.
  console::put_text(con, row + 1, 3, "_ Your choice?", 6);
  console::set_cursor(con, row + 1, 3);
}

// A question on rows 11-13; the digit key, or 0 for ESC (F3 without a keyboard).
uint16_t ask_digit(PrintContext& ctx, const char* title, const char* prompt, char last) {
  console::Console& con = ctx.con();
  // Wipes the list of choices from the screen; config_menu draws everything again on its next
  // round.
  console::clear_window(con, console::colour::background, 11, 1, 22, 78);
  console::put_text(con, 11, 3, title, 4);
  console::put_text(con, 13, 3, prompt, 6);
  console::set_cursor(con, 13, 3);
  for (;;) {
    const uint16_t d = menu_key(ctx);
    if (d == key::Esc || d == key::F3) return 0;
    // With last at '0' no digit passes, and only ESC or F3 leaves the question.
    if (d >= '1' && d <= last) return d;
    console::beep(con);
  }
}

}  // namespace

// first_key, when not 0, is handled as if it had been typed here, once, and later keys come from
// menu_key. A change takes effect in ctx.st at once, so ESC leaves the menu but takes nothing
// back.
uint16_t config_menu(PrintContext& ctx, uint16_t first_key, bool from_main) {
  console::Console& con = ctx.con();
  PrintState& st = ctx.st;
  uint16_t pending = first_key;
  for (;;) {
    st.menu = 3;
    draw_config(ctx);
    uint16_t k = pending ? pending : menu_key(ctx);
    pending = 0;
    // The test for 128 comes first because isalpha is defined only for character values, and a
    // larger key code would lose its high byte in the cast.
    if (k < 128 && std::isalpha(static_cast<int>(k))) k = static_cast<uint16_t>(upper(static_cast<char>(k)));
    if (k == key::Esc) return key::Esc;
    if (k == 'C' && upper(st.copies_f) == 'N') {
      // The copies number is kept as the character '1' to '9', unlike the printer number below,
      // which is turned into an integer.
      if (uint16_t d = ask_digit(ctx, "CHANGE COPIES NUMBER", "_ Enter new copies number 1 to 9", '9'))
        st.default_copies = static_cast<char>(d);
    } else if (k == 'P') {
      // The highest digit allowed follows the printers in use: 4 gives '4', and a negative count
      // is held at '0'.
      const char last = static_cast<char>('0' + std::max(0, ctx.pcd.configs_in_use));
      if (uint16_t d =
              ask_digit(ctx, "CHANGE CURRENT PRINTER SELECTED", "_ Enter number of printer to select.", last)) {
        st.cur_config = d - '0';
        // cur_config has to be set first, since it selects the configuration whose printer is
        // loaded.
        load_printer(ctx, ctx.pcd.config(st.cur_config).printer);
        st.config_check = 'F';
      }
    } else if (k == 'S' && !locked(st.stage_f)) {
      st.stage_f = upper(st.stage_f) == 'F' ? 'D' : 'F';
    } else if (k == 'Q' && !locked(st.queue_f)) {
      st.queue_f = upper(st.queue_f) == 'N' ? 'F' : 'N';
    } else if (k == 'O' && !locked(st.order_f)) {
      const char o = upper(st.order_f);
      st.order_f = o == 'N' ? 'I' : o == 'I' ? 'A' : 'N';
    } else if (k == key::F3 && from_main) {
      // If the stop is refused, the loop goes on and the menu is drawn again.
      if (ask_stop(ctx)) return key::F3;
    } else if (k == key::F3 && ctx.options.headless) {
      return key::Esc;  // no keyboard: nothing more will come
    } else {
      console::beep(con);
    }
  }
}

}  // namespace tamsu
