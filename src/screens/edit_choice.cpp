#include "screens/edit_choice.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "form/field_types.h"
#include "platform/key_codes.h"
#include "screens/draw_page.h"
#include "text/editor_keys.h"

namespace screens {

namespace {

using form::FieldRecord;

// A single check box leaves its mark alone on these keys; any other key that
// cannot be a mark beeps.
constexpr std::array<uint16_t, 15> kCheckKeepKeys = {
    1 /* Ctrl-A */, key::CtrlE, 6 /* Ctrl-F */, key::Enter, key::CtrlX, key::F5,       key::F7,        key::F8,
    key::F9,        key::Up,    key::Left,      key::Right, key::Down,  key::CtrlLeft, key::CtrlRight,
};

// Walking through a group with these keys must never wipe its marks.
constexpr std::array<uint16_t, 7> kFieldMoveKeys = {
    key::Enter, key::Down, key::Up, key::CtrlX, key::F9, key::F5, key::CtrlE,
};

// The type-3 free text starts without these keys: they only move in it.
constexpr std::array<uint16_t, 6> kNotQueuedKeys = {4 /* Ctrl-D */, 19 /* Ctrl-S */, key::F7,
                                                    key::F8,        key::Left,       key::Right};

template <size_t N>
bool listed(const std::array<uint16_t, N>& keys, uint16_t k) {
  for (uint16_t x : keys)
    if (x == k) return true;
  return false;
}

class Group {
 public:
  Group(const ChoiceFields& f, int a, int c) : f_(f), a_(a), c_(c) {}

  const FieldRecord& field(int k) const { return f_.fields[static_cast<size_t>(a_ + k - 1)]; }
  const FieldRecord& head() const { return field(1); }

  void cursor_on(int k) const { console::set_cursor(f_.con, field(k).value_row, field(k).value_col); }

  void set(int k, std::string_view text) const { f_.values.set(form::FieldRef{f_.table, a_ + k - 1}, text); }
  const std::string& get(int k) const { return f_.values.get(form::FieldRef{f_.table, a_ + k - 1}); }

  void blank_head_area() const {
    const FieldRecord& h = head();
    console::put_text(f_.con, h.value_row, h.value_col, std::string(h.width, ' '), kCheckBlankColour);
  }

  void show_empty(int k) const {
    console::put_char_at(f_.con, field(k).value_row, field(k).value_col, '_', kCheckEmptyColour);
  }

  void show_mark(int k) const {
    const std::string& v = get(k);
    if (v.empty())
      show_empty(k);
    else
      console::put_text(f_.con, field(k).value_row, field(k).value_col, v, kCheckMarkColour);
  }

  // Every choice emptied; the head's text area first blanked when it may hold
  // a text.
  void clear() const {
    if (head().type() == form::kChoiceOrText) blank_head_area();
    for (int k = 1; k <= c_; ++k) {
      set(k, "");
      show_empty(k);
    }
  }

  // As the screen draws it: a head text covers the choices it runs over.
  // Only the further choices, the head's text left as it is.
  void clear_choices() const {
    for (int k = 2; k <= c_; ++k) set(k, "");
    redraw();
  }

  void redraw() const {
    if (head().type() == form::kChoiceOrText) blank_head_area();
    const PageTables page{{}, f_.fields, {}};
    const ScreenState plain;
    const ValueOf value = [this](int i) -> std::string_view { return f_.values.get(form::FieldRef{f_.table, i}); };
    for (int k = 0; k < c_; ++k) draw_field(f_.con, plain, page, a_ + k, value);
  }

  // The help for a key that names no choice: the choice numbers in place of
  // the marks.
  void show_numbers() const {
    for (int k = 1; k <= c_; ++k) {
      set(k, "");
      console::put_char_at(f_.con, field(k).value_row, field(k).value_col, static_cast<uint8_t>('0' + k % 10),
                           kCheckEmptyColour);
    }
  }

  int pick(int p, uint8_t mark) const {
    clear();
    set(p, std::string(1, static_cast<char>(mark)));
    show_mark(p);
    return a_ + c_;
  }

