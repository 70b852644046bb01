#pragma once
// Everything the field editor works on, passed down explicitly: the console,
// the report in memory, the calculations' context, the editor's own state,
// the document stores, and the hooks for what lives above the screens (the
// frame installs them). A key whose hook is missing beeps.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_context.h"
#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "report/report_file.h"
#include "report/report_header.h"
#include "screens/comps_exchange.h"
#include "screens/editor_state.h"
#include "screens/grid_columns.h"
#include "screens/screen_state.h"
#include "text/store_session.h"
#include "text/text_editor.h"

namespace screens {

// Messages of a save that did not happen, in the message area of line 24.
inline constexpr std::string_view kSaveAbortedMessage = "Report NOT Saved";
inline constexpr std::string_view kSaveFailedMessage = "Save Failed: NOT Saved";
inline constexpr std::string_view kAddendumFailedMessage = "Addendum NOT Saved";
inline constexpr int kSaveMessageColour = 9;

struct FormHooks {
  // The report, its path by the DEFAULTS rule.
  std::function<report::SaveResult()> save_report_now;
  // The same under the retry prompt, for the automatic save; save_report_now
  // stands in when it is missing.
  std::function<report::SaveResult()> save_report_retry;
  // The addendum file; false when it could not be written.
  std::function<bool()> save_addendum;
  // Alt-A on a check field: the addendum section of the field (its place in
  // the addendum field list).
  std::function<void(int addendum_index)> addendum_open;
  // Alt-=: the calculator on the field's text; true when the text now holds
  // the total to keep.
  std::function<bool(std::string& text, int& cursor)> calculator;
  // Alt-X: extract from another report (the comparable form in a grid).
  std::function<void(bool grid)> extract;
  // Alt-O: the cost approach options.
  std::function<void()> cost_options;
  // A help page.
  std::function<void(int first_page)> help;
  // After a whole grid column changed.
  RecomputeGrid recompute_grid;
};

struct FormSession {
  // Connects the text editor's store keys to the stores, for the field on
  // show, and its help key to the help file.
  FormSession(console::Console& c, const platform::DosFs& f, report::Report& r, calc::CalcContext& k, EditorState& e,
              text::StoreSession& d);
  FormSession(const FormSession&) = delete;
  FormSession& operator=(const FormSession&) = delete;

  console::Console& con;
  const platform::DosFs& fs;
  const form::Form& form;
  form::FieldValues& values;
  report::Report& report;
  calc::CalcContext& calc;
  EditorState& state;
  text::StoreSession& stores;
  // The one text editor of the form screens. Its Alt-A (the addendum of a
  // text field) goes through editor.hooks.addendum.
  text::Editor editor;

  ScreenState screen;                              // the report name, the addendum query
  std::string_view form_header = report::kFormId;  // of the report being edited
  std::string review_path;                         // the review file, in dat_path
  FormHooks hooks;
  CompsExchange comps;  // Alt-C and Alt-E, for forms with a comparables program
};

struct SaveOutcome {
  report::SaveResult report = report::SaveResult::not_saved;
  bool addendum = false;
  bool saved() const { return report == report::SaveResult::saved && addendum; }
  // One result for both files: a lost addendum is a failed save.
  report::SaveResult overall() const {
    return report != report::SaveResult::saved ? report
           : addendum                          ? report::SaveResult::saved
                                               : report::SaveResult::write_failed;
  }
};

// F2, the automatic save (with `retry`), and the save of the end-of-screen
// question: the addendum file, then the report. Tells what really happened.
SaveOutcome save_now(FormSession& s, bool retry = false);
// What a save that did not happen says; empty when both files were saved.
std::string_view save_failure_text(const SaveOutcome& outcome);
// The text in the message area of line 24, with a beep.
void show_save_message(console::Console& con, std::string_view text);
// A save that happened clears the 22 cells of line 24 from column 0; one that
// did not says so in the message area, with a beep.
void show_save_result(FormSession& s, const SaveOutcome& outcome);

}  // namespace screens
