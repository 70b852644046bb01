/*
 * Prompts for a one-line answer by running the text editor on an area that starts empty, looping
 * until Enter or Esc.
 */
#include "text/one_line_entry.h"

#include "console/keyboard.h"
#include "platform/key_codes.h"
#include "text/text_editor.h"

namespace text {

std::optional<std::string> edit_one_line(console::Console& con, int row, int col, int width) {
  Editor ed;
  const auto w = static_cast<uint16_t>(width);
  SCREEN_CONVERT(con, ed.area, form::WrapLayout{w, static_cast<uint8_t>(row), static_cast<uint8_t>(col), w, w, 0, 0, 0, 0});
  INIT_TEXT(con, ed.area, "");
  for (;;) {
    // The Editor outlives the loop, so a refused key leaves its area in place for the next pass.
    std::string typed = edit_text(con, ed, ed.area.cursor, true);
    const uint16_t key = console::get_key(con);
    if (key == key::Enter) return typed;
    if (key == key::Esc) return std::nullopt;
    console::beep(con);
  }
}

}  // namespace text
