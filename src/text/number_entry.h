#pragma once
// The document numbers the user types ("5", "5,7"): one entry shared by the
// field editor, the text editor's store keys and the browse window for the
// length of one protocol run.
#include <cstddef>
#include <string>
#include <vector>

namespace text {

inline constexpr size_t kNumberEntryMax = 40;
inline constexpr int kMaxDocNumber = 512;

// The selected number while none is typed, for a new document, and when the
// browse window was left without a choice.
inline constexpr int kSelectedNone = 0, kSelectedNew = -1, kSelectedLeft = -2;

struct NumberEntry {
  std::string text;  // digits and commas, at most 40
  int selected = kSelectedNone;

  void clear();
  // A digit or (with `commas`) a comma. Refused, and nothing changes, for any
  // other character, a full entry, or a digit that would take its item past
  // 512. The selected number follows the first item.
  bool add(char c, bool commas = true);
  // Takes back the last character; false when empty.
  bool backspace();
  // Value of the first item; 0 when it is empty.
  int first() const;
  // The numbers of the items that name a document 1..count, in the order
  // typed. Empty items ("5,,7"), 0 and numbers past the count are left out.
  std::vector<int> numbers(int count) const;
};

}  // namespace text
