#include "screens/end_of_screen.h"

#include <string>

#include "calc/grid_focus.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "report/help_viewer.h"
#include "screens/exit_warning.h"
#include "screens/question_windows.h"
#include "screens/zap.h"

namespace screens {

namespace {

bool is_ctrl_f1_to_f6(uint16_t k) { return k >= key::CtrlF1 && k <= key::CtrlF6; }

// A letter that takes the editor to another section (or to the start of this
// one).
bool is_section_key(const FormSession& s, uint16_t k) { return form::moves_to_section(k, s.calc.pos.section); }

// Uses up column_first_field: a second call returns 0 until it is set again. Outside the grid the
// value is dropped and field 0 is taken.
int first_field(FormSession& s) {
  form::EditorPosition& pos = s.calc.pos;
  const int f = pos.grid_column != 0 ? pos.column_first_field : 0;
  pos.column_first_field = 0;
  return f;
}

int question(FormSession& s, uint16_t& key) {
  form::EditorPosition& pos = s.calc.pos;
  const std::string_view text = key == key::F3 ? kAreYouSure : kAreTheseOk;
  for (;;) {
    console::put_text(s.con, kScreenQuestionRow, kScreenQuestionCol, text, kScreenQuestionColour);
    console::set_cursor(s.con, kScreenQuestionRow, kScreenQuestionCursorCol);
    const uint16_t k = console::get_key_default(s.con, 'Y');
    if (k == 'Y') return -1;
    if (k == 'N' || k == key::CtrlX || k == key::F9 || k == key::Down) return first_field(s);
    if (k == key::CtrlE || k == key::F5 || k == key::Up) return pos.stop_count > 0 ? pos.stop_count - 1 : 0;
    if (k == key::F3) {
      key = k;
      return -1;
    }
    if (k == key::F10) {
      key = key::Esc;
      return -1;
    }
    if (k == key::PgUp || k == key::PgDn) {
      calc::grid_page_change(s.calc, k);
      key = k;
      return -1;
    }
    if (k == key::F1 || k == key::ShiftF1 || is_section_key(s, k)) {
      key = k;
      return -1;
    }
    // After a successful jump, the key that leaves the screen is read from the keyboard. When the
    // jump returns 0, the key matches nothing below and the question is asked again.
    if (is_ctrl_f1_to_f6(k) && pos.grid_column != 0 && jump_to_comparable(s.calc, k) != 0) {
      key = console::get_key(s.con);
      return -1;
    }
    if (k == key::AltH) {
      if (s.hooks.help)
        s.hooks.help(report::help_page::end_of_screen);
      else
        console::beep(s.con);
      continue;
    }
    if (k == key::F2) {
      show_save_result(s, save_now(s));
      continue;
    }
    // A digit jumps by tenths of the stops after the first field, rounded down: with first field 0
    // and 40 stops, 5 gives field 20.
    if (console::is_digit(k)) {
      const int f = first_field(s);
      return f + static_cast<int>(static_cast<double>(k - '0') / 10.0 * static_cast<double>(pos.stop_count - f));
    }
  }
}

// The answer of a guarding question: yes leaves the screen (the caller acts on
// the key), no keeps the user here with the report to be saved.
int guarded(FormSession& s, int yes) {
  if (yes) return -1;
  s.state.save_flag = true;
  return s.calc.pos.field;
}

}  // namespace

int end_of_screen(FormSession& s, uint16_t& key) {
  if (key == key::F3 && !s.state.save_flag) {
    const SaveHook save = [&s] { return save_now(s).overall(); };
    if (exit_warning(s.con, save)) {
      s.state.save_flag = false;
      s.calc.pos.column_first_field = 0;
      return -1;
    }
    s.state.save_flag = true;
    return s.calc.pos.field;
  }
  switch (key) {
    case key::AltC:
    case key::AltE:
    case key::AltI:
    case key::AltM: return guarded(s, exchange_question(s.con, key));
    case key::AltR: return guarded(s, review_window(s.con, s.fs, s.review_path, s.state.view_review));
    case key::AltZ: return guarded(s, zap_question(s.con, zap_target(s.calc)));
    default: break;
  }
  const int result = question(s, key);
  console::clear_save_area(s.con);
  return result;
}

}  // namespace screens
