// Ctrl-K: marking a block of the section and what is done with it.
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "platform/safe_writer.h"
#include "text/addendum_editor.h"
#include "text/block_file.h"
#include "text/doc_browse.h"
#include "text/doc_print.h"

namespace text {

namespace {

constexpr int kPrefixRow = 12, kPrefixCol = 2, kPrefixColour = 9;

// Line numbers are pool indexes and say nothing about reading order, so the lines are compared by
// their ordinal in the section. The comparison is strict: for two equal places it is false both
// ways.
bool before(const AddendumPool& pool, int section, const Place& a, const Place& b) {
  const int oa = ordinal_of(pool, section, a.line), ob = ordinal_of(pool, section, b.line);
  return oa < ob || (oa == ob && a.col < b.col);
}

// The block's text, line by line.
std::vector<BlockLine> block_lines(SectionEditor& e, const Place& from, const Place& to) {
  std::vector<BlockLine> out;
  AddendumPool& pool = e.pool();
  for (int i = from.line; i >= 0; i = pool.next(i)) {
    const std::string& t = pool.line(i).text;
    // Columns are limited to the text length because a mark may stand beyond the end of its line.
    // For "HELLO WORLD" marked from 6 to 9 on one line the piece is "WOR" without a paragraph end;
    // marked to 11 it is "WORLD" and keeps the line's own.
    const size_t a = i == from.line ? std::min<size_t>(static_cast<size_t>(from.col), t.size()) : 0;
    const size_t b = i == to.line ? std::min<size_t>(static_cast<size_t>(to.col), t.size()) : t.size();
    // The last line ends a paragraph only when the block takes it to its end.
    const bool ends = pool.line(i).hard_end() && (i != to.line || b >= t.size());
    out.push_back({b > a ? t.substr(a, b - a) : std::string(), ends});
    if (i == to.line) break;
  }
  return out;
}

std::string block_pattern(SectionEditor& e) {
  std::string ext(e.con().settings.report_ext().substr(0, 3));
  if (ext.empty()) ext = "D";
  // The last letter of the extension becomes D, so "RPT" gives the pattern "*.RPD" and a single
  // letter gives "*.D". Without a doc_file service, or without a result from it, the pattern is
  // empty.
  ext.back() = 'D';
  const auto p = e.w.stores.services.doc_file ? e.w.stores.services.doc_file("*." + ext) : std::nullopt;
  return p ? *p : std::string();
}

// Lines put in at the cursor: in the middle of a line it is split there and
// the lines linked in between; at its start they go before it, at its end
// after it. False when the pool ran out (what fitted stays). `rest` is the
// line that took the text after the cursor, -1 when none was split off.
bool link_in(SectionEditor& e, const std::vector<BlockLine>& lines, int* rest_out = nullptr) {
  AddendumPool& pool = e.pool();
  if (rest_out) *rest_out = -1;
  if (lines.empty()) return true;
  std::string& t = e.cur().text;
  const size_t at = std::min<size_t>(static_cast<size_t>(e.col), t.size());
  int after = e.line;
  if (at == 0) {
    // At the start of a line the new lines go behind its predecessor. On the section's first line
    // that is negative, and insertion then begins at the head.
    after = pool.prev(e.line);
  } else if (at < t.size()) {
    // The line for the tail is obtained before the text is cut, so a full pool leaves the cursor's
    // line whole.
    const int rest = pool.insert_after(e.section, e.line);
    if (rest < 0) {
      no_free_lines(e.con());
      return false;
    }
    pool.line(rest).text = t.substr(at);
    // The tail inherits the flags because the paragraph's end moves along with it. The front part
    // loses its hard end just below.
    pool.line(rest).flags = e.cur().flags;
    t.resize(at);
    e.cur().flags &= static_cast<uint8_t>(~line_flag::hard_end);
    if (rest_out) *rest_out = rest;
  }
  // This is the line that will follow everything inserted. It has to be noted before the loop,
  // which uses it to recognise where the new lines end.
  const int stop = after < 0 ? pool.head(e.section) : pool.next(after);
  int last = after, first = -1;
  bool complete = true;
  for (const BlockLine& b : lines) {
    const int l = pool.insert_after(e.section, last);
    if (l < 0) {
      no_free_lines(e.con());
      complete = false;
      break;
    }
    pool.line(l).text = b.text;
    pool.line(l).flags = b.hard_end ? line_flag::hard_end : 0;
    if (first < 0) first = l;
    last = l;
    // Reflowing an overlong line may spread it over several. The cursor target and the insertion
    // point are therefore taken anew, and last is moved on to the line before stop so that the
    // next text goes behind all the pieces.
    if (pool.line(l).text.size() > static_cast<size_t>(kLineWidth)) {
      const ReflowResult r = reflow(pool, e.section, l, 1);
      if (r.short_of_lines) no_free_lines(e.con());
      if (first == l) first = r.line;
      last = r.line;
      while (pool.next(last) >= 0 && pool.next(last) != stop) last = pool.next(last);
    }
  }
  // Text put in before the line leaves the cursor on its first new line; in the other cases the
  // cursor stays where it was.
  if (at == 0 && first >= 0) set_line(e, first, 0);
  return complete;
}

// Deletes the text between the ends: partial lines shortened and joined,
// whole lines between freed.
void delete_range(SectionEditor& e, const Place& from, const Place& to) {
  AddendumPool& pool = e.pool();
  AddendumLine& first = pool.line(from.line);
  const std::string tail =
      pool.line(to.line).text.substr(std::min<size_t>(static_cast<size_t>(to.col), pool.line(to.line).text.size()));
  const uint8_t end_flags = pool.line(to.line).flags & line_flag::hard_end;
  if (from.line != to.line) {
    for (int i = pool.next(from.line); i >= 0;) {
      const int n = pool.next(i);
      const bool last = i == to.line;
      pool.remove(e.section, i);
      if (last) break;
      i = n;
    }
    first.flags = static_cast<uint8_t>((first.flags & ~line_flag::hard_end) | end_flags);
  }
  first.text.resize(std::min<size_t>(static_cast<size_t>(from.col), first.text.size()));
  first.text += tail;
  if (pool.head(e.section) < 0) pool.insert_after(e.section, -1);
  set_line(e, from.line, from.col);
}

void information(SectionEditor& e) {
  console::Console& con = e.con();
  const console::Rect r{9, 13, 15, 67};
  // The area is saved before it is cleared and restored after the key, so the window leaves no
  // trace on the screen.
  console::save_window(con, r);
  console::clear_window(con, kPrefixColour, 9, 13, 15, 67);
  console::draw_box(con, r);
  char text[80];
  std::snprintf(text, sizeof text, "Current Section Uses %d Buffer Lines.", e.pool().line_count(e.section));
  console::put_text(con, 10, 15, text, 7);
  std::snprintf(text, sizeof text, "This Section will be Printed on %s.", "Separate Sheet");
  console::put_text(con, 13, 15, text, 7);
  std::snprintf(text, sizeof text, "Current Section Contains %d Print Lines.", print_line_count(e.pool(), e.section));
  console::put_text(con, 14, 15, text, 7);
  console::get_key(con);
  console::restore_window(con, r);
}

void print_failed(console::Console& con) {
  const console::Rect r{8, 21, 13, 57};
  console::save_window(con, r);
  console::clear_window(con, kPrefixColour, 8, 21, 13, 57);
  console::draw_box(con, r);
  console::put_text(con, 10, 23, kCannotSpawn, kPrefixColour);
  console::put_text(con, 11, 27, kPressToContinue, kPrefixColour);
  console::get_key(con);
  console::restore_window(con, r);
}

void copy_block(SectionEditor& e, bool move) {
  Place from, to;
  // Only a block on show can be copied. A cursor strictly inside it is refused, while one standing
  // on either end is allowed.
  if (e.block != BlockState::shown || !block_range(e, from, to) || in_block(e, e.line, e.col))
    return console::beep(e.con());
  const Place cursor{e.line, e.col};
  // When the cursor's line is split, rest tells where its tail went. With a split at column 5, a
  // block end at column 12 of that line becomes column 7 of rest.
  int rest = -1;
  // The block is taken out as separate strings before link_in changes the pool, so the insertion
  // cannot alter what is being copied.
  const bool complete = link_in(e, block_lines(e, from, to), &rest);
  e.block = BlockState::none;
  // After a plain copy or an incomplete one the old text and the marks stay; the block is only
  // hidden.
  if (!move || !complete) return;
  // The old text goes only after a complete copy. A split at the cursor
  // carries the block's ends that stood after it into the split-off line.
  for (Place* p : {&from, &to})
    if (rest >= 0 && p->line == cursor.line && p->col >= cursor.col) *p = {rest, p->col - cursor.col};
  // The cursor is noted here because delete_range moves it to the start of the block. For a block
  // from column 4 to 10 on one line, a cursor at 15 ends up at 4 + 15 - 10 = 9.
  const int here = e.line, here_col = e.col;
  delete_range(e, from, to);
  // A cursor behind the block on its last line moves left with that text.
  if (here == to.line)
    set_line(e, from.line, from.col + here_col - to.col);
  else
    set_line(e, here, here_col);
  e.begin = e.end = {};
}

}  // namespace

bool block_range(SectionEditor& e, Place& from, Place& to) {
  if (e.begin.line < 0 || e.end.line < 0) return false;
  // A mark can outlive its line. A negative ordinal means that the line is not in this section,
  // and the block then counts as unset.
  if (ordinal_of(e.pool(), e.section, e.begin.line) < 0 || ordinal_of(e.pool(), e.section, e.end.line) < 0)
    return false;
  from = e.begin;
  to = e.end;
  // The end may have been marked above the beginning, so the two are put in reading order and
  // callers can rely on from not lying after to.
  if (before(e.pool(), e.section, to, from)) std::swap(from, to);
  return true;
}

bool in_block(SectionEditor& e, int line, int col) {
  Place from, to;
  if (!block_range(e, from, to)) return false;
  const Place p{line, col};
  return before(e.pool(), e.section, from, p) && before(e.pool(), e.section, p, to);
}

BlockEnds block_ends(const SectionEditor& e) { return {e.begin.line, e.end.line}; }

// Meant to be called with the ends noted earlier by block_ends. If neither was set then and one is
// now, the marks are dropped; marks that already existed are left alone.
void keep_block_ends(SectionEditor& e, const BlockEnds& ends) {
  if (ends.begin_line < 0 && ends.end_line < 0 && (e.begin.line >= 0 || e.end.line >= 0)) {
    e.begin = e.end = {};
    e.block = BlockState::none;
  }
}

void block_command(SectionEditor& e) {
  console::Console& con = e.con();
  console::put_text(con, kPrefixRow, kPrefixCol, "^K ", kPrefixColour);
  const uint16_t k = console::get_key(con);
  const uint16_t letter = k >= 1 && k <= 26 ? static_cast<uint16_t>('A' + k - 1)
                                            : static_cast<uint16_t>(console::to_upper(k < 128 ? k : 0));
  if (letter >= 32 && letter < 127)
    console::put_char_at(con, kPrefixRow, kPrefixCol + 3, static_cast<uint8_t>(letter), kPrefixColour);
  Place from, to;
  switch (letter) {
    case 'B':
      e.begin = {e.line, e.col};
      e.end = {};
      e.block = BlockState::begun;
      return;
    case 'K':
      if (e.block != BlockState::begun) return console::beep(con);
      e.end = {e.line, e.col};
      e.block = BlockState::shown;
      return;
    case 'H':
      if (e.block == BlockState::shown)
        e.block = BlockState::none;
      else if (block_range(e, from, to))
        e.block = BlockState::shown;
      else
        console::beep(con);
      return;
    case 'C': return copy_block(e, false);
    case 'V': return copy_block(e, true);
    case 'Y':
      if (e.block != BlockState::shown || !block_range(e, from, to)) return console::beep(con);
      delete_range(e, from, to);
      e.block = BlockState::none;
      e.begin = e.end = {};
      return;
    case 'W': {
      if (e.block != BlockState::shown || !block_range(e, from, to)) return console::beep(con);
      const std::string path = block_name(con, e.w.fs, block_pattern(e), kWriteBlockPrompt, true);
      if (path.empty()) return;
      bool unconfirmed = false;
      if (!write_block_file(e.w.fs, path, block_lines(e, from, to), &unconfirmed))
        console::beep(con);
      else if (unconfirmed)
        console::message_line(con, platform::kUnconfirmedSaveText);
      return;
    }
    case 'R': {
      const std::string path = block_name(con, e.w.fs, block_pattern(e), kReadBlockPrompt, false);
      if (path.empty()) return;
      const auto lines = read_block_file(e.w.fs, path);
      if (!lines) return console::beep(con);
      link_in(e, *lines);
      return;
    }
    case 'P': {
      const std::string path = block_name(con, e.w.fs, block_pattern(e), kPrintBlockPrompt, false);
      if (!path.empty() && print_store(e.w.stores, path) == PrintRun::cannot_start) print_failed(con);
      return;
    }
    case 'J': {
      const std::string path = block_name(con, e.w.fs, block_pattern(e), kDeleteBlockPrompt, true);
      if (!path.empty()) e.w.fs.remove(path);
      return;
    }
    case '?': return information(e);
    default: return console::beep(con);
  }
}

}  // namespace text
