/*
 * Wires the report, calculations, editor, stores and addendum of one run to a single console and
 * file system, and gives the callers their ways of saving the report. The two interactive saves
 * pass their result through told, which puts an unconfirmed save on the message line;
 * write_report_now skips it because it must not touch the screen.
 */
#include "velda/velda_session.h"

#include "console/keyboard.h"
#include "console/windows.h"
#include "platform/safe_writer.h"
#include "report/save_retry.h"
#include "runtime/paths.h"

namespace frame {

// Members are built in the order the header declares them, not in the order written here. The
// references handed to calc and session therefore depend on that order when a declaration is
// moved.
VeldaSession::VeldaSession(Program& p)
    : program(p),
      calc(*p.con, form, values, position),
      stores(*p.con, p.fs),
      session(*p.con, p.fs, report, calc, editor, stores),
      addendum(*p.con, p.fs, stores) {
  values.allocate_values();
  // Both callbacks capture this, which holds because the session can't be copied. The settings are
  // read at each call, so a changed path takes effect at once.
  stores.services.doc_file = [this](std::string_view name) {
    return make_path(program.settings(), program.fs, platform::PathSlot::doc, name);
  };
  stores.services.print_program_file = [this](std::string_view name) {
    return make_path(program.settings(), program.fs, platform::PathSlot::print_program, name);
  };
}

// The result itself is passed through unchanged; a failed save gets no message here.
report::SaveResult VeldaSession::told(report::SaveResult result) {
  if (result != report::SaveResult::saved || (!report.save_unconfirmed && !addendum.addendum.save_unconfirmed))
    return result;
  console::beep(*program.con);
  console::message_line(*program.con, platform::kUnconfirmedSaveText);
  return result;
}

report::SaveResult VeldaSession::save_report_now() {
  return told(report::save_report(report, *program.con, program.fs, report_path));
}

report::SaveResult VeldaSession::write_report_now() {
  return report::write_report(report, program.fs, report_path, program.settings().report_ext());
}

report::SaveResult VeldaSession::save_report_with_retry(bool backup) {
  report::SaveResult result = report::SaveResult::write_failed;
  report::SaveOptions options;
  options.backup = backup;
  report::save_with_retry(*program.con, report_path, [&] {
    result = report::save_report(report, *program.con, program.fs, report_path, options);
    // Only write_failed counts as a failed try. Another result ends the callback with true and
    // goes back to the caller as it is.
    return result != report::SaveResult::write_failed;
  });
  return told(result);
}

}  // namespace frame
