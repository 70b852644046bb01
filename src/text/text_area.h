#pragma once
// Text areas: the edit buffer, the line table of an area, and the display of a
// text through it with word wrap. The text itself never holds line breaks;
// wrapping changes only what is shown.
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "form/screen_records.h"

namespace text {

// The edit buffer is 1000 bytes with its NUL; typing keeps the text at 998.
inline constexpr int kBufferBytes = 1000;
inline constexpr int kMaxText = 998;
inline constexpr int kLastTypingIndex = 997;  // typing beyond this cursor beeps

// Line parts after entry 0; a layout needing more stops the program.
inline constexpr int kMaxFurtherEntries = 10;
inline constexpr int kDefaultRightMargin = 77;
inline constexpr int kMarginBeyondWidth = 5;

inline constexpr int kTextColour = 7;
inline constexpr int kEmptyColour = 6;  // "_" for empty room, hyphen marks
inline constexpr int kGapColour = 11;   // blanks that word wrap leaves
inline constexpr int kMarkColour = 5;   // the ends of a marked scrap block
inline constexpr unsigned char kEmptyChar = '_';

inline constexpr std::string_view kTooLargeText = "SCREEN_CONVERT: Text field too large";
inline constexpr std::string_view kTooLongText = "INIT_TEXT: String too long";

// One row segment of an area. How the previous draw filled it is kept, so that
// a redraw blanks exactly what a shorter text no longer covers.
struct LinePart {
  int row = 0;
  int col = 0;
  int length = 0;  // 0: the part is empty
  int used = 0;    // positions drawn last time, run-on past the end included
  int moved = 0;   // positions that word wrap left blank at the end
  bool hyphen = false;
};

// Two parts: the first runs a word on past its end, the second moves it down.
struct LineEntry {
  LinePart parts[2];
};

// Where text index i stands: a cell of the area, or beyond its last part.
struct CellPos {
  int row = -1;
  int col = -1;
  bool visible() const { return row >= 0; }
  bool operator==(const CellPos&) const = default;
};

// The scrap block marks; -1 while unset. Both ends are drawn in kMarkColour.
struct BlockMarks {
  int start = -1;
  int end = -1;
  bool any() const { return start >= 0 || end >= 0; }
};

struct TextArea {
  std::string text;              // the edit buffer, at most kMaxText characters
  int cursor = 0;                // index into text, 0 = before the first character
  std::vector<LineEntry> lines;  // from SCREEN_CONVERT; no terminating entry kept
  int total = 0;                 // characters the caller keeps
  int right_margin = kDefaultRightMargin;
  BlockMarks marks;
  bool keep_cursor = false;  // a store protocol is running: INIT_TEXT leaves the cursor
};

// Builds the line table of the layout. More than kMaxFurtherEntries entries
// after the first end the program with kTooLargeText (exit code 2).
void SCREEN_CONVERT(console::Console& con, TextArea& area, const form::WrapLayout& layout);

// Copies the text into the edit buffer, puts the cursor at 0 (unless
// keep_cursor), the screen cursor at the start of the area, and draws it. A
// text of kBufferBytes or more with its NUL ends the program with kTooLongText
// (exit code 2).
void INIT_TEXT(console::Console& con, TextArea& area, std::string_view value);

// Draws the text from index `from` to the end of the area and clears the rest.
// Without `full` the draw is skipped while a key is waiting and true is
// returned, so the caller can finish it later; a full draw always finishes.
bool redraw_text(console::Console& con, TextArea& area, int from, bool full);

// Blanks every line part of the area (colour index 11) and puts the cursor at
// its start.
void clear_area(console::Console& con, TextArea& area);

// The cell of every text index 0..size (size: where the next character would
// go), as the display lays the text out.
std::vector<CellPos> place_text(const TextArea& area);

// The screen cursor at the area's cursor index (at the end of the last part
// when the index lies beyond it).
void place_cursor(console::Console& con, const TextArea& area);

// For draw_page: shows a value through the layout as a fresh area would, with
// "_" for the empty room.
void display_text(console::Console& con, const form::WrapLayout& layout, std::string_view value);

}  // namespace text
