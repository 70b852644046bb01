/*
 * Runs the interactive editing of one text area, from the first key to the one that leaves the
 * field. edit_text prepares the area and hands it to a Session, whose loop offers a key to the
 * store protocol while that runs and otherwise to the key table. Edits change the shared text and
 * cursor, then ask for a redraw, which may be put off while keys wait. A key that ends the edit is
 * pushed back, so the caller learns what happened by reading the next key and the editor's flags
 * and exchange value.
 */
#include "text/text_editor.h"

#include <algorithm>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "platform/key_codes.h"
#include "report/help_viewer.h"
#include "text/editor_keys.h"
#include "text/store_session.h"

namespace text {

namespace {

using console::Console;

// Comparing directly lets codes above 127, which are negative where char is signed, count as not
// white without any conversion.
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A signed size keeps sums such as size() - 1 meaningful on an empty text: the result is -1, not a
// huge number.
int size_of(const std::string& s) { return static_cast<int>(s.size()); }

// Row and column of an index for cursor movement; indices beyond the area
// count as one row past every other.
struct Grid {
  // Holds one cell more than the text has characters, so row(i + 1) is valid for any i below the
  // size.
  std::vector<CellPos> cells;
  // Sharing row 1000 lets row_up and row_down treat the hidden tail as a single row, with the
  // index itself serving as the column.
  int row(int i) const { return cells[i].visible() ? cells[i].row : 1000; }
  int col(int i) const { return cells[i].visible() ? cells[i].col : i; }
};

// One run of the editor over an area that the caller owns. It keeps references, so changes that
// hooks make to the text or flags are seen at once, and the console and Editor must outlive it.
class Session {
 public:
  Session(Console& con, Editor& ed, bool one_line) : con_(con), ed_(ed), a_(ed.area), one_line_(one_line) {}

  void run() {
    while (!done_) {
      // Catches up a postponed draw once no key waits, before get_key blocks; without it the
      // screen would stay stale until the next edit.
      if (pending_ >= 0 && !key_waiting()) flush();
      place_cursor(con_, a_);
      if (ed_.flags.addendum_line) show_column();
      const uint16_t key = console::get_key(con_);
      if (ed_.protocol.running()) {
        // False means the protocol used up the key. The loop condition is then tested again,
        // because a recall or store may have ended the session.
        if (!protocol(key)) continue;
      }
      dispatch(key);
    }
    flush();
  }

 private:
  bool key_waiting() const { return con_.top >= 0 || con_.backend.key_ready(); }
  int size() const { return size_of(a_.text); }
  bool addendum() const { return ed_.flags.addendum_line; }

  void redraw(int from) {
    // A new edit must not lose an older postponed one: with index 12 pending and an edit at 20,
    // the draw starts at 12.
    from = std::max(0, pending_ >= 0 ? std::min(pending_, from) : from);
    pending_ = redraw_text(con_, a_, from, false) ? from : -1;
  }
  void flush() {
    if (pending_ < 0) return;
    redraw_text(con_, a_, pending_, true);
    pending_ = -1;
  }

  // Ends the edit and leaves the key for the caller's next get_key. The flush comes before the key
  // is pushed back, and it draws in full, so waiting input cannot leave the area half updated.
  void end_with(uint16_t key) {
    abandon_protocol(ed_.protocol, a_);
    flush();
    place_cursor(con_, a_);
    console::unget_key(con_, key);
    done_ = true;
  }
  // Ends an addendum line that has reached its total. No key is pushed back here, so the caller
  // has to look at flags.full before it expects an ending key.
  void end_full() {
    ed_.flags.full = true;
    flush();
    done_ = true;
  }

  void show_column() {
    char text[16];
    std::snprintf(text, sizeof text, "Column: %2d", a_.cursor);
    console::put_text(con_, kColumnRow, kColumnCol, text, kColumnColour);
  }

  // --- The store protocol. Returns true when the key is then handled as an
  // ordinary key.
  bool protocol(uint16_t key) {
    // Marks may stand anywhere in the text, so the outcomes that can change them redraw from 0
    // instead of from the cursor.
    const Step s = protocol_key(ed_.protocol, a_, key);
    if (s.refused) console::beep(con_);
    if (s.started && ed_.hooks.store.store_status) ed_.hooks.store.store_status(ed_.protocol.kind);
    switch (s.outcome) {
      case Outcome::idle: return true;
      case Outcome::taken: redraw(0); return false;
      case Outcome::move: move(key); return false;
      case Outcome::recall:
        redraw(0);
        recall();
        return false;
      case Outcome::store:
        redraw(0);
        store();
        return false;
      // pass_key decides whether the cancelling key is also carried out by dispatch in the same
      // pass of the loop.
      case Outcome::cancel: redraw(0); return s.pass_key;
    }
    return false;
  }

