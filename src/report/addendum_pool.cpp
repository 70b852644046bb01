/*
 * Keeps the lines of every section in one fixed array, chained by index through prev and next,
 * with -1 at both ends and the head of each chain in heads_. A new line is taken by alloc_line and
 * linked by splice_after; a removed one is unlinked before free_line resets it. The functions
 * after the class tell a section's own text from rulers and default text, and section_head may
 * append a line while doing so.
 */
#include "report/addendum_pool.h"

namespace text {

AddendumPool::AddendumPool() : lines_(kPoolLines) { heads_.fill(-1); }

int AddendumPool::alloc_line() {
  // The last step comes back to last_given_ itself, so the whole pool is tried before giving up.
  // At the start last_given_ is -1 and the first line given is 0.
  for (int step = 1; step <= kPoolLines; ++step) {
    const int i = (last_given_ + step) % kPoolLines;
    if (!lines_[static_cast<size_t>(i)].used) {
      AddendumLine& l = line(i);
      l = AddendumLine{};
      l.used = true;
      last_given_ = i;
      --free_;
      return i;
    }
  }
  return -1;
}

void AddendumPool::free_line(int index) {
  // Passing over an unused line keeps free_ from counting it twice.
  if (index < 0 || index >= kPoolLines || !line(index).used) return;
  line(index) = AddendumLine{};
  ++free_;
}

int AddendumPool::last_line(int section) const {
  int i = head(section);
  if (i < 0) return -1;
  while (next(i) >= 0) i = next(i);
  return i;
}

int AddendumPool::line_count(int section) const {
  int n = 0;
  for (int i = head(section); i >= 0; i = next(i)) ++n;
  return n;
}

int AddendumPool::insert_after(int section, int at) {
  const int n = alloc_line();
  if (n < 0) return -1;
  splice_after(section, at, n, n);
  return n;
}

int AddendumPool::insert_before(int section, int at) {
  // With `at` -1 the line goes to the end of the section; in an empty section last_line is -1 too,
  // and it becomes the head.
  if (at < 0 || prev(at) >= 0) return insert_after(section, at < 0 ? last_line(section) : prev(at));
  return insert_after(section, -1);
}

void AddendumPool::splice_after(int section, int at, int first, int last) {
  // Read before any link changes: next(at) is overwritten below.
  const int after = at < 0 ? head(section) : next(at);
  line(first).prev = at;
  line(last).next = after;
  if (after >= 0) line(after).prev = last;
  if (at >= 0)
    line(at).next = first;
  else
    set_head(section, first);
}

void AddendumPool::remove(int section, int index) {
  // Both neighbours are read first, since free_line resets the links.
  const int p = prev(index), n = next(index);
  if (p >= 0) line(p).next = n;
  if (n >= 0) line(n).prev = p;
  if (head(section) == index) set_head(section, n);
  free_line(index);
}

void AddendumPool::clear_section(int section) {
  for (int i = head(section); i >= 0;) {
    const int n = next(i);
    free_line(i);
    i = n;
  }
  set_head(section, -1);
}

namespace {

bool passed_over(const AddendumLine& l) { return l.ruler() || l.has(line_flag::default_text); }

// The chain ends on a ruler or default line: an empty line follows it.
int append_empty(AddendumPool& pool, int section, int last) {
  const int e = pool.insert_after(section, last);
  if (e >= 0) pool.line(last).flags |= line_flag::hard_end;
  return e;
}

}  // namespace

int section_head(AddendumPool& pool, int section, bool past_first_paragraph) {
  int i = pool.head(section);
  if (i < 0) return -1;
  bool saw_default = false;
  while (passed_over(pool.line(i))) {
    const AddendumLine& l = pool.line(i);
    if (l.has(line_flag::default_text)) {
      saw_default = true;
      // i stays on the line that ends the first default paragraph, so the search at the end starts
      // just after it.
      if (past_first_paragraph && l.hard_end() && !l.ruler()) break;
    }
    if (l.next < 0) {
      const int e = append_empty(pool, section, i);
      if (e < 0) return -1;
      if (!past_first_paragraph || !saw_default) return e;
      // i is still the default line; the search below meets only the new empty line and gives -1.
      break;  // the empty line after the default paragraph is no text of its own
    }
    i = l.next;
  }
  if (!past_first_paragraph || !saw_default || !passed_over(pool.line(i))) return i;
  // Default lines count here: a second default paragraph with text is returned, and the section is
  // then not empty.
  for (int j = pool.next(i); j >= 0; j = pool.next(j))
    if (!pool.line(j).text.empty() && !pool.line(j).ruler()) return j;
  return -1;
}

int print_line_count(const AddendumPool& pool, int section) {
  int counted = 0, up_to_text = 0;
  for (int i = pool.head(section); i >= 0; i = pool.next(i)) {
    if (pool.line(i).ruler()) continue;
    ++counted;
    // Text, ruler, empty, text, empty: four lines are counted, and 3 is returned.
    if (!pool.line(i).text.empty()) up_to_text = counted;
  }
  return up_to_text;
}

bool section_has_text(AddendumPool& pool, int section) {
  const int h = section_head(pool, section, false);
  return h >= 0 && (!pool.line(h).text.empty() || pool.next(h) >= 0);
}

bool section_is_empty(AddendumPool& pool, int section) {
  const int h = section_head(pool, section, true);
  return h < 0 || (pool.line(h).text.empty() && pool.next(h) < 0);
}

}  // namespace text
