/*
 * Refills addendum lines by pulling text up from the following line until the current one is full,
 * then moving on. An overlong line is split by putting an empty line before it and letting the
 * same pull fill that one. Lines that become empty are returned to the pool, and the caller gets
 * back the line that now stands at the start. The work ends at a hard end, before a ruler, at the
 * section's end or when the count is used up.
 */
#include "text/addendum_reflow.h"

#include <string_view>

namespace text {

namespace {

constexpr size_t kWidth = kLineWidth;

bool ends_in_break(const std::string& t) { return !t.empty() && (t.back() == ' ' || t.back() == '-'); }

}  // namespace

size_t fitting_part(std::string_view next, size_t room) {
  if (next.size() <= room) return next.size();
  size_t best = 0;
  // For "well-known fact" and room 7 the hyphen at index 4 gives 5; the blank at index 10 is out
  // of reach.
  for (size_t i = 0; i < next.size() && i < room; ++i)
    if (next[i] == ' ' || next[i] == '-') best = i + 1;
  return best;
}

ReflowResult reflow(AddendumPool& pool, int section, int line, int count, BlockEnds* block) {
  ReflowResult r{line, false};
  if (line < 0 || pool.line(line).ruler()) return r;
  int c = line;
  // A count of -1 is never lowered, so it does not reach 0.
  int n = count;
  bool forced = false;  // c ends in a piece of a word too long for a line
  while (c >= 0 && n != 0) {
    bool inserted = false;
    bool split_rest = false;
    if (pool.line(c).text.size() > kWidth) {
      const int fresh = pool.insert_before(section, c);
      if (fresh < 0) {
        // Nothing is cut: the line stays long until a line is free.
        r.short_of_lines = true;
      } else {
        if (block && block->touches(c)) block->drop();
        // The hard end stays with the old line, which keeps the tail of the text.
        pool.line(fresh).flags = pool.line(c).flags & static_cast<uint8_t>(~line_flag::hard_end);
        if (c == r.line) r.line = fresh;
        c = fresh;
        inserted = true;
        split_rest = true;
        forced = false;
      }
    }
    AddendumLine& cl = pool.line(c);
    const int nx = cl.next;
    if (cl.hard_end() || nx < 0 || pool.line(nx).ruler()) break;
    AddendumLine& nl = pool.line(nx);
    if (!cl.text.empty() || inserted) {
      if (!cl.text.empty() && !ends_in_break(cl.text) && !forced) cl.text += ' ';
      const size_t room = cl.text.size() < kWidth ? kWidth - cl.text.size() : 0;
      size_t take = fitting_part(nl.text, room);
      forced = false;
      if (take == 0 && cl.text.empty() && nl.text.size() >= kWidth) {
        take = kWidth;
        forced = true;
      }
      cl.text += nl.text.substr(0, take);
      nl.text.erase(0, take);
      if (!cl.text.empty() && cl.text.back() == ' ') cl.text.pop_back();
      if (!nl.text.empty()) {
        // With count 1, a 90-character line split into 74 and 15 before a line of 40 keeps its
        // count, so the next round joins the 15 and the 40.
        const bool keep_count =
            split_rest && !nl.hard_end() && nl.next >= 0 && nl.text.size() + pool.line(nl.next).text.size() < kWidth;
        c = nx;
        forced = false;
        if (!keep_count && n > 0) --n;
      } else {
        if (block && block->touches(nx)) block->drop();
        // The emptied line may have closed the paragraph; its mark passes on before the line is
        // freed.
        cl.flags |= nl.flags & line_flag::hard_end;
        pool.remove(section, nx);
        if (n > 0) --n;
      }
      continue;
    }
    // An empty line gives way to the next one.
    if (block && block->touches(c)) block->drop();
    if (c == r.line) r.line = nx;
    pool.remove(section, c);
    c = nx;
    if (n > 0) --n;
  }
  return r;
}

}  // namespace text
