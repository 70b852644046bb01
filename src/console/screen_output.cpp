/*
 * Writes characters with their colour attributes into video memory and keeps the two cursors. Text
 * passes through put_text and write_run to store, which drops cells outside the screen; put_repeat
 * calls store directly. The logical cursor in Console steers put_char and put_repeat, while the
 * BIOS cursor lives in the video state. set_cursor and read_cursor bring the two together.
 */
#include "console/screen_output.h"

#include <string>

namespace console {

namespace {

constexpr int kCells = platform::kRows * platform::kColumns;

bool on_screen(int row, int col) { return row >= 0 && row < platform::kRows && col >= 0 && col < platform::kColumns; }

// Cell index of row, col; cells run on linearly to the end of video memory.
void store(Console& con, int cell, uint8_t c, uint8_t attr) {
  // A cell is two bytes, the character and then its attribute, hence the doubled index.
  if (cell < 0 || cell >= kCells) return;
  con.video.cells[cell * 2] = c;
  con.video.cells[cell * 2 + 1] = attr;
}

void write_run(Console& con, int row, int col, std::string_view text, uint8_t attr) {
  // Only the start is checked: a run that starts off the screen is dropped whole, while one that
  // starts on it may continue into later rows.
  if (!on_screen(row, col)) return;
  int cell = row * platform::kColumns + col;
  for (unsigned char c : text) {
    if (c == 10 || c == 13)
      con.backend.write_stdout(c);
    else
      store(con, cell, c, attr);
    ++cell;
  }
}

}  // namespace

// The mask wraps the index, so 16 means colour 0.
uint8_t attribute(const Console& con, int colour_index) { return con.settings.colour(colour_index & 15); }

void put_text(Console& con, int row, int col, std::string_view text, int colour_index) {
  write_run(con, row, col, text, attribute(con, colour_index));
}

void put_centered(Console& con, int row, std::string_view text, int colour_index) {
  // A text one character wider than the row gives -1 / 2 = 0 and still starts at column 0, its
  // last character landing in the next row. Two or more wider gives a negative column, and nothing
  // is drawn.
  put_text(con, row, (platform::kColumns - static_cast<int>(text.size())) / 2, text, colour_index);
}

void put_char_at(Console& con, int row, int col, uint8_t c, int colour_index) {
  // The explicit length of 1 lets character 0 through as a cell.
  put_text(con, row, col, std::string_view(reinterpret_cast<const char*>(&c), 1), colour_index);
}

void put_text_n(Console& con, int row, int col, std::string_view text, int colour_index, int n) {
  // A negative n would become a huge size_t and show the whole text.
  if (n <= 0) return;
  put_text(con, row, col, text.substr(0, static_cast<size_t>(n)), colour_index);
}

void clear_cells(Console& con, int row, int col, int cells, int colour_index) {
  if (cells <= 0) return;
  put_text(con, row, col, std::string(static_cast<size_t>(cells), ' '), colour_index);
}

void put_char(Console& con, uint8_t c, int colour_index) {
  put_char_at(con, con.row, con.col, c, colour_index);
  // The column does not wrap: once past the right edge, further characters are not drawn until the
  // cursor is set again.
  ++con.col;
}

void put_repeat(Console& con, int count, uint8_t c, int colour_index) {
  if (count <= 0 || !on_screen(con.row, con.col)) return;
  const uint8_t attr = attribute(con, colour_index);
  const int start = con.row * platform::kColumns + con.col;
  // Codes 10 and 13 become cells here, as this path bypasses write_run.
  for (int i = 0; i < count && start + i < kCells; ++i) store(con, start + i, c, attr);
}

void put_underline(Console& con, int count) { put_repeat(con, count, '_', colour::underline); }
void put_minus(Console& con) { put_char(con, '-', colour::underline); }

void set_cursor(Console& con, int row, int col) {
  con.video.cursor_row = row;
  con.video.cursor_col = col;
  set_logical_cursor(con, row, col);
}

void set_logical_cursor(Console& con, int row, int col) {
  con.row = row;
  con.col = col;
}

Cursor get_logical_cursor(const Console& con) { return {con.row, con.col}; }

Cursor read_cursor(Console& con) {
  // Later put_char calls go on from where the BIOS cursor stands.
  set_logical_cursor(con, con.video.cursor_row, con.video.cursor_col);
  return get_logical_cursor(con);
}

void set_cursor_shape(Console& con, int first, int last) {
  con.video.cursor_start = static_cast<uint8_t>(first);
  con.video.cursor_end = static_cast<uint8_t>(last);
}

}  // namespace console
