// The section editor's keys that split, join, delete and mark lines.
#include <algorithm>

#include "console/keyboard.h"
#include "text/addendum_editor.h"

namespace text {

namespace {

// Flags that belong to a whole paragraph. split_line keeps them off an empty line opened after the
// text, and delete_line clears them when it empties the last line.
constexpr uint8_t kParagraphFlags = line_flag::mark | line_flag::c_flag;

// Inserts a line after (or before) the current one; -1, with the message,
// when none is free.
int new_line(SectionEditor& e, bool before) {
  const int l = before ? e.pool().insert_before(e.section, e.line) : e.pool().insert_after(e.section, e.line);
  if (l < 0) no_free_lines(e.con());
  return l;
}

}  // namespace

// Walks back while the line before neither ends hard nor is a ruler. A ruler counts as a paragraph
// of its own, so from a ruler the walk stops at once.
Place paragraph_first(const AddendumPool& pool, int line) {
  int i = line;
  while (pool.prev(i) >= 0 && !pool.line(pool.prev(i)).hard_end() && !pool.line(pool.prev(i)).ruler() &&
         !pool.line(i).ruler())
    i = pool.prev(i);
  return {i, 0};
}

// Counterpart of paragraph_first. The end of the chain also ends a paragraph, so a last line
// without a hard end is handled too.
int paragraph_last(const AddendumPool& pool, int line) {
  int i = line;
  while (!pool.line(i).hard_end() && !pool.line(i).ruler() && pool.next(i) >= 0 && !pool.line(pool.next(i)).ruler())
    i = pool.next(i);
  return i;
}

// On a ruler nothing is split: an empty line opens above it with the cursor in column 0, below it
// otherwise. On text, the part from the cursor on moves to a new line and the cursor follows it.
void split_line(SectionEditor& e) {
  AddendumPool& pool = e.pool();
  if (e.cur().ruler()) {
    const bool above = e.col == 0;
    const int l = new_line(e, above);
    if (l < 0) return;
    if (above) pool.line(l).flags = line_flag::hard_end;
    set_line(e, l, 0);
    return;
  }
  const bool at_end = e.col >= static_cast<int>(e.cur().text.size());
  const int l = new_line(e, false);
  if (l < 0) return;
  AddendumLine& was = e.cur();
  AddendumLine& rest = pool.line(l);
  rest.text = was.text.substr(static_cast<size_t>(e.col));
  // Copied before the old line gets its own hard end below, so the rest ends hard just when the
  // whole line did. With flags 0x03 (hard end and mark), a split inside the text gives the rest
  // 0x03, a split at its end gives 0x01.
  rest.flags = at_end ? static_cast<uint8_t>(was.flags & ~kParagraphFlags) : was.flags;
  was.text.resize(static_cast<size_t>(e.col));
  was.flags |= line_flag::hard_end;
  BlockEnds ends = block_ends(e);
  // An end exactly at the split column stays on the old line. Splitting at column 10 moves a begin
  // at column 15 to column 5 of the new line.
  if (ends.touches(e.line)) {
    // The block's ends follow their text into the new line.
    if (e.begin.line == e.line && e.begin.col > e.col) e.begin = {l, e.begin.col - e.col};
    if (e.end.line == e.line && e.end.col > e.col) e.end = {l, e.end.col - e.col};
  }
  set_line(e, l, 0);
}

void delete_forward(SectionEditor& e, bool at_end) {
  AddendumPool& pool = e.pool();
  const int nx = pool.next(e.line);
  // With the hard end gone the refill can pull the next line up. Before a ruler or at the end of
  // the chain there is nothing to join, so the hard end stays.
  if (at_end && nx >= 0 && !pool.line(nx).ruler()) e.cur().flags &= static_cast<uint8_t>(~line_flag::hard_end);
  refill_paragraph(e);
}

void delete_line(SectionEditor& e) {
  AddendumPool& pool = e.pool();
  const int nx = pool.next(e.line);
  BlockEnds ends = block_ends(e);
  // A block with either end on this line cannot outlive it, so it is dropped whole.
  if (ends.touches(e.line)) e.block = BlockState::none, e.begin = e.end = {};
  // The last line has no successor to take the cursor, so it is emptied in place instead of being
  // unlinked.
  if (nx < 0) {
    e.cur().text.clear();
    e.cur().flags &= static_cast<uint8_t>(~(line_flag::hard_end | kParagraphFlags));
    set_line(e, e.line, 0);
    return;
  }
  // Removing resets the line's links, which is why nx was read beforehand.
  pool.remove(e.section, e.line);
  set_line(e, nx, e.col);
}

// Finds the first non-blank ruler column right of the cursor and pads up to it with blanks. From
// column 5 with a stop at 12, seven blanks go in. Without such a stop, or on a ruler line, nothing
// changes.
void tab_to_stop(SectionEditor& e) {
  Editor& ed = e.w.editor;
  const std::string ruler = ruler_for(e.pool(), e.line);
  int stop = -1;
  for (int i = e.col + 1; i < static_cast<int>(ruler.size()); ++i)
    if (ruler[static_cast<size_t>(i)] != static_cast<char>(kRulerBlank)) {
      stop = i;
      break;
    }
  if (stop < 0 || e.cur().ruler()) return;
  std::string& t = e.cur().text;
  t.insert(static_cast<size_t>(e.col), static_cast<size_t>(stop - e.col), ' ');
  e.col = stop;
  // Closes the paragraph above, so that a refill there does not draw this tabbed line up.
  if (e.pool().prev(e.line) >= 0) e.pool().line(e.pool().prev(e.line)).flags |= line_flag::hard_end;
  const char kind = ruler[static_cast<size_t>(stop)];
  // R and D stops both switch the alignment to 1, and D also turns on the decimal tab. Other stop
  // characters reset both.
  ed.flags.alignment = kind == 'R' || kind == 'D' ? 1 : 0;
  ed.flags.decimal_tab = kind == 'D';
  if (static_cast<int>(t.size()) > kLineWidth) refill_paragraph(e);
}

void insert_ruler(SectionEditor& e) {
  const int l = new_line(e, true);
  if (l < 0) return;
  AddendumLine& r = e.pool().line(l);
  r.text = std::string(kEditWidth, static_cast<char>(kRulerBlank));
  r.flags = line_flag::ruler;
  // The text above must end before the ruler. r.prev is already valid here because new_line has
  // linked the line.
  if (r.prev >= 0) e.pool().line(r.prev).flags |= line_flag::hard_end;
  set_line(e, l, 0);
}

void toggle_paragraph_flag(SectionEditor& e, uint8_t flag) {
  AddendumPool& pool = e.pool();
  // The current line alone decides the direction, so a paragraph with mixed flags comes out
  // uniform.
  const bool set = !e.cur().has(flag);
  const int last = paragraph_last(pool, e.line);
  for (int i = paragraph_first(pool, e.line).line;; i = pool.next(i)) {
    if (set)
      pool.line(i).flags |= flag;
    else
      pool.line(i).flags &= static_cast<uint8_t>(~flag);
    // Tested after the line is changed, so a paragraph of one line is handled as well.
    if (i == last) break;
  }
}

void zap_section(SectionEditor& e) {
  if (!e.w.zap_question || !e.w.zap_question()) return;
  AddendumPool& pool = e.pool();
  e.block = BlockState::none;
  e.begin = e.end = {};
  load_defaults(e.w.addendum, e.w.fs, e.section);
  // Only the first paragraph of the default text stays, and one empty line.
  int keep = pool.head(e.section);
  // Passes leading rulers and soft lines, stopping at the line that ends the first paragraph or at
  // the end of the chain.
  while (keep >= 0 && (pool.line(keep).ruler() || !pool.line(keep).hard_end()) && pool.next(keep) >= 0)
    keep = pool.next(keep);
  if (keep >= 0 && !pool.line(keep).text.empty()) {
    while (pool.next(keep) >= 0) pool.remove(e.section, pool.next(keep));
    pool.line(keep).flags |= line_flag::hard_end;
    pool.insert_after(e.section, keep);
  }
  set_line(e, section_head(pool, e.section, false), 0);
}

// Refills one line and then works out where the cursor's character went. If 78 characters break at
// a blank in column 70, the first line keeps 70 and the blank vanishes, so a cursor at 78 lands at
// 78 - 70 - 1 = 7 on the next line. After a hyphen nothing is dropped.
void after_full_line(SectionEditor& e) {
  // A copy, because the refill changes the text and the dropped blank can be recognised only in
  // the old one.
  const std::string before = e.cur().text;
  const int col = e.col;
  BlockEnds ends = block_ends(e);
  const ReflowResult r = reflow(e.pool(), e.section, e.line, 1, &ends);
  keep_block_ends(e, ends);
  if (r.short_of_lines) no_free_lines(e.con());
  const int kept = static_cast<int>(e.pool().line(r.line).text.size());
  const int nx = e.pool().next(r.line);
  if (col > kept && nx >= 0) {
    const int dropped = kept < static_cast<int>(before.size()) && before[static_cast<size_t>(kept)] == ' ' ? 1 : 0;
    set_line(e, nx, col - kept - dropped);
  } else {
    set_line(e, r.line, col);
  }
}

}  // namespace text
