#pragma once
// Rectangles on the screen: clearing, scrolling, frames, dividers, pop-up
// windows and the window save stack.
#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace console {

// Layout of the save/restore and box routines. Bounds inclusive.
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Layout of the scroll routine (the BIOS register order). Bounds inclusive.
struct ScrollRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// kind 1: horizontal divider joining a frame, length + 1 cells;
// any other kind: vertical divider, length cells.
struct Divider {
  int row = 0;
  int col = 0;
  int kind = 0;
  int length = 0;
};

// Border colour from the attribute's high nibble, then clears with the attribute.
void clear_window(Console& con, int colour_index, int top, int left, int bottom, int right);
// lines > 0 scrolls up, < 0 down, 0 clears; opened lines take the attribute.
void scroll_window(Console& con, const ScrollRect& r, int lines, uint8_t attr);
// Clears all 25 rows and puts the cursor at 0,0.
void clear_screen(Console& con, int colour_index);
// Single-line frame in colour index 3; a rectangle of all zeros draws nothing.
void draw_box(Console& con, const Rect& r);
void draw_divider(Console& con, const Divider& d);
// Cleared rectangle with frame, shadow (not at row 24 or column 79) and title.
void framed_window(Console& con, int left, int top, int right, int bottom, std::string_view title, int colour_index);

// The window save stack: at most four windows, strictly nested. A fifth save
// ends the program with "Window Buffer Exceeded". restore_window takes the same
// rectangle as its save_window; with nothing saved it does nothing.
void save_window(Console& con, const Rect& r);
void restore_window(Console& con, const Rect& r);

// Shows the text on line 24 in colour index 9, waits for a key (returned) and
// puts the line back.
uint16_t message_line(Console& con, std::string_view text);

}  // namespace console