  void recall() {
    NumberEntry& entry = ed_.protocol.entry;
    const StoreKind kind = ed_.protocol.kind;
    // With no number typed, the choice comes from the browse window; a result of 0 or less means
    // nothing was chosen.
    if (entry.text.empty()) {
      if (!ed_.hooks.store.browse_docs) {
        console::beep(con_);
        return;
      }
      const int chosen = ed_.hooks.store.browse_docs(kind);
      if (chosen > 0) {
        // The numbers typed in the window stay: each of them is recalled.
        if (entry.first() != chosen) {
          entry.clear();
          entry.text = std::to_string(chosen);
        }
        entry.selected = chosen;
      } else {
        entry.clear();
        entry.selected = kSelectedLeft;
      }
    }
    // Documents are not inserted here. The edit ends with F6, whichever key finished the entry,
    // and exchange tells the caller to recall rather than store. This also happens when the window
    // was left without a choice; a scrap recall just returns then.
    if (kind == StoreKind::documents) {
      ed_.exchange = Exchange::recall;
      end_with(key::F6);
      return;
    }
    if (entry.selected <= 0) return;
    insert_scrap(entry.selected);
  }

  // The scrap goes in at the cursor only when the text stays within the edit buffer.
  void insert_scrap(int n) {
    const auto& read = ed_.hooks.store.read_scrap;
    std::optional<std::string> scrap = read ? read(n) : std::nullopt;
    // A scrap that does not fit is refused whole, not cut: with 990 characters in the text, one of
    // 8 still goes in and one of 9 beeps.
    if (!scrap || size() + size_of(*scrap) > kMaxText) {
      console::beep(con_);
      return;
    }
    const int at = std::clamp(a_.cursor, 0, size());
    a_.text.insert(static_cast<size_t>(at), *scrap);
    a_.cursor = at + size_of(*scrap);
    redraw(at);
  }

  void store() {
    if (ed_.protocol.kind == StoreKind::documents) {
      ed_.exchange = Exchange::store;
      end_with(key::F6);
      return;
    }
    // A block needs both ends; one marked end leaves it undefined.
    const BlockMarks m = a_.marks;
    // The marks are copied and then cleared before anything can fail, so a refused block loses its
    // colour as well.
    a_.marks = {};
    redraw(0);
    // The ends may be marked in either order, and a mark may stand just past the last character.
    // In "hello", marks 5 and 2 give from 2 and to 4, so "llo" is saved; both marks at 5 give from
    // 5 and to 4, which is refused below.
    int from = std::min(m.start, m.end);
    int to = std::min(std::max(m.start, m.end), size() - 1);
    const auto& save = ed_.hooks.store.save_scrap;
    if (m.start < 0 || m.end < 0 || from > to || !save) {
      console::beep(con_);
      return;
    }
    // The hook answers with an index from 0, or a negative number on failure; the number shown to
    // the user counts from 1.
    const int index = save(std::string_view(a_.text).substr(from, to - from + 1), ed_.protocol.entry.selected);
    if (index < 0) {
      console::beep(con_);
      return;
    }
    show_saved(con_, StoreKind::scraps, index + 1);
  }

  // --- Cursor movement.
  void move(uint16_t key) {
    // While the protocol runs, a move at either end of the text stays where it is; the same key in
    // dispatch can end the edit.
    switch (edit_key(key)) {
      case EditKey::left:
        if (a_.cursor > 0) --a_.cursor;
        break;
      case EditKey::right:
        if (a_.cursor < size()) ++a_.cursor;
        break;
      case EditKey::up: row_up(); break;
      case EditKey::down: row_down(); break;
      case EditKey::word_left: word_left(); break;
      case EditKey::word_right: word_right(); break;
      default: break;
    }
  }

  // Steps to the first index of the next row, then right until the old column is reached or that
  // row ends. From the last row the cursor goes to the end of the text.
  void row_down() {
    const Grid g{place_text(a_)};
    const int n = size();
    const int r = g.row(a_.cursor), target = g.col(a_.cursor);
    int i = a_.cursor;
    while (i < n && g.row(i) == r) ++i;
    while (i < n && g.col(i) < target && g.row(i + 1) == g.row(i)) ++i;
    a_.cursor = i;
  }

