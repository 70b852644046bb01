#pragma once
// The single page menu (dopmenu2): the pages of the A or the C PAK, picked by
// letter and printed, or saved as a custom PAK.
#include <cstdint>
#include <vector>

#include "print/print_context.h"

namespace print {

// Letters and marks of the pages of one PAK, 26 letters per menu screen.
struct PageList {
  std::vector<char> letter;  // 0 for a hidden block
  std::vector<int> screen;   // menu screen of the letter, from 1
  std::vector<bool> selected, to_print;
  int shown = 0, maxpage = 1;
};

PageList page_list(const Pak& pak);
// The last letter on menu screen `page`.
char menu_end(const PageList& list, int page);

// Item B (page set 0, the A PAK) or D (page set 1, the C PAK); ESC, or F3
// when the user ends the print run.
uint16_t dopmenu2(PrintContext& ctx, char item);

}  // namespace print
