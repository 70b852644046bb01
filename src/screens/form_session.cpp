#include "screens/form_session.h"

#include <string>

#include "calc/cost_options_menu.h"
#include "calc/dispatch.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "form/screen_directory.h"
#include "screens/grid_cells.h"
#include "text/store_hooks.h"

namespace screens {

FormSession::FormSession(console::Console& c, const platform::DosFs& f, report::Report& r, calc::CalcContext& k,
                         EditorState& e, text::StoreSession& d)
    : con(c), fs(f), form(k.form), values(r.values), report(r), calc(k), state(e), stores(d) {
  // The position is read when the hook runs, so it follows the field on show.
  text::connect_store_hooks(stores, editor, form, [this] { return form::field_id(calc.pos.screen, calc.pos.field); });
  text::install_help(editor, con, fs);
  screen.run_display_hooks = [this](int page, char section) { calc::run_display_hooks(calc, page, section); };
  calc.paint_field = [this](form::FieldRef field) { draw_shown_field(calc, field.table, field.field); };
  hooks.cost_options = [this] {
    // On other pages the hook is present but does nothing.
    if (calc.pos.section == 'E' && calc.pos.page == 0) calc::cost_options_menu(calc);
  };
  comps.save = [this] { return save_now(*this).overall(); };
}

SaveOutcome save_now(FormSession& s, bool retry) {
  SaveOutcome out;
  // A missing addendum hook counts as success, and a failed addendum does not stop the report from
  // being saved.
  out.addendum = !s.hooks.save_addendum || s.hooks.save_addendum();
  const auto& save = retry && s.hooks.save_report_retry ? s.hooks.save_report_retry : s.hooks.save_report_now;
  // With no hook, the report stays not_saved.
  if (save) out.report = save();
  return out;
}

std::string_view save_failure_text(const SaveOutcome& outcome) {
  if (outcome.saved()) return {};
  // The report's failure comes first: if both files failed, the addendum is not mentioned.
  if (outcome.report == report::SaveResult::not_saved) return kSaveAbortedMessage;
  if (outcome.report == report::SaveResult::write_failed) return kSaveFailedMessage;
  return kAddendumFailedMessage;
}

void show_save_message(console::Console& con, std::string_view text) {
  console::clear_message_area(con);
  console::put_text(con, console::kStatusRow, console::kMessageAreaCol, text, kSaveMessageColour);
  console::beep(con);
}

void show_save_result(FormSession& s, const SaveOutcome& outcome) {
  console::clear_save_area(s.con);
  if (!outcome.saved()) show_save_message(s.con, save_failure_text(outcome));
}

}  // namespace screens
