/*
 * Runs the editing of a form section in two nested loops. The outer one draws a screen, has it
 * edited and picks the next screen from the key that ended it; the inner one enters a field, gets
 * a key, turns it into a next field and lets the calculations have their say on leaving. In both,
 * -1 as the next field means that the screen is left, and -1 as the key means that it is left
 * upwards. The loops share the session's EditorPosition, so the screen, grid column, stop count
 * and resume field must be set before the inner loop starts.
 */
#include "screens/field_editor.h"

#include <algorithm>
#include <string>

#include "calc/dispatch.h"
#include "calc/grid_focus.h"
#include "calc/grid_pages.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "form/addendum_fields.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "report/help_viewer.h"
#include "screens/document_exchange.h"
#include "screens/draw_page.h"
#include "screens/edit_choice.h"
#include "screens/end_of_screen.h"
#include "screens/field_keys.h"
#include "screens/field_text.h"
#include "screens/grid_shorthand.h"
#include "screens/handover_keys.h"
#include "screens/row_navigation.h"
#include "screens/zap.h"
#include "text/store_session.h"

namespace screens {

namespace {

using form::FieldRecord;
using form::WrapLayout;

// Keys that end the walk over the screens: the caller acts on them.
bool ends_walk(int key) {
  switch (key) {
    case key::AltC:
    case key::AltE:
    case key::AltI:
    case key::AltM:
    case key::AltR:
    case key::F1:
    case key::F3:
    case key::F4:
    case key::ShiftF1: return true;
    default: return false;
  }
}

// What the drawing routines read of the screen on show, from the session's
// position.
ScreenState& screen_on_show(FormSession& s) {
  s.screen.screen = s.calc.pos.screen;
  s.screen.grid_column = s.calc.pos.grid_column;
  return s.screen;
}

// The screen the editor is on, as one object for the field loop.
class ScreenLoop {
 public:
  // The table and the stop limit are worked out once from the position, so pos.screen must already
  // name the screen that fields and wraps belong to. The limit is capped at the table size, which
  // keeps any index below stops_ valid.
  ScreenLoop(FormSession& s, std::span<const FieldRecord> fields, std::span<const WrapLayout> wraps, bool menu)
      : s_(s),
        pos_(s.calc.pos),
        fields_(fields),
        wraps_(wraps),
        menu_(menu),
        table_(form::table_of(s.calc.pos.screen)),
        stops_(std::min(form::stop_count(fields), static_cast<int>(fields.size()))) {}

  int run(int arrived);

 private:
  // next is a field index, or -1 to leave the screen. key is what the screen's caller gets to see,
  // with -1 for a step up past the first field.
  struct Move {
    int next;
    int key;
  };

  const FieldRecord& field(int i) const { return fields_[static_cast<size_t>(i)]; }
  form::FieldRef ref(int i) const { return {table_, i}; }
  const std::string& value(int i) const { return s_.values.get(ref(i)); }
  bool grid() const { return pos_.grid_column != 0; }
  PageTables page() const { return {{}, fields_, wraps_}; }
  void redraw(int i) const {
    draw_field(s_.con, screen_on_show(s_), page(), i, [this](int k) -> std::string_view { return value(k); });
  }

  int start_field(int arrived) const;
  // Returns the table size when no stop follows, and a negative index unchanged, so the result
  // needs checking before it is used as an index.
  int skip_to_stop(int i) const {
    while (i >= 0 && i < static_cast<int>(fields_.size()) && !form::is_stop_type(field(i).type())) ++i;
    return i;
  }
  int next_stop(int i) const {
    for (int j = i + 1; j < stops_; ++j)
      if (form::is_stop_type(field(j).type())) return j;
    return -1;
  }
  // An index beyond the stops is pulled back first, so the search then begins at the last stop.
  int previous_stop(int i) const {
    for (int j = std::min(i, stops_) - 1; j >= 0; --j)
      if (form::is_stop_type(field(j).type())) return j;
    return -1;
  }

  void enter(int i);
  void leave_label(int i) const;
  uint16_t edit(int i);
  Move act(int i, uint16_t key);
  Move other_key(int i, uint16_t key);
  int leave(int i, Move m, int& key);
  void release_stores() const;

