#pragma once
// The field editor's whole session on the headless backend: the form, its
// values, the report, the calculations' context, the editor's state and the
// stores, with saves counted through the hooks.
#include <string>

#include "calc/calc_context.h"
#include "commands_fixture.h"
#include "form/screen_directory.h"
#include "report/report_file.h"
#include "screens/editor_state.h"
#include "screens/form_session.h"
#include "text/store_session.h"

class EditorTest : public CommandsTest {
 protected:
  EditorTest() {
    session.screen.report_name = "SMITH.RPT";
    session.hooks.save_report_now = [this] {
      ++saves;
      return save_result;
    };
  }

  // The text on screen at row, col, as long as the expected one.
  std::string at(int row, int col, size_t length) const { return headless.text_at(row, col, static_cast<int>(length)); }
  const std::string& value(int screen, int field) const {
    return values.get(form::FieldRef{form::table_of(screen), field});
  }
  void set_value(int screen, int field, const std::string& text) {
    values.set(form::FieldRef{form::table_of(screen), field}, text);
  }

  report::Report report{values, position};
  calc::CalcContext calc{con, form, values, position};
  screens::EditorState state;
  text::StoreSession stores{con, fs};
  screens::FormSession session{con, fs, report, calc, state, stores};
  int saves = 0;
  report::SaveResult save_result = report::SaveResult::saved;
};
