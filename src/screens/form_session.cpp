#include "screens/form_session.h"

#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"

namespace screens {

SaveOutcome save_now(FormSession& s) {
  SaveOutcome out;
  out.addendum = !s.hooks.save_addendum || s.hooks.save_addendum();
  if (s.hooks.save_report_now) out.report = s.hooks.save_report_now();
  return out;
}

void show_save_result(FormSession& s, const SaveOutcome& outcome) {
  console::put_text(s.con, 24, 0, std::string(22, ' '), console::colour::background);
  if (outcome.saved()) return;
  std::string_view text = kAddendumFailedMessage;
  if (outcome.report == report::SaveResult::not_saved) text = kSaveAbortedMessage;
  if (outcome.report == report::SaveResult::write_failed) text = kSaveFailedMessage;
  console::put_text(s.con, kSaveMessageRow, kSaveMessageCol, std::string(kSaveMessageWidth, ' '), console::colour::background);
  console::put_text(s.con, kSaveMessageRow, kSaveMessageCol, text, kSaveMessageColour);
  console::beep(s.con);
}

}  // namespace screens