  // Steps back to the last index of the row above, then left to the old column. With unbroken rows
  // of 10 from one column, index 13 goes to 9 and then back to 3. From the first row it goes to 0.
  void row_up() {
    const Grid g{place_text(a_)};
    const int r = g.row(a_.cursor), target = g.col(a_.cursor);
    int i = a_.cursor;
    while (i > 0 && g.row(i) == r) --i;
    while (i > 0 && g.col(i) > target && g.row(i - 1) == g.row(i)) --i;
    a_.cursor = i;
  }

  // Skips blanks first and then the word, to land on a word's start: in "ab cd" index 5 goes to 3,
  // and 3 goes to 0.
  void word_left() {
    int i = a_.cursor;
    while (i > 0 && is_white(a_.text[i - 1])) --i;
    while (i > 0 && !is_white(a_.text[i - 1])) --i;
    a_.cursor = i;
  }

  void word_right() {
    int i = a_.cursor;
    while (i < size() && !is_white(a_.text[i])) ++i;
    while (i < size() && is_white(a_.text[i])) ++i;
    a_.cursor = i;
  }

  // --- Typing.
  void type(char c) {
    if (ed_.flags.tab_ruler) {
      type_ruler(c);
      return;
    }
    if (a_.cursor > kLastTypingIndex) {
      console::beep(con_);
      return;
    }
    if (ed_.flags.alignment > 0 && type_aligned(c)) return;
    // Room is short when the cursor's cell lies beyond the area or the text would outgrow its
    // total. The addendum hook is then offered the character; if it declines, the character is
    // typed here as usual.
    if (!one_line_ && !addendum() && con_.settings.overflow_to_addendum() != 0 && ed_.hooks.addendum &&
        (!place_text(a_)[a_.cursor].visible() || grows_past_total())) {
      if (ed_.hooks.addendum(a_, static_cast<uint8_t>(c))) {
        after_hook();
        return;
      }
    }
    const int at = a_.cursor;
    if (con_.settings.insert_mode() != 0) {
      // A full text gives up its last character to make room, so inserting keeps it at 998. The
      // cursor is at most 997 here, so it is still a valid place after the cut.
      if (size() > kLastTypingIndex) a_.text.pop_back();
      a_.text.insert(a_.text.begin() + at, c);
    } else if (at < size()) {
      a_.text[at] = c;
    } else {
      a_.text.push_back(c);
    }
    a_.cursor = at + 1;
    redraw(at);
    if (addendum() && size() >= a_.total) end_full();
  }

  // Word wrap can show room beyond the characters the caller keeps.
  bool grows_past_total() const {
    // Overtyping inside the text leaves its length alone, so it cannot pass the total.
    const bool grows = con_.settings.insert_mode() != 0 || a_.cursor >= size();
    return grows && size() + 1 > a_.total;
  }

  void type_ruler(char c) {
    // The cursor has to stay below the total, taken as at least 1, so a ruler accepts a first stop
    // even when the total is 0.
    if (console::find_in_set(static_cast<uint8_t>(c), kRulerLetters) == 0 || a_.cursor >= std::max(a_.total, 1)) {
      console::beep(con_);
      return;
    }
    const char stop = static_cast<char>(console::to_upper(static_cast<uint8_t>(c)));
    if (a_.cursor < size()) {
      a_.text[a_.cursor] = stop;
    } else {
      a_.text.push_back(stop);
    }
    redraw(a_.cursor++);
  }

  // At a right or decimal stop the typed text grows to the left: the blank as
  // many places back as the count gives way. False when alignment ends here
  // and the character is typed in the normal way.
  bool type_aligned(char c) {
    // The count is how far the blank to be used lies behind the cursor. With five blanks, cursor 5
    // and count 1, typing 1 removes index 4 and gives "    1"; the count becomes 2, and typing 2
    // removes index 3 and gives "   12". Length and cursor do not change.
    const int pos = a_.cursor - ed_.flags.alignment;
    if ((ed_.flags.decimal_tab && c == '.') || pos < 0 || pos >= size() || a_.text[pos] != ' ') {
      ed_.flags.alignment = 0;
      return false;
    }
    a_.text.erase(a_.text.begin() + pos);
    a_.text.insert(a_.text.begin() + (a_.cursor - 1), c);
    ++ed_.flags.alignment;
    redraw(pos);
    return true;
  }

  // The hook may have rewritten the text, so the cursor is brought back into range and the whole
  // area is drawn, which also covers any postponed draw.
  void after_hook() {
    a_.cursor = std::clamp(a_.cursor, 0, size());
    pending_ = -1;
    redraw_text(con_, a_, 0, true);
  }

  // --- Deleting.
  void erase(int from, int count) {
    a_.text.erase(static_cast<size_t>(from), static_cast<size_t>(count));
    redraw(from);
  }

