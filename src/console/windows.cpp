/*
 * Draws windows, frames and dividers in video memory and keeps what lies under them on a small
 * stack of save slots. A caller saves a rectangle, draws over it and restores it, in reverse order
 * when windows are nested. message_line is the complete cycle for one row. Rectangles include
 * their bottom and right edges.
 */
#include "console/windows.h"

#include <algorithm>
#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"

namespace console {

namespace {

// Box-drawing characters of the single-line frame.
namespace line {
inline constexpr uint8_t top_left = 218, top_right = 191, bottom_left = 192, bottom_right = 217;
inline constexpr uint8_t horizontal = 196, vertical = 179;
inline constexpr uint8_t tee_right = 195, tee_left = 180, tee_down = 194, tee_up = 193;
}  // namespace line

// The rectangle cut to the screen; false when nothing of it is on the screen.
bool clip(const Rect& r, Rect& out) {
  // Edges are inclusive, so a rectangle of one cell has equal edges and passes; one wholly off the
  // screen ends with its edges crossed and fails.
  out.top = std::max(r.top, 0);
  out.left = std::max(r.left, 0);
  out.bottom = std::min(r.bottom, platform::kRows - 1);
  out.right = std::min(r.right, platform::kColumns - 1);
  return out.top <= out.bottom && out.left <= out.right;
}

// Cells are kept at their own place in the slot, so a slot never holds more
// than the screen.
void copy_cells(const Rect& r, const uint8_t* from, uint8_t* to) {
  Rect c;
  if (!clip(r, c)) return;
  for (int row = c.top; row <= c.bottom; ++row) {
    // The same byte offset serves both sides, so a restore must name the rectangle that was saved.
    // A larger one would also copy cells that an earlier use left in the slot.
    const size_t at = static_cast<size_t>(row * platform::kColumns + c.left) * 2;
    const size_t n = static_cast<size_t>(c.right - c.left + 1) * 2;
    std::copy_n(from + at, n, to + at);
  }
}

}  // namespace

void clear_window(Console& con, int colour_index, int top, int left, int bottom, int right) {
  const uint8_t attr = attribute(con, colour_index);
  // The high half of the attribute is the background colour, so 0x1F gives border colour 1.
  con.video.border = attr >> 4;
  con.video.scroll(top, left, bottom, right, 0, attr);
}

// Takes a ready attribute byte, not a colour index, and leaves the border colour alone.
void scroll_window(Console& con, const ScrollRect& r, int lines, uint8_t attr) {
  con.video.scroll(r.top, r.left, r.bottom, r.right, lines, attr);
}

void clear_screen(Console& con, int colour_index) {
  clear_window(con, colour_index, 0, 0, platform::kRows - 1, platform::kColumns - 1);
  set_cursor(con, 0, 0);
}

void draw_box(Console& con, const Rect& r) {
  // A rectangle of four zeros means no frame.
  if (r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0) return;
  // Each character is placed by its own call, so a box partly off the screen still shows the part
  // that is on it.
  for (int col = r.left + 1; col < r.right; ++col) {
    put_char_at(con, r.top, col, line::horizontal, colour::frame);
    put_char_at(con, r.bottom, col, line::horizontal, colour::frame);
  }
  for (int row = r.top + 1; row < r.bottom; ++row) {
    put_char_at(con, row, r.left, line::vertical, colour::frame);
    put_char_at(con, row, r.right, line::vertical, colour::frame);
  }
  put_char_at(con, r.top, r.left, line::top_left, colour::frame);
  put_char_at(con, r.top, r.right, line::top_right, colour::frame);
  put_char_at(con, r.bottom, r.left, line::bottom_left, colour::frame);
  put_char_at(con, r.bottom, r.right, line::bottom_right, colour::frame);
}

void draw_divider(Console& con, const Divider& d) {
  // Kind 1 is horizontal and `length` is the distance between its tees: from column 10 with length
  // 5 they stand at 10 and 15. Other kinds are vertical and `length` counts the cells: from row 10
  // with length 5 the tees stand at 10 and 14.
  if (d.kind == 1) {
    put_char_at(con, d.row, d.col, line::tee_right, colour::frame);
    for (int i = 1; i < d.length; ++i) put_char_at(con, d.row, d.col + i, line::horizontal, colour::frame);
    put_char_at(con, d.row, d.col + std::max(d.length, 0), line::tee_left, colour::frame);
  } else {
    put_char_at(con, d.row, d.col, line::tee_down, colour::frame);
    for (int i = 1; i < d.length - 1; ++i) put_char_at(con, d.row + i, d.col, line::vertical, colour::frame);
    put_char_at(con, d.row + std::max(d.length - 1, 0), d.col, line::tee_up, colour::frame);
  }
}

void framed_window(Console& con, int left, int top, int right, int bottom, std::string_view title, int colour_index) {
  // Clearing must come first, as it would wipe the frame and the title.
  clear_window(con, colour_index, top, left, bottom, right);
  draw_box(con, {top, left, bottom, right});
  // The shadow needs a free row below and a free column to the right; this test also keeps the
  // blank calls inside the lower and right screen edges.
  if (bottom < platform::kRows - 1 && right < platform::kColumns - 1) {
    const uint8_t frame = attribute(con, colour::frame);
    // Swaps foreground and background, then clears the top bit: 0x1F becomes 0xF1 and then 0x71.
    const uint8_t shadow = static_cast<uint8_t>(((frame << 4) | (frame >> 4)) & 0x7F);
    auto blank = [&](int row, int col) {
      if (row >= 0 && col >= 0) {
        con.video.ch(row, col) = ' ';
        con.video.attr(row, col) = shadow;
      }
    };
    for (int col = left + 1; col <= right; ++col) blank(bottom + 1, col);
    for (int row = top + 1; row <= bottom + 1; ++row) blank(row, right + 1);
  }
  const int length = static_cast<int>(title.size());
  // Centres the title on the row below the top edge: with left 10, right 29 and 6 characters, (29
  // - 6 - 10 + 1) / 2 = 7, so it starts at column 17.
  put_text(con, top + 1, left + (right - length - left + 1) / 2, title, colour::title);
}

void save_window(Console& con, const Rect& r) {
  // fail does not return, so the index below stays within the slots.
  if (con.depth >= kSaveSlots) con.fail(1, "Window Buffer Exceeded");
  SaveSlot& slot = con.slots[con.depth++];
  slot.cursor_row = con.video.cursor_row;
  slot.cursor_col = con.video.cursor_col;
  copy_cells(r, con.video.cells.data(), slot.cells.data());
}

void restore_window(Console& con, const Rect& r) {
  if (con.depth <= 0) return;  // an unmatched restore must not reach outside the stack
  const SaveSlot& slot = con.slots[con.depth - 1];
  // This sets the logical cursor too, to the saved BIOS position; its own value from before the
  // save is not kept.
  set_cursor(con, slot.cursor_row, slot.cursor_col);
  --con.depth;
  // The slot can still be read after the depth drops, since the slots are a fixed array and
  // nothing is saved in between.
  copy_cells(r, slot.cells.data(), con.video.cells.data());
}

uint16_t message_line(Console& con, std::string_view text) {
  const Rect line24{kStatusRow, 0, kStatusRow, 79};
  // Takes a slot for as long as the message shows, so a call with every slot in use ends in fail.
  save_window(con, line24);
  clear_cells(con, kStatusRow, 0, 76, colour::message);
  put_text(con, kStatusRow, 0, text, colour::message);
  // A pushed-back code answers at once, and the message is then gone without a wait.
  const uint16_t key = get_key(con);
  restore_window(con, line24);
  return key;
}

}  // namespace console