  int add(int m, uint8_t mark) const {
    set(m, std::string(1, static_cast<char>(mark)));
    redraw();
    return a_;
  }

 private:
  const ChoiceFields& f_;
  int a_;
  int c_;
};

int edit_check(const ChoiceFields& f, int a, uint16_t k) {
  if (console::is_printable(k)) {
    const FieldRecord& r = f.fields[static_cast<size_t>(a)];
    f.values.set(form::FieldRef{f.table, a}, std::string(1, static_cast<char>(k)));
    console::put_char_at(f.con, r.value_row, r.value_col, static_cast<uint8_t>(k), kCheckMarkColour);
    return a + 1;
  }
  if (!listed(kCheckKeepKeys, k)) console::beep(f.con);
  return a;
}

// 1-based position of a shifted digit, 0 for any other key.
int added_choice(uint16_t k) { return k < 128 ? console::find_in_set(k, kAddMarkKeys) : 0; }

// After "'": a choice number and the mark typed for it.
int typed_mark(const ChoiceFields& f, const Group& g, int a, int c, bool may_add) {
  const uint16_t second = console::get_key(f.con);
  const int add = may_add ? added_choice(second) : 0;
  const int d = console::is_digit(second) ? second - '0' : 0;
  const int choice = add ? add : d;
  if (choice < 1 || choice > c) {
    console::beep(f.con);
    return a;
  }
  g.cursor_on(choice);
  const uint16_t mark = console::get_key(f.con);
  if (!console::is_printable(mark)) {
    console::beep(f.con);
    return a;
  }
  return add ? g.add(choice, static_cast<uint8_t>(mark)) : g.pick(choice, static_cast<uint8_t>(mark));
}

}  // namespace

int choice_group_size(std::span<const FieldRecord> fields, int head) {
  if (head < 0 || head >= static_cast<int>(fields.size())) return 0;
  int c = 1;
  if (!form::is_choice_head(fields[static_cast<size_t>(head)].type())) return c;
  while (head + c < static_cast<int>(fields.size()) &&
         fields[static_cast<size_t>(head + c)].type() == form::kChoiceMore)
    ++c;
  return c;
}

bool is_field_move_key(uint16_t key) { return listed(kFieldMoveKeys, key); }

int edit_choice(const ChoiceFields& f, int a, uint16_t k, int c) {
  if (a < 0 || a >= static_cast<int>(f.fields.size())) return a;
  if (k == ' ' || k == '0') return a;
  const int type = f.fields[static_cast<size_t>(a)].type();
  if (type == form::kCheck) return edit_check(f, a, k);
  if (!form::is_choice_head(type)) return a;
  // A group never reaches past its table.
  c = std::max(1, std::min(c, static_cast<int>(f.fields.size()) - a));
  if (is_field_move_key(k)) return a;

  const Group g(f, a, c);
  const bool may_add = type != form::kPhotoChoice;
  if (k == kTypedMarkKey && may_add) return typed_mark(f, g, a, c, may_add);

  const std::string_view answers = form::answer_set(f.fields[static_cast<size_t>(a)].aux);
  const int p = k < 128 ? console::find_in_set(k, answers) : 0;
  if (p >= 1 && p <= c) return g.pick(p, 'X');

  if (const int m = added_choice(k); m != 0 && may_add) {
    if (m <= c) return g.add(m, 'X');
    console::beep(f.con);
    return a;
  }

  if (type == form::kChoiceOrText) {
    // A text of the head is kept to be edited (the moving keys would have
    // nothing to move in otherwise); a mark is one of the choices.
    if (g.get(1).size() >= 2)
      g.clear_choices();
    else
      g.clear();
    // A key that only ends the text editor would come straight back here and
    // start it again for ever (Ctrl-C, Ctrl-R): the editor waits for a key.
    const bool only_ends = text::edit_key(k) == text::EditKey::ends;
    if (!listed(kNotQueuedKeys, k) && !only_ends) console::unget_key(f.con, k);
    if (f.edit_head_text) f.edit_head_text(a);
    g.redraw();
    return a;
  }

  g.show_numbers();
  console::beep(f.con);
  return a;
}

}  // namespace screens
