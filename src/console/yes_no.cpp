/*
 * Writes the question once, then reads keys until one settles the answer.
 */
#include "console/yes_no.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/screen_output.h"

namespace console {

uint16_t ask_yes_no(Console& con, int row, int col, std::string_view question, int colour_index, bool default_yes,
                    std::initializer_list<uint16_t> extra_keys, bool beep_refused) {
  put_text(con, row, col, question, colour_index);
  // A 10-character question at column 5 puts the cursor on column 14; the lower bound of 0 keeps
  // an empty question at col instead of one cell to its left.
  set_cursor(con, row, col + std::max(static_cast<int>(question.size()) - 1, 0));
  for (;;) {
    const uint16_t key = get_key(con);
    if (std::find(extra_keys.begin(), extra_keys.end(), key) != extra_keys.end()) return key;
    if (key == '\r') return default_yes ? kYes : kNo;
    if (key == 'Y' || key == 'y') return kYes;
    if (key == 'N' || key == 'n') return kNo;
    if (beep_refused) beep(con);
  }
}

}  // namespace console
