// The section editor: its window, the current line under the text editor,
// movement between lines, and the key loop.
#include <algorithm>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "text/addendum_editor.h"
#include "text/editor_keys.h"

namespace text {

namespace {

constexpr int kAlignCol = 70;
constexpr char kBorderLine = static_cast<char>(196);  // the frame's horizontal line

struct Margin {
  uint8_t ch;
  int colour;
};

// The tests run in order of rank: c_flag wins over a hard end, and a hard end over a ruler. The
// mark flag changes just the colour, so a marked c_flag line with a hard end shows '*' in colour
// 2.
Margin margin_of(const AddendumLine& l) {
  const bool marked = l.has(line_flag::mark);
  if (l.has(line_flag::c_flag)) return {static_cast<uint8_t>(l.hard_end() ? '*' : '+'), marked ? 2 : 1};
  if (l.hard_end()) return {'<', marked ? 2 : 1};
  if (l.ruler()) return {kRulerBlank, 1};
  return {179, marked ? 2 : 3};
}

void draw_borders(SectionEditor& e) {
  console::Console& con = e.con();
  // The frame again first: a Ctrl-K prefix or a store message leaves no trace.
  console::draw_box(con, {kWindowTop, 0, kWindowBottom, 79});
  char text[32];
  std::snprintf(text, sizeof text, "Column: %2d", e.col);
  console::put_text(con, kWindowTop, 5, text, kBorderColour);
  console::put_text(con, kWindowTop, 34, kAddendumTitle, kBorderColour);
  std::snprintf(text, sizeof text, "Remaining Lines: %3d", e.pool().free_count());
  console::put_text(con, kWindowTop, 54, text, kBorderColour);
  console::put_text(con, kWindowBottom, 26, kReturnText, kBorderColour);
}

void draw_line(SectionEditor& e, int row, int line) {
  console::Console& con = e.con();
  // The row is blanked first because the new text may be shorter than what stood there. A negative
  // line is a row below the section's end and stays blank, margin included.
  console::put_text(con, row, 1, std::string(78, ' '), kInsideColour);
  if (line < 0) {
    console::put_char_at(con, row, kMarginCol, ' ', kInsideColour);
    return;
  }
  const AddendumLine& l = e.pool().line(line);
  const std::string shown = l.text.substr(0, 78);
  for (size_t i = 0; i < shown.size(); ++i) {
    // A block that is merely begun is not coloured; its state must be shown.
    const bool marked = e.block == BlockState::shown && in_block(e, line, static_cast<int>(i));
    console::put_char_at(con, row, 1 + static_cast<int>(i), static_cast<uint8_t>(shown[i]),
                         marked ? kBlockColour : kLineColour);
  }
  const Margin m = margin_of(l);
  console::put_char_at(con, row, kMarginCol, m.ch, m.colour);
}

// Keeps the current line inside the ten rows.
void scroll_to_cursor(SectionEditor& e) {
  // With ten rows, a cursor on place 12 and top 0 gives top 3, so places 3 to 12 are visible. The
  // last step also covers a line not found, where the place is -1.
  const int at = ordinal_of(e.pool(), e.section, e.line);
  if (at < e.top) e.top = at;
  if (at >= e.top + kTextRows) e.top = at - kTextRows + 1;
  e.top = std::max(e.top, 0);
}

// This relies on e.top being up to date, so scroll_to_cursor must have run. Place 12 with top 3
// gives row 23, the last one above the bottom border.
int current_row(SectionEditor& e) { return kFirstTextRow + ordinal_of(e.pool(), e.section, e.line) - e.top; }

bool at_line_end(SectionEditor& e) { return e.col >= static_cast<int>(e.cur().text.size()); }

// The alignment word in the bottom border; the border line around it.
void show_alignment(console::Console& con, std::string_view word) {
  constexpr int kWidth = 7;  // "Decimal"
  console::put_text(con, kWindowBottom, kAlignCol, std::string(kWidth, kBorderLine), console::colour::frame);
  console::put_text(con, kWindowBottom, kAlignCol, word, kBorderColour);
}

// The current line under the text editor; false when the edit ended on a
// full line (the key loop then has no key to act on).
bool edit_current_line(SectionEditor& e) {
  Editor& ed = e.w.editor;
  console::Console& con = e.con();
  const int row = current_row(e);
  const bool ruler = e.cur().ruler();
  SCREEN_CONVERT(con, ed.area,
                 form::WrapLayout{kEditWidth, static_cast<uint8_t>(row), 1, kEditWidth, kEditWidth, 0, 0, 0, 0});
  INIT_TEXT(con, ed.area, e.cur().text);
  ed.flags.addendum_line = true;
  ed.flags.tab_ruler = ruler;
  if (ed.flags.alignment > 0) show_alignment(con, ed.flags.decimal_tab ? "Decimal" : "Right");
  ed.help_page = kAddendumHelpPage;
  std::string text = edit_text(con, ed, e.col, false);
  ed.flags.addendum_line = false;
  ed.flags.tab_ruler = false;
  if (ed.flags.alignment == 0) show_alignment(con, "");
  e.cur().text = std::move(text);
  e.col = ed.area.cursor;
  return !ed.flags.full;
}

bool refills_first(uint16_t k) {
  switch (k) {
    case ctrl::B:
    case ctrl::C:
    case ctrl::E:
    case ctrl::R:
    case ctrl::X:
    case key::F5:
    case key::F9:
    case key::Up:
    case key::Down:
    case key::PgUp:
    case key::PgDn:
    case key::Home:
    case key::End:
    case key::CtrlHome:
    case key::CtrlEnd:
    case key::CtrlPgUp:
    case key::CtrlPgDn: return true;
    default: return false;
  }
}

// The walk stops at the section's first line: PgUp from place 4 ends on place 0. set_line then
// pulls the column back if the new line is shorter.
void line_up(SectionEditor& e, int lines) {
  int l = e.line;
  for (int i = 0; i < lines && e.pool().prev(l) >= 0; ++i) l = e.pool().prev(l);
  set_line(e, l, e.col);
}

void line_down(SectionEditor& e, int lines) {
  int l = e.line;
  for (int i = 0; i < lines && e.pool().next(l) >= 0; ++i) l = e.pool().next(l);
  // A single step down on the last line goes to the end of its text; a page step there leaves the
  // cursor where it is.
  if (l == e.line && lines == 1)
    e.col = static_cast<int>(e.cur().text.size());
  else
    set_line(e, l, e.col);
}

void paragraph_up(SectionEditor& e) {
  Place first = paragraph_first(e.pool(), e.line);
  // On a paragraph's first line the target is the start of the paragraph before; from a later line
  // it is the start of its own paragraph.
  if (first.line == e.line && e.pool().prev(e.line) >= 0) first = paragraph_first(e.pool(), e.pool().prev(e.line));
  set_line(e, first.line, 0);
}

void paragraph_down(SectionEditor& e) {
  const int next = e.pool().next(paragraph_last(e.pool(), e.line));
  if (next >= 0) set_line(e, next, 0);
}

// Movement keys; false when the key is none of them.
bool move(SectionEditor& e, uint16_t k) {
  AddendumPool& pool = e.pool();
  switch (k) {
    case key::Up:
    case key::F5:
    case ctrl::E: line_up(e, 1); return true;
    case key::Down:
    case key::F9:
    case ctrl::X: line_down(e, 1); return true;
    case key::PgUp:
    case ctrl::R: line_up(e, kTextRows); return true;
    case key::PgDn:
    case ctrl::C: line_down(e, kTextRows); return true;
    case key::CtrlHome: set_line(e, pool.head(e.section), 0); return true;
    case key::CtrlEnd: {
      const int last = pool.last_line(e.section);
      set_line(e, last, static_cast<int>(pool.line(last).text.size()));
      return true;
    }
    case key::CtrlPgUp: paragraph_up(e); return true;
    case key::CtrlPgDn: paragraph_down(e); return true;
    case key::Right:
    case key::F8:
    case ctrl::D:
    case ctrl::F:
    case key::CtrlRight:
      if (!at_line_end(e) && e.block != BlockState::none)
        ++e.col;
      else if (pool.next(e.line) >= 0)
        set_line(e, pool.next(e.line), 0);
      return true;
    case key::Left:
    case key::F7:
    case ctrl::S:
    case ctrl::A:
    case key::CtrlLeft:
      if (e.col > 0 && e.block != BlockState::none)
        --e.col;
      else if (e.col == 0 && pool.prev(e.line) >= 0)
        set_line(e, pool.prev(e.line), 1000);
      return true;
    case key::Home:
      if (e.block == BlockState::none) return false;
      e.col = 0;
      return true;
    case key::End:
      if (e.block == BlockState::none) return false;
      e.col = static_cast<int>(e.cur().text.size());
      return true;
    default: return false;
  }
}

void save_now(SectionEditor& e) {
  // An empty string means the save worked. A writer with no save function gets the failure text.
  const std::string failed = e.w.save ? e.w.save() : std::string("Addendum NOT Saved");
  console::put_text(e.con(), kWindowBottom, 0, std::string(80, ' '), console::colour::background);
  if (!failed.empty()) {
    console::beep(e.con());
    console::put_text(e.con(), kWindowBottom, 50, failed, console::colour::message);
  }
}

void act(SectionEditor& e, uint16_t k, bool at_end) {
  Editor& ed = e.w.editor;
  if (e.block == BlockState::none && refills_first(k)) refill_paragraph(e);
  if (move(e, k)) return;
  switch (k) {
    case key::Enter: return split_line(e);
    case key::Del:
    case ctrl::G:
    case ctrl::T: return delete_forward(e, at_end);
    case ctrl::Y: return delete_line(e);
    case key::Tab: return tab_to_stop(e);
    case key::AltI: return insert_ruler(e);
    case key::AltC: return toggle_paragraph_flag(e, line_flag::c_flag);
    case key::AltM: return toggle_paragraph_flag(e, line_flag::mark);
    case key::F6:
    case key::ShiftF6:
      if (e.cur().ruler() || e.block != BlockState::none) return console::beep(e.con());
      return insert_documents(e, k == key::ShiftF6);
    case key::F2: return save_now(e);
    case key::AltZ: return zap_section(e);
    case key::AltX:
      if (!e.w.extract) return console::beep(e.con());
      if (!e.w.extract(e.section, e.line, e.col)) return;
      // Replaced lines may have held the block's ends.
      e.block = BlockState::none;
      e.begin = e.end = {};
      set_line(e, e.line, e.col);
      return;
    case ctrl::K: return block_command(e);
    case ctrl::B:
    case ctrl::N: return;
    case key::F3: e.done = true; return;
    case key::Esc:
      if (e.block != BlockState::none) {
        e.block = BlockState::none;
        return;
      }
      e.done = true;
      return;
    default: ed.flags.alignment = 0; return console::beep(e.con());
  }
}

}  // namespace

// Walks the chain from the head, so the cost grows with the section. insert_text also uses the -1
// to learn whether a line survived a refill.
int ordinal_of(const AddendumPool& pool, int section, int line) {
  int n = 0;
  for (int i = pool.head(section); i >= 0; i = pool.next(i), ++n)
    if (i == line) return n;
  return -1;
}

int line_at(const AddendumPool& pool, int section, int ordinal) {
  int i = pool.head(section);
  for (int n = 0; i >= 0 && n < ordinal; ++n) i = pool.next(i);
  return i;
}

std::string ruler_for(const AddendumPool& pool, int line) {
  // The search starts one line above, so a ruler line is itself edited under the ruler before it.
  // Shorter rulers are padded to the edit width, and with none above the result is a blank ruler.
  for (int i = line >= 0 ? pool.prev(line) : -1; i >= 0; i = pool.prev(i))
    if (pool.line(i).ruler()) {
      std::string r = pool.line(i).text.substr(0, kEditWidth);
      r.resize(kEditWidth, static_cast<char>(kRulerBlank));
      return r;
    }
  return std::string(kEditWidth, static_cast<char>(kRulerBlank));
}

// Keeps the cursor rule for the whole editor: the column lies from 0 to the text's length, the
// position after the last character included. The section must have a head, since a negative line
// falls back on it.
void set_line(SectionEditor& e, int line, int col) {
  if (line < 0) line = e.pool().head(e.section);
  e.line = line;
  e.col = std::clamp(col, 0, static_cast<int>(e.pool().line(line).text.size()));
}

void refill_paragraph(SectionEditor& e) {
  BlockEnds ends = block_ends(e);
  // The block's ends go to reflow by pointer so that it can adjust them as text changes lines, and
  // are then stored back. The cursor is set last because r.line may be another line than before,
  // with a shorter text.
  const ReflowResult r = reflow(e.pool(), e.section, e.line, -1, &ends);
  keep_block_ends(e, ends);
  if (r.short_of_lines) no_free_lines(e.con());
  set_line(e, r.line, e.col);
}

void draw_window(SectionEditor& e) {
  console::Console& con = e.con();
  // Scrolling comes first: the rows drawn and the cursor's row both depend on e.top.
  scroll_to_cursor(e);
  draw_borders(e);
  console::put_text(con, kRulerRow, 1, ruler_for(e.pool(), e.line), kBorderColour);
  int l = line_at(e.pool(), e.section, e.top);
  for (int row = 0; row < kTextRows; ++row) {
    draw_line(e, kFirstTextRow + row, l);
    // Once the chain has ended, l stays negative and the remaining rows are drawn blank.
    if (l >= 0) l = e.pool().next(l);
  }
  // Column 77 lands on screen column 78, the last one inside the frame, so the cursor never stands
  // on the margin.
  console::set_cursor(con, current_row(e), 1 + std::min(e.col, 77));
}

void edit_section(AddendumWriter& w, int section, int line, int col) {
  console::Console& con = w.con;
  const console::Rect all{kWindowTop, 0, kWindowBottom, 79};
  // The screen beneath is saved before anything is drawn, and restored with the same rectangle at
  // the end.
  console::save_window(con, all);
  console::clear_window(con, kInsideColour, kWindowTop, 0, kWindowBottom, 79);
  console::draw_box(con, all);
  SectionEditor e(w, section);
  // An empty section gets one line before set_line, which reads the line's text to limit the
  // column.
  if (w.addendum.pool.head(section) < 0) w.addendum.pool.insert_after(section, -1);
  set_line(e, line >= 0 ? line : w.addendum.pool.head(section), col);
  w.editor.flags.alignment = 0;
  while (!e.done) {
    draw_window(e);
    // In block mode the key goes straight to act() and the text editor is skipped, so typed
    // characters cannot change the text.
    if (e.block != BlockState::none) {
      act(e, console::get_key(con), false);
      continue;
    }
    if (!edit_current_line(e)) {
      // The edit ended because the line was full, not on a key. Reading a key here would wait for
      // one more, so the overflow is handled and the loop goes round again.
      after_full_line(e);
      continue;
    }
    act(e, console::get_key(con), w.editor.flags.at_end);
  }
  w.editor.flags.alignment = 0;
  console::restore_window(con, all);
}

}  // namespace text
