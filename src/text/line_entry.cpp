/*
 * Runs the text editor on a one-line area, pass after pass, until Enter or Esc settles the entry.
 */
#include "text/line_entry.h"

#include "console/keyboard.h"
#include "platform/key_codes.h"
#include "text/text_editor.h"

namespace text {

form::WrapLayout one_line_layout(int row, int col, int width) {
  // Row and col must fit in 8 bits and width in 16, as the casts drop higher bits.
  const auto w = static_cast<uint16_t>(width);
  return form::WrapLayout{w, static_cast<uint8_t>(row), static_cast<uint8_t>(col), w, w, 0, 0, 0, 0};
}

std::optional<std::string> edit_line(console::Console& con, int row, int col, int width, std::string_view initial) {
  Editor ed;
  SCREEN_CONVERT(con, ed.area, one_line_layout(row, col, width));
  INIT_TEXT(con, ed.area, initial);
  for (;;) {
    // Each pass starts from the cursor kept in the area.
    std::string typed = edit_text(con, ed, ed.area.cursor, true);
    const uint16_t key = console::get_key(con);
    if (key == key::Enter) return typed;
    if (key == key::Esc) return std::nullopt;
    console::beep(con);
  }
}

}  // namespace text
