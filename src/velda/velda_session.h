#pragma once
// Everything VELDA owns for its run, built once at start-up.
#include <functional>
#include <string>

#include "calc/calc_context.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "report/report_claim.h"
#include "report/report_file.h"
#include "runtime/program.h"
#include "screens/editor_state.h"
#include "screens/form_session.h"
#include "text/addendum_writer.h"
#include "text/store_session.h"
#include "tools/extract.h"

namespace frame {

struct VeldaSession {
  explicit VeldaSession(Program& p);
  VeldaSession(const VeldaSession&) = delete;
  VeldaSession& operator=(const VeldaSession&) = delete;

  Program& program;
  form::Form form;
  form::FieldValues values{form};
  // Where the user is; the report, the calculations and the editor share it.
  form::EditorPosition position;
  report::Report report{values, position};
  report::ReportClaim claim;  // held for the whole run
  calc::CalcContext calc;
  screens::EditorState editor;
  text::StoreSession stores;
  screens::FormSession session;
  text::AddendumWriter addendum;
  tools::ExtractContext extract{calc, program.fs, addendum};

  std::string version_stamp;
  std::string report_name;
  std::string report_path;  // full DOS file name, by the DEFAULTS rule
  bool editing = false;     // the memory-failure path saves only while set
  // Restarted after a sketch program ("DRAW" or "APEX"): takes its results in.
  std::function<void(const std::string& mode)> sketch_import;

  // Saves the report with the retry prompt; `backup` turns the previous file
  // into the backup once the new one is complete.
  report::SaveResult save_report_with_retry(bool backup);
  // F2 and autosave: the report without the retry prompt.
  report::SaveResult save_report_now();
  // The same without the screen, for when the terminal is gone: no prompt
  // can be answered there.
  report::SaveResult write_report_now();

 private:
  // A save that the disk did not confirm is a save, and the user hears of it.
  report::SaveResult told(report::SaveResult result);
};

}  // namespace frame
