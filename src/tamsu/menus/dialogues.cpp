/*
 * Fills the callbacks of ctx.dialogue in one of two ways. The screen set draws and reads through
 * the console and hands boxes, listings, the top line and the copy counter to the menu code. The
 * headless set starts from a default PrintDialogue and answers with pushed keys, or with RETURN
 * when none is left. The callbacks hold references to the context and its console, so both must
 * outlive them, and callbacks copied into another context would still act on the first one.
 */
#include "tamsu/menus/dialogues.h"

#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "report/save_retry.h"
#include "tamsu/menus/messages.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/print_context.h"

namespace tamsu {

namespace {

// With or without a screen, the menus read the keys pushed for them.
void install_pushed_keys(PrintContext& ctx) {
  console::Console& con = ctx.con();
  ctx.dialogue.push_keys = [&con](std::string_view keys) { console::push_text(con, keys); };
  ctx.dialogue.push_first = [&con](uint16_t k) { console::unget_key(con, k); };
  ctx.dialogue.drop_pushed_keys = [&con] { console::clear_pushed_keys(con); };
}

}  // namespace

void install_screen_dialogue(PrintContext& ctx) {
  PrintDialogue& d = ctx.dialogue;
  console::Console& con = ctx.con();
  d.show = [&con](int row, int col, std::string_view text, int colour) {
    console::put_text(con, row, col, text, colour);
  };
  // Both end columns are included: 1 to 78 writes 78 blanks. to must not be below from - 1, as a
  // negative count would become a huge size_t.
  d.clear = [&con](int row, int from, int to) {
    const std::string blanks(static_cast<size_t>(to - from + 1), ' ');
    console::put_text(con, row, from, blanks, console::colour::background);
  };
  d.place_cursor = [&con](int row, int col) { console::set_cursor(con, row, col); };
  d.hold = [&con](int seconds) { console::pause(con, seconds); };
  d.key = [&con] { return console::get_key(con); };
  d.beep = [&con] { console::beep(con); };
  d.retry_write = [&con](std::string_view file) { return report::ask_retry(con, std::string(file)); };
  // Polls without waiting. Every typed key is read off, so a P behind other keys is still found,
  // and the other keys are lost.
  d.stop_asked = [&ctx, &con] {
    if (!con.backend.key_ready()) return false;
    bool asked = false;
    while (con.backend.key_ready()) {
      const uint16_t k = con.backend.read_key();
      if (k == 'P' || k == 'p') asked = true;
    }
    if (!asked) return false;
    console::put_text(con, 24, 35, "STOP PRINTING KEY HIT", console::colour::message);
    console::beep(con);
    const bool yes = ask_stop(ctx);
    console::put_text(con, 24, 35, std::string(21, ' '), console::colour::background);
    return yes;
  };
  d.message = [&ctx](MessageKind kind, const std::string& text) { show_message_box(ctx, kind, text); };
  d.listing = [&ctx](std::string_view text) { print_text_on_screen(ctx, text); };
  d.hit_return = [&ctx] { hit_return_on_screen(ctx); };
  d.clear_screen = [&con] { console::clear_screen(con, console::colour::background); };
  install_pushed_keys(ctx);
  d.show_printer = [&ctx] { show_top_line(ctx); };
  d.show_copies = [&ctx] { restore_copy_status(ctx); };
  d.leave_terminal = [&con] { con.backend.suspend(); };
  d.take_terminal = [&con] { con.backend.resume(); };
}

void install_headless_dialogue(PrintContext& ctx) {
  // Reset before install_pushed_keys, whose callbacks it would otherwise wipe.
  ctx.dialogue = PrintDialogue{};
  install_pushed_keys(ctx);
  // Keys pushed from a stateline are still the run's answers.
  ctx.dialogue.key = [&ctx] { return ctx.con().top < 0 ? uint16_t{key::Enter} : console::get_key(ctx.con()); };
}

}  // namespace tamsu