  void backspace() {
    if (a_.cursor <= 0) {
      console::beep(con_);
      return;
    }
    --a_.cursor;
    if (ed_.flags.tab_ruler) {
      // A ruler position is blanked instead of removed, because removal would shift the stops to
      // its right into other columns.
      a_.text[a_.cursor] = static_cast<char>(kRulerBlank);
      redraw(a_.cursor);
    } else {
      erase(a_.cursor, 1);
    }
  }

  void del(uint16_t key) {
    // Taken before the deletion, which can itself bring the end to the cursor: deleting the last
    // character of "abc" at index 2 leaves the flag false.
    ed_.flags.at_end = a_.cursor >= size();
    if (a_.cursor < size()) {
      if (ed_.flags.tab_ruler) {
        a_.text[a_.cursor] = static_cast<char>(kRulerBlank);
        redraw(a_.cursor);
      } else {
        erase(a_.cursor, 1);
      }
    } else if (!addendum()) {
      console::beep(con_);
    }
    if (addendum()) end_with(key);
  }

  void del_word(uint16_t key) {
    // As in del, the flag describes the cursor before anything is removed. The blanks after the
    // word go with it: "ab cd" at index 0 becomes "cd".
    ed_.flags.at_end = a_.cursor >= size();
    int j = a_.cursor;
    while (j < size() && !is_white(a_.text[j])) ++j;
    while (j < size() && is_white(a_.text[j])) ++j;
    if (j > a_.cursor) {
      erase(a_.cursor, j - a_.cursor);
    } else if (!addendum()) {
      console::beep(con_);
    }
    if (addendum()) end_with(key);
  }

  // --- The key table.
  void dispatch(uint16_t key) {
    if (is_typed_char(key)) {
      type(static_cast<char>(key));
      return;
    }
    const EditKey action = edit_key(key);
    // The alignment count is measured from the cursor, so a key that moves the cursor makes it
    // meaningless. Typed characters have already returned above and keep it.
    switch (action) {
      case EditKey::left:
      case EditKey::right:
      case EditKey::up:
      case EditKey::down:
      case EditKey::word_left:
      case EditKey::word_right:
      case EditKey::home:
      case EditKey::end:
      case EditKey::backspace: ed_.flags.alignment = 0; break;
      default: break;
    }
    switch (action) {
      case EditKey::left:
        // At the edge of the text the key goes back to the caller instead of being dropped; the
        // other directions below work the same way.
        if (a_.cursor <= 0) return end_with(key);
        --a_.cursor;
        return;
      case EditKey::right:
        if (a_.cursor >= size() || a_.cursor >= kMaxText) return end_with(key);
        ++a_.cursor;
        return;
      case EditKey::up:
        if (a_.cursor <= 0 || addendum()) return end_with(key);
        return row_up();
      case EditKey::down:
        if (a_.cursor >= size() || addendum()) return end_with(key);
        return row_down();
      case EditKey::word_left:
        if (addendum() && a_.cursor <= 0) return end_with(key);
        return word_left();
      case EditKey::word_right:
        if (addendum() && a_.cursor >= size()) return end_with(key);
        return word_right();
      case EditKey::home: a_.cursor = 0; return;
      case EditKey::end: a_.cursor = size(); return;
      case EditKey::backspace: return backspace();
      case EditKey::del: return del(key);
      case EditKey::del_word: return del_word(key);
      case EditKey::clear:
        a_.text.clear();
        a_.cursor = 0;
        redraw(0);
        if (addendum()) end_with(key);
        return;
      case EditKey::toggle_insert: {
        // A reference into the console settings, so the mode outlasts this edit and applies to the
        // next field too.
        uint8_t& mode = con_.settings.insert_mode();
        mode = mode != 0 ? 0 : 1;
        show_insert_mode(con_);
        return;
      }
      case EditKey::date: {
        const int at = a_.cursor;
        a_.cursor = insert_date(con_, a_.text, a_.cursor, ed_.today());
        redraw(at);
        // The date can fill the line just as a typed character can, so the same full test follows
        // it.
        if (addendum() && size() >= a_.total) end_full();
        return;
      }
      case EditKey::addendum:
        if (one_line_ || addendum() || !ed_.hooks.addendum || !ed_.hooks.addendum(a_, key)) {
          console::beep(con_);
          return;
        }
        return after_hook();
      case EditKey::help:
        if (!ed_.hooks.help) {
          console::beep(con_);
          return;
        }
        ed_.hooks.help(addendum() ? kAddendumHelpPage : ed_.help_page);
        return;
      case EditKey::store:
        if (one_line_ || (addendum() && key == key::AltF6)) {
          console::beep(con_);
          return;
        }
        if (addendum()) return end_with(key);
        // Only starts the protocol; the result is not needed, since the loop routes the following
        // keys there while it is running.
        protocol(key);
        return;
      case EditKey::enter:
        // A text of one blank with the cursor behind it counts as empty, so Enter hands back an
        // empty string.
        if (a_.text == " " && a_.cursor == 1) {
          a_.text.clear();
          a_.cursor = 0;
          redraw(0);
        }
        return end_with(key);
      case EditKey::ends: return end_with(key);
      case EditKey::ends_unless_one_line:
        if (one_line_) return console::beep(con_);
        return end_with(key);
      case EditKey::calculator:
        if (one_line_ || addendum()) return console::beep(con_);
        return end_with(key);
      case EditKey::addendum_or_two_beeps:
        if (addendum()) return end_with(key);
        console::beep(con_);
        console::beep(con_);
        return;
      case EditKey::addendum_or_beep:
        if (addendum()) return end_with(key);
        return console::beep(con_);
      case EditKey::beep: return console::beep(con_);
    }
  }

