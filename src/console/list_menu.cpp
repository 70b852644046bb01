/*
 * Runs a modal pick list. The key loop redraws the items before each key is read, moves m.current
 * within the list and ends on a choice or a cancel. The screen is saved before the window is drawn
 * and restored at the one way out of the loop, so saves and restores stay paired.
 */
#include "console/list_menu.h"

#include <algorithm>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "platform/key_codes.h"

namespace console {

namespace {

void draw_items(Console& con, const ListMenu& m) {
  // Text runs from left + 2 to right - 2: left 10 and right 40 give 27 cells, columns 12 to 38,
  // with one blank column inside each side of the frame.
  const int width = m.right - m.left - 3;
  for (size_t i = 0; i < m.items.size(); ++i) {
    const std::string_view shown = std::string_view(m.items[i]).substr(std::min<size_t>(1, m.items[i].size()));
    std::string cell(shown.substr(0, static_cast<size_t>(std::max(width, 0))));
    cell.resize(static_cast<size_t>(std::max(width, 0)), ' ');
    const int colour = static_cast<int>(i) == m.current ? kListCurrentColour : kListColour;
    put_text(con, m.top + 3 + static_cast<int>(i), m.left + 2, cell, colour);
  }
  set_cursor(con, m.top + 3 + m.current, m.left + 2);
}

int item_of_key(const ListMenu& m, uint16_t k) {
  const uint16_t wanted = to_upper(static_cast<uint8_t>(k));
  for (size_t i = 0; i < m.items.size(); ++i)
    if (!m.items[i].empty() && to_upper(static_cast<uint8_t>(m.items[i][0])) == wanted) return static_cast<int>(i);
  return -1;
}

}  // namespace

int run_list_menu(Console& con, ListMenu& m) {
  const int last = static_cast<int>(m.items.size()) - 1;
  // Returns before anything is saved, and std::clamp below needs last to be at least 0.
  if (last < 0) return -1;
  m.current = std::clamp(m.current, 0, last);
  // One row and one column more than the frame, because framed_window puts its shadow there.
  const Rect saved{m.top, m.left, std::min(m.bottom + 1, 24), std::min(m.right + 1, 79)};
  save_window(con, saved);
  framed_window(con, m.left, m.top, m.right, m.bottom, m.title, kListFrameColour);
  int chosen = -1;
  for (;;) {
    draw_items(con, m);
    const uint16_t k = get_key(con);
    if (k == key::Up || k == key::F5 || k == key::CtrlE) {
      if (m.current > 0) --m.current;
    } else if (k == key::Down || k == key::F9 || k == key::CtrlX) {
      if (m.current < last) ++m.current;
    } else if (k == key::Home) {
      m.current = 0;
    } else if (k == key::End) {
      m.current = last;
    } else if (k == key::Enter) {
      chosen = m.current;
      break;
    } else if (k == key::Esc || k == key::F3) {
      break;
    } else if (k >= 32 && k < 127 && item_of_key(m, k) >= 0) {
      m.current = item_of_key(m, k);
    } else {
      beep(con);
    }
  }
  restore_window(con, saved);
  return chosen;
}

}  // namespace console
