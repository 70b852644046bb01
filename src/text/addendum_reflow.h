#pragma once
// Keeping a paragraph of addendum lines filled to 77 columns.
#include "report/addendum_pool.h"

namespace text {

// The marked block's ends; the refill drops the block when it splits or frees
// a line that holds one of them.
struct BlockEnds {
  int begin_line = -1;
  int end_line = -1;
  bool touches(int line) const { return line >= 0 && (line == begin_line || line == end_line); }
  void drop() { begin_line = end_line = -1; }
};

struct ReflowResult {
  int line = -1;                // what now stands where the start line stood
  bool short_of_lines = false;  // a long line could not be split: no line was free
};

// Fills the paragraph from `line` on, `count` lines (-1: to the paragraph's
// end). Rulers are never refilled, and the refill stops before one.
ReflowResult reflow(AddendumPool& pool, int section, int line, int count, BlockEnds* block = nullptr);

// The longest beginning of `next` that fits into `room` columns and ends at a
// break: after a blank or a hyphen, or at the end of `next`. 0 when none.
size_t fitting_part(std::string_view next, size_t room);

}  // namespace text