  Console& con_;
  Editor& ed_;
  TextArea& a_;
  bool one_line_;
  int pending_ = -1;  // lowest index whose redraw waits for a quiet keyboard
  bool done_ = false;
};

}  // namespace

// Expects an area whose line table is built and whose text is already drawn, since nothing is
// drawn here before the first change. The results of an earlier run are reset, so the exchange,
// full and at_end values describe this run alone.
std::string edit_text(Console& con, Editor& ed, int start, bool one_line) {
  TextArea& a = ed.area;
  if (size_of(a.text) > kMaxText) a.text.resize(kMaxText);
  a.cursor = std::clamp(start, 0, size_of(a.text));
  ed.exchange = Exchange::none;
  ed.flags.full = false;
  ed.flags.at_end = false;
  if (!one_line) show_insert_mode(con);
  Session(con, ed, one_line).run();
  return a.text;
}

int insert_date(Console& con, std::string& text, int cursor, const platform::Date& date) {
  // Near the end of the buffer the date is refused and the cursor returned unchanged. This check
  // also ensures that the cut below cannot fall before the cursor.
  if (cursor < 0 || cursor > size_of(text) || cursor + kDateLength > kLastTypingIndex) {
    console::beep(con);
    return cursor;
  }
  char year[8];
  // The double remainder brings any year, negative ones included, into 0..9999, so there are four
  // digits and year + 2 is the last two: 7 March 2005 gives " 3/ 7/05".
  std::snprintf(year, sizeof year, "%04d", ((date.year % 10000) + 10000) % 10000);
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%2d/%2d/%2s", std::clamp(date.month, 0, 99), std::clamp(date.day, 0, 99),
                year + 2);
  // The date is inserted whatever the insert mode; in a nearly full text the characters at the end
  // are lost to make room.
  if (size_of(text) + kDateLength > kLastTypingIndex) text.resize(kLastTypingIndex - kDateLength);
  text.insert(static_cast<size_t>(cursor), stamp);
  return cursor + kDateLength;
}

std::optional<std::string> edit_line(Console& con, int row, int col, int width, std::string_view initial) {
  Editor ed;
  const auto w = static_cast<uint16_t>(width);
  // Equal widths and no continuation make a single row, which SCREEN_CONVERT puts in the second
  // part of its one entry.
  SCREEN_CONVERT(con, ed.area,
                 form::WrapLayout{w, static_cast<uint8_t>(row), static_cast<uint8_t>(col), w, w, 0, 0, 0, 0});
  INIT_TEXT(con, ed.area, initial.substr(0, w));
  for (;;) {
    std::string typed = edit_text(con, ed, ed.area.cursor, true);
    // Reads the key that end_with pushed back. Keys other than Enter and Esc beep and editing
    // resumes with the text and cursor kept.
    const uint16_t key = console::get_key(con);
    if (key == key::Enter) return typed;
    if (key == key::Esc) return std::nullopt;
    console::beep(con);
  }
}

void install_help(Editor& ed, Console& con, const platform::DosFs& fs) {
  // The hook keeps references to the console and file system, so both must live as long as the
  // Editor can call it.
  ed.hooks.help = [&con, &fs](int page) { report::show_help(con, fs, report::kHelpFile, page); };
}

void show_insert_mode(Console& con) {
  const bool insert = con.settings.insert_mode() != 0;
  console::put_text(con, kModeRow, kModeCol, insert ? kInsertText : kOvertypeText, kModeColour);
}

}  // namespace text