  FormSession& s_;
  form::EditorPosition& pos_;
  std::span<const FieldRecord> fields_;
  std::span<const WrapLayout> wraps_;
  bool menu_;
  int table_;
  int stops_;
};

// resume_field wins and is used up at once. Otherwise field 0 is taken when either position is -1,
// and start_field is used up only when it really supplies the start.
int ScreenLoop::start_field(int arrived) const {
  int start;
  if (pos_.resume_field >= 0) {
    start = pos_.resume_field;
    pos_.resume_field = -1;
  } else if (pos_.field == -1 || pos_.start_field == -1) {
    start = 0;
  } else {
    start = pos_.start_field;
    pos_.start_field = -1;
  }
  // Each screen of the market grid opens on its own column (the rental grid's
  // columns share one screen), unless entered from below.
  if (const calc::GridPage* g = calc::grid_page_of_screen(pos_.screen);
      g && arrived != -1 && pos_.grid_column >= 1 && pos_.grid_column <= 4) {
    // The rental grid keeps a start that lies in any column, while other grids want the column in
    // focus. With column 3 in focus, a replaced start comes from column_start[2].
    const int column = calc::column_of(*g, start);
    if (g->grid == calc::kRentalGrid ? column == 0 : column != pos_.grid_column)
      start = g->column_start[static_cast<size_t>(pos_.grid_column - 1)];
  }
  // The table size itself is allowed as a start: it is not below stops_, so run goes to the end of
  // the screen without entering a field.
  return std::clamp(start, 0, static_cast<int>(fields_.size()));
}

void ScreenLoop::enter(int i) {
  console::Console& con = s_.con;
  // Blanked first, because a shorter id would leave the tail of the previous one standing.
  console::put_text(con, 0, 0, std::string(kFieldIdCells, ' '), console::colour::background);
  console::put_text(con, 0, 0, form::field_id(pos_.screen, i), kFieldIdColour);

  // What the calculations compare the edited value with: the whole of every
  // value, and for a group the other choices too.
  s_.calc.pre_edit_copy = value(i);
  // In a group of 3, slots 0 and 1 take the second and third choice. The slots after them are
  // emptied, so nothing of an earlier group remains; a field that heads no group empties them all.
  const int c = choice_group_size(fields_, i);
  for (size_t k = 0; k < s_.calc.pre_edit_group.size(); ++k)
    s_.calc.pre_edit_group[k] = static_cast<int>(k) + 1 < c ? value(i + static_cast<int>(k) + 1) : std::string();

  // The text cursor is reset only when another field is entered, so coming back to the same field
  // finds it where it was.
  if (s_.state.cursor_table != table_ || s_.state.cursor_field != i) {
    s_.state.text_cursor = 0;
    s_.state.cursor_table = table_;
    s_.state.cursor_field = i;
  }
  pos_.field = i;
  const FieldRecord& f = field(i);
  console::put_text(con, f.label_row, f.label_col, f.label, kCurrentLabelColour);
}

// In the grid only the current field shows its label, so leaving blanks it; on other screens the
// label goes back to its normal colour.
void ScreenLoop::leave_label(int i) const {
  const FieldRecord& f = field(i);
  if (!grid())
    console::put_text(s_.con, f.label_row, f.label_col, f.label, kLabelColour);
  else if (!f.label.empty())
    console::put_text(s_.con, f.label_row, f.label_col, std::string(f.label.size(), ' '), console::colour::background);
}

// A check field is not edited here: the cursor is put on its mark and the key goes to act, which
// sets the mark. Other fields go through the text editor first, and the key is read once that
// returns.
uint16_t ScreenLoop::edit(int i) {
  const FieldRecord& f = field(i);
  console::Console& con = s_.con;
  if (form::is_check_type(f.type())) {
    if (f.type() == form::kChoiceOrText && value(i).size() >= 2) text::display_text(con, layout_of(f, {}), value(i));
    console::set_cursor(con, f.value_row, f.value_col);
    console::set_cursor_shape(con, 0, 7);
  } else {
    edit_text_field(s_, fields_, wraps_, i);
  }
  return console::get_key(con);
}

// Turns a key without a rule into a mark or a choice; a text field just keeps the cursor. Picking
// in a group of 3 headed by field 10 gives 13, from which the next stop is searched. With no stop
// left, the move becomes -1 and the screen ends.
ScreenLoop::Move ScreenLoop::other_key(int i, uint16_t key) {
  if (!form::is_check_type(field(i).type())) return {i, key};
  const ChoiceFields choice{s_.con, s_.values, table_, fields_,
                            [this](int head) { edit_head_text(s_, fields_, head); }};
  const int n = skip_to_stop(edit_choice(choice, i, key, choice_group_size(fields_, i)));
  return {n >= stops_ ? -1 : n, key};
}

ScreenLoop::Move ScreenLoop::act(int i, uint16_t key) {
  const auto rule = field_key(key);
  // keep_message spares the message area for a single key and is then used up. Without it, only
  // keys whose rule says so leave the message standing.
  if (s_.state.keep_message)
    s_.state.keep_message = false;
  else if (!rule || !rule->keeps_message)
    console::clear_message_area(s_.con);
  if (!rule) return other_key(i, key);

  const FormHooks& h = s_.hooks;
  const bool check = form::is_check_type(field(i).type());
  switch (rule->action) {
    case FieldKey::next_stop:
      if (grid() && !check) grid_shorthand(s_.calc, i);
      // The choice editing sees the key, but its answer is dropped: the cursor goes to the next
      // stop in any case.
      if (check) other_key(i, key);
      return {next_stop(i), key};
    case FieldKey::next_on_row: return {next_on_row(fields_, pos_), key};
    case FieldKey::previous_on_row: return {previous_on_row(fields_, pos_), key};
    case FieldKey::previous_stop: {
      const int p = previous_stop(i);
      // Going up from the first stop gives key -1, which edit_form_section reads as entering the
      // previous screen from below.
      return p < 0 ? Move{-1, -1} : Move{p, key};
    }
    case FieldKey::stay: return {i, key};
    case FieldKey::leave:
    case FieldKey::leave_and_ask: return {-1, key};
    case FieldKey::menu_leave: return {menu_ ? -1 : i, key};
    // A cleared save flag together with F3 is the pair that end_of_screen answers with the exit
    // warning instead of its ordinary question.
    case FieldKey::exit_unsaved: s_.state.save_flag = false; return {-1, key::F3};
    case FieldKey::save_now: show_save_result(s_, save_now(s_)); return {i, key};
    case FieldKey::documents: return {document_exchange(s_, fields_, wraps_, i), key};
    case FieldKey::comps:
      s_.comps.form_header = s_.form_header;
      return {comps_exchange(s_.calc, s_.screen, i, key, s_.state.save_flag, s_.comps), key};
    case FieldKey::handover: return {handover_key(s_.calc, s_.form_header, i, key, s_.state.save_flag), key};
    case FieldKey::cost_options:
      if (h.cost_options)
        h.cost_options();
      else
        console::beep(s_.con);
      redraw(i);
      return {i, key};
    case FieldKey::extract:
      if (h.extract) {
        h.extract(grid());
        // The hook may change the stop count, so its value is held over the redraw and put back.
        const int narrowed = pos_.stop_count;
        draw_screen(s_.con, screen_on_show(s_), s_.form, s_.values);
        pos_.stop_count = narrowed;
      } else {
        console::beep(s_.con);
      }
      return {i, key};
    case FieldKey::swap_columns:
      if (grid()) swap_columns(s_.calc, key, h.recompute_grid);
      return {i, key};
    case FieldKey::jump_to_comparable:
      if (!grid()) return {i, key};
      if (jump_to_comparable(s_.calc, key) != 0) return {-1, key};
      redraw(i);
      return {i, key};
    case FieldKey::calculator: {
      if (!h.calculator || check) {
        console::beep(s_.con);
        return {i, key};
      }
      // The calculator works on copies of the editor's text and cursor, so a cancelled calculation
      // leaves the field untouched.
      std::string text = s_.editor.area.text;
      int cursor = s_.editor.area.cursor;
      if (h.calculator(text, cursor)) {
        // A cut total would be a different number: the field stays as it was.
        if (text.size() > field(i).width) {
          console::beep(s_.con);
          return {i, key};
        }
        s_.values.set(ref(i), text);
        // The cursor may not stand behind the end of the new text, which can be shorter than the
        // old one.
        s_.state.text_cursor = std::min(cursor, static_cast<int>(text.size()));
        redraw(i);
      }
      return {i, key};
    }
    case FieldKey::addendum: {
      const int index = form::addendum_index(form::field_id(pos_.screen, i));
      if (index >= 0 && h.addendum_open)
        h.addendum_open(index);
      else
        console::beep(s_.con);
      return {i, key};
    }
    case FieldKey::help:
      if (h.help)
        h.help(grid() ? report::help_page::grid_screen : report::help_page::form_screen);
      else
        console::beep(s_.con);
      return {i, key};
  }
  return {i, key};
}

// Gives back the documents and scraps stores, each only if its claim is held.
void ScreenLoop::release_stores() const {
  for (text::StoreKind kind : {text::StoreKind::documents, text::StoreKind::scraps})
    if (s_.stores.held(kind).claim.held()) text::release_store(s_.stores, kind);
}

// Order matters here: pos_.field is set before the after-field calculations run, and key is taken
// from the move after them. Their result replaces the planned next field, so they can hold the
// cursor or send it elsewhere.
int ScreenLoop::leave(int i, Move m, int& key) {
  leave_label(i);
  pos_.field = i;
  const int screen = pos_.screen;
  int r = calc::run_after_field(s_.calc, m.next, m.key);
  key = m.key;
  // -2 stands for leaving upwards and becomes the same pair that previous_stop gives on the first
  // field.
  if (r == -2) {
    key = -1;
    r = -1;
  }
  // A page key leaves a whole grid as one screen; the column focus has done
  // that when it ran for this field.
  if ((key == key::PgUp || key == key::PgDn) && pos_.screen == screen) calc::grid_page_change(s_.calc, key);
  // The stores stay claimed as long as the cursor remains on this field; moving on or leaving
  // gives them back before any question is asked.
  if (r != i) release_stores();
  // The answer may be a field index again, in which case the screen goes on from there and is not
  // left.
  if (r == -1 && !leaves_without_question(key)) {
    uint16_t k = static_cast<uint16_t>(key);
    r = end_of_screen(s_, k);
    key = k;
  }
  return r;
}

int ScreenLoop::run(int arrived) {
  int next = start_field(arrived);
  // Reset only now, because start_field still tests the old value.
  pos_.field = -1;
  int key = arrived;
  // Fields that a hook leads into but that take no typing; bounded so that a
  // hook can never hold the cursor in a loop.
  int passed = 0;
  for (;;) {
    next = skip_to_stop(next);
    // Also reached without any typing, when the screen has no stops or the start lies beyond them.
    // An answer that names a field goes through the same checks again.
    if (next < 0 || next >= stops_) {
      if (leaves_without_question(key)) return key;
      uint16_t k = static_cast<uint16_t>(key);
      next = end_of_screen(s_, k);
      key = k;
      if (next == -1) return key;
      continue;
    }
    // The entry calculations are given Up in place of -1, and the field they return replaces the
    // planned one. A negative result means field 0; one past the table becomes stops_, which ends
    // the screen on the next turn.
    next = calc::run_field_entry(s_.calc, next, key == -1 ? key::Up : key);
    if (next < 0) next = 0;
    if (next >= static_cast<int>(fields_.size())) {
      next = stops_;
      continue;
    }
    enter(next);
    const int i = next;
    const FieldRecord& f = field(i);
    if (!form::is_stop_type(f.type())) {
      if (form::is_valid_type(f.type()) && f.type() != form::kSpare) {
        const std::string& v = value(i);
        console::put_text(s_.con, f.value_row, f.value_col, v,
                          f.type() == form::kChoiceMore ? kValueColour : f.display_colour());
      }
      // Counts only passed fields in a row: in a table of 30, the 31st goes to stops_ and so to
      // the end of the screen.
      next = ++passed > static_cast<int>(fields_.size()) ? stops_ : i + 1;
      continue;
    }
    passed = 0;
    show_indicator(s_.con, screen_on_show(s_), i, f);
    if (menu_) console::put_text(s_.con, kMenuRow, kMenuCol, kMenuText, kMenuColour);
    const uint16_t typed = edit(i);
    const Move m = act(i, typed);
    next = leave(i, m, key);
    if (next == -1) return key;
  }
}

// The automatic save, under the retry prompt: every autosave_screens screens
// shown. A save that did not happen is tried again at the next screen.
std::optional<SaveOutcome> autosave(FormSession& s) {
  EditorState& st = s.state;
  // With autosave_screens at 3, a save sets the counter to 2, the next two screens count it down
  // and the third saves again. A setting of 0 turns the automatic save off.
  if (st.autosave_counter > 0) {
    --st.autosave_counter;
    return std::nullopt;
  }
  const int every = s.con.settings.autosave_screens();
  if (every == 0) return std::nullopt;
  st.autosave_counter = every - 1;
  SaveOutcome outcome = save_now(s, true);
  if (outcome.saved()) return std::nullopt;
  st.autosave_counter = 0;
  return outcome;
}

}  // namespace

int edit_screen(FormSession& s, std::span<const FieldRecord> fields, std::span<const WrapLayout> wraps, bool menu_mode,
                int arrived) {
  return ScreenLoop(s, fields, wraps, menu_mode).run(arrived);
}

// Walks the screens from the given section on and returns the key that ended the walk. An unknown
// section gives F1 at once, before the position is touched.
int edit_form_section(FormSession& s, char section, bool extra_screens, bool menu_mode) {
  form::EditorPosition& pos = s.calc.pos;
  const int first = form::first_screen_of(section);
  if (first < 0) return key::F1;
  int offset = 0;
  // The resume screen counts from the start of the section and serves once; one outside the
  // section falls back to its first screen.
  if (pos.resume_flag) {
    offset = pos.resume_screen;
    pos.resume_flag = false;
    pos.resume_screen = 0;
  }
  if (offset < 0 || offset >= form::screen_count_of(section)) offset = 0;
  pos.screen = first + offset;

  auto allowed = [extra_screens](char letter) {
    return form::in_sections(form::kReportSections, letter) ||
           (extra_screens && form::in_sections(form::kExtraSections, letter));
  };
  int result = 0;
  int upward_stop = -1;  // where the column focus left the cursor when going up
  while (form::valid_screen(pos.screen) && allowed(form::section_of(pos.screen)) && !ends_walk(result)) {
    pos.section = form::section_of(pos.screen);
    pos.page = form::screen_number_in_section(pos.screen) - 1;
    // Saved before drawing but reported after it, since draw_screen clears the screen and would
    // wipe the message.
    const std::optional<SaveOutcome> unsaved = autosave(s);

    pos.grid_column = form::grid_column_of(pos.screen);
    draw_screen(s.con, screen_on_show(s), s.form, s.values);
    // The drawing counts the stops, so this must come before the resume field below is worked out
    // from them.
    pos.stop_count = s.screen.stop_count;
    if (unsaved) show_save_result(s, *unsaved);

    // Entered from below, a screen starts on its last stop: field 39 of 40. A grid starts where
    // the focus left the cursor, provided that is a valid index here.
    if (result == -1) {
      const bool grid = calc::grid_page_of_screen(pos.screen) != nullptr;
      pos.resume_field =
          grid && upward_stop >= 0 && upward_stop < pos.stop_count ? upward_stop : std::max(0, pos.stop_count - 1);
    }
    if ((result == key::Esc || result == key::PgUp || result == key::PgDn) && pos.stop_count > 0) {
      console::put_text(s.con, 0, 0, std::string(kPageIdCells, ' '), console::colour::background);
      console::put_text(s.con, 0, 0, form::field_id(pos.screen, 0), kFieldIdColour);
      // The queued F10 is read as if typed, so the screen opens on its question. keep_message then
      // protects the notice of a failed save from that key.
      console::unget_key(s.con, key::F10);
      s.state.keep_message = unsaved.has_value();
    }

    const PageTables page = page_tables(s.form, pos.screen);
    result = edit_screen(s, page.fields, page.wraps, menu_mode, result);
    upward_stop = pos.stop_count;

    // After zapping, the same screen is drawn again with the cursor on the field it was on; result
    // 0 keeps it from opening on its question.
    if (result == key::AltZ) {
      zap_screen(s.calc, s.hooks.recompute_grid);
      pos.resume_field = pos.field;
      result = 0;
      continue;
    }
    // Breaking here leaves pos.screen on the screen where the key was pressed; the loop's own test
    // would come only after the screen had changed.
    if (ends_walk(result)) break;
    const char here = pos.section;
    // Going up from screen 0 stays there and shows it again.
    if (result == key::PgUp || result == -1) {
      if (pos.screen > 0) --pos.screen;
    } else if (form::moves_to_section(result, here)) {
      pos.screen = form::first_screen_of(static_cast<char>(result));
    } else if (result == key::PgDn) {
      if (pos.screen < form::kReportScreens || extra_screens) ++pos.screen;
    } else {
      ++pos.screen;
    }
    // With extra screens the walk keeps to one section and ends once the next screen belongs to
    // another.
    if (extra_screens && form::valid_screen(pos.screen) && !form::same_section(here, form::section_of(pos.screen)))
      break;
    if (extra_screens && !form::valid_screen(pos.screen)) break;
  }
  // Stepping past the last screen would leave an invalid number in the session, so it is pulled
  // back to the last one.
  if (!form::valid_screen(pos.screen)) pos.screen = form::kScreenCount - 1;
  if (pos.screen < form::kReportScreens || menu_mode || result == key::F3) return result;
  pos.section = kPastReport;
  return key::F1;
}

}  // namespace screens
