#pragma once
// The pop-up calculator (Alt-= in a field): an expression line, its total
// recomputed on Enter, F3 to take the total into the field, Esc to leave.
#include <string>

#include "console/console.h"

namespace tools {

inline constexpr int kTotalWidth = 10;
// Beyond 8 the format byte's decimals code means rounding, not places.
inline constexpr int kMostDecimals = 8;

// Works beside the field's text and cursor, which it changes only on F3: the
// total replaces the text when the cursor is at its start, else goes in at
// the cursor, and the cursor moves after it. True on F3 with a total that
// fit its 10 columns; a total in asterisks beeps and changes nothing.
bool calculator(console::Console& con, std::string& text, int& cursor);

}  // namespace tools
