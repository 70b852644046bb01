/*
 * Takes a grid's report to the comparables program and back: ask, save, run, wait for the report,
 * reload, redraw. The order matters, because the reload replaces what is in memory with what the
 * save and the program left on disk.
 */
#include "screens/comps_exchange.h"

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "screens/draw_page.h"
#include "screens/form_capabilities.h"
#include "screens/grid_cells.h"
#include "screens/question_windows.h"

namespace screens {

std::vector<std::string> comps_command(std::string_view report_name, uint16_t key) {
  std::vector<std::string> argv{std::string(kCompsProgram), std::string(report_name)};
  if (key == key::AltE) argv.emplace_back("-A");
  return argv;
}

int comps_exchange(calc::CalcContext& ctx, ScreenState& screen, int field, uint16_t key, bool& save_flag,
                   const CompsExchange& hooks) {
  console::Console& con = ctx.con;
  if (key != key::AltC && key != key::AltE) return field;
  if (!has_comps(hooks.form_header) || !shown_grid(ctx)) return field;
  // Without the child setting the editor is left instead, with no question or save here.
  if (con.settings.comps_child() == 0) {
    save_flag = true;
    return -1;
  }
  if (exchange_question(con, key) == 0) return field;

  // A missing save hook counts as a failed save, so the program is not started.
  const report::SaveResult saved = hooks.save ? hooks.save() : report::SaveResult::write_failed;
  if (saved != report::SaveResult::saved) {
    console::beep(con);
    console::message_line(con, kCompsNotRunText);
    return field;
  }

  con.backend.suspend();
  if (hooks.run_child) hooks.run_child(comps_command(hooks.report_name, key));
  con.backend.resume();

  // Repeats after each key until the report is found, so the reload is not tried without its disk.
  while (hooks.report_present && !hooks.report_present()) {
    console::put_centered(con, 12, kReinsertText, console::colour::message);
    console::put_centered(con, 13, kStrikeKeyText, console::colour::message);
    console::get_key(con);
  }
  if (!hooks.reload || !hooks.reload()) con.fail(2, "Unable to reload report file:  " + hooks.report_path);

  draw_screen(con, screen, ctx.form, ctx.values);
  return field;
}

}  // namespace screens
