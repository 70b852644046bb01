#pragma once
// The addendum line pool: 400 lines taken once, linked into one chain per
// section. Lines are addressed by their pool index, as the file stores them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/addendum_sections.h"

namespace text {

inline constexpr int kPoolLines = 400;
inline constexpr int kLineWidth = 77;    // a filled line keeps at most this many characters
inline constexpr int kEditWidth = 78;    // while one line is edited
inline constexpr int kMaxLineText = 79;  // what a line record of the file may hold

namespace line_flag {
inline constexpr uint8_t hard_end = 0x01, mark = 0x02, default_text = 0x08, ruler = 0x10, c_flag = 0x20;
}

struct AddendumLine {
  int prev = -1;
  int next = -1;
  std::string text;
  uint8_t flags = 0;
  uint8_t further = 0;  // kept and saved unchanged
  bool used = false;

  bool has(uint8_t f) const { return (flags & f) != 0; }
  bool ruler() const { return has(line_flag::ruler); }
  bool hard_end() const { return has(line_flag::hard_end); }
};

class AddendumPool {
 public:
  AddendumPool();

  // A free line, -1 when none is left. The search starts after the line handed
  // out last and wraps round.
  int alloc_line();
  // Clears the line and gives it back.
  void free_line(int index);
  int free_count() const { return free_; }

  AddendumLine& line(int index) { return lines_[static_cast<size_t>(index)]; }
  const AddendumLine& line(int index) const { return lines_[static_cast<size_t>(index)]; }
  int next(int index) const { return line(index).next; }
  int prev(int index) const { return line(index).prev; }

  int head(int section) const { return heads_[static_cast<size_t>(section)]; }
  void set_head(int section, int index) { heads_[static_cast<size_t>(section)] = index; }
  int last_line(int section) const;
  int line_count(int section) const;

  // A new line linked after `at` (at -1: as the new head); -1 when none is free.
  int insert_after(int section, int at);
  // A new line linked before `at` (the head when `at` was); -1 when none is free.
  int insert_before(int section, int at);
  // Takes the line out of its chain and frees it.
  void remove(int section, int index);
  // Frees every line of the section; it is left without a head.
  void clear_section(int section);
  // Links the chain first..last (linked among themselves, in no section) after
  // `at`, or before the head when `at` is -1.
  void splice_after(int section, int at, int first, int last);

 private:
  std::vector<AddendumLine> lines_;
  std::array<int, kSections> heads_;
  int last_given_ = -1;
  int free_ = kPoolLines;
};

// Where the section's own text begins. Rulers, then default-text lines are
// passed; a chain ending on one of them gets an empty line appended (the line
// before takes the hard end). With `past_first_paragraph`, the walk over the
// default text stops after its first paragraph and the next line that is
// neither empty nor a ruler is returned. -1 for a section without a head, or
// when nothing follows or no line is free.
int section_head(AddendumPool& pool, int section, bool past_first_paragraph);

// Lines that are not rulers, up to the last line with text.
int print_line_count(const AddendumPool& pool, int section);

// The section holds text of its own: the line that section_head (clear) finds
// is not empty, or is not the last of the section. Rulers and default text
// alone do not count.
bool section_has_text(AddendumPool& pool, int section);

// The section holds nothing to keep: section_head (set) gives -1 or an empty
// last line. Such a section is saved as the empty-section record.
bool section_is_empty(AddendumPool& pool, int section);

}  // namespace text
