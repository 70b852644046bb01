#pragma once
// A framed list of items to pick one from: the addendum sections, the draw
// menu. Each item's first character is its selection key and is not shown.
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace console {

inline constexpr int kListColour = 4, kListCurrentColour = 5, kListFrameColour = 11;

struct ListMenu {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string_view title;
  std::vector<std::string> items;
  int current = 0;
};

// Shows the menu (the screen under it is saved and put back) and reads keys:
// Up, F5, Ctrl-E and Down, F9, Ctrl-X move, Home and End go to the ends, a
// printable key moves to the first item whose key it is (letters in upper
// case), Enter chooses. Esc or F3 gives -1. `current` keeps the place.
int run_list_menu(Console& con, ListMenu& menu);

}  // namespace console
