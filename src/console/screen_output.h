#pragma once
// Text output straight into video memory, and the text cursor.
#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace console {

// Colours used across both programs.
namespace colour {
inline constexpr int title = 0, frame = 3, prompt = 5, underline = 6, message = 9, background = 11;
}

// Attribute byte of a colour index; only its low four bits count.
uint8_t attribute(const Console& con, int colour_index);

// None of these moves the BIOS cursor. Cells run on from one row into the next,
// as in video memory; nothing is written outside the screen. Characters 10 and 13
// go to standard output and their cell is left unchanged.
void put_text(Console& con, int row, int col, std::string_view text, int colour_index);
void put_centered(Console& con, int row, std::string_view text, int colour_index);
void put_char_at(Console& con, int row, int col, uint8_t c, int colour_index);
void put_text_n(Console& con, int row, int col, std::string_view text, int colour_index, int n);
// `cells` blanks from row, col (nothing when cells <= 0).
void clear_cells(Console& con, int row, int col, int cells, int colour_index = colour::background);

// At the logical cursor. put_char advances it by one column; put_repeat does not.
void put_char(Console& con, uint8_t c, int colour_index);
void put_repeat(Console& con, int count, uint8_t c, int colour_index);
// Field marks in colour index 6: put_underline does not advance the cursor,
// put_minus advances it like put_char.
void put_underline(Console& con, int count);
void put_minus(Console& con);

struct Cursor {
  int row = 0;
  int col = 0;
  bool operator==(const Cursor&) const = default;
};

// Moves the BIOS cursor and the logical cursor.
void set_cursor(Console& con, int row, int col);
// The logical cursor only.
void set_logical_cursor(Console& con, int row, int col);
Cursor get_logical_cursor(const Console& con);
// Takes the BIOS cursor position into the logical cursor and returns it.
Cursor read_cursor(Console& con);
// Scan lines: 6-7 underline, 0-7 block, 15-0 hidden.
void set_cursor_shape(Console& con, int first, int last);

}  // namespace console
