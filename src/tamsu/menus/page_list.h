#pragma once
// The page list of the single page menu: the blocks of a PAK lettered A-Z per
// screen of 26, with their selected and to-print marks.
#include <string>
#include <vector>

#include "tamsu/pak/pak_loader.h"

namespace tamsu {

struct PageEntry {
  char letter = 0;  // 0 for a hidden block
  int screen = 0;
  bool selected = false;
  bool to_print = false;
};

// `spage`: the menu state of one page set, rebuilt each time the menu opens.
struct PageMenu {
  char menuend = 'A';  // last letter on the current screen
  int last_block = 0;
  int num_shown = 0;  // pages with a letter
  int page = 1;       // current screen, from 1
  int ablock = 0;     // first block of the current screen
  int maxpage = 1;
  std::vector<PageEntry> blocks;
};

// Letters and screens for the PAK's blocks; hidden blocks always print.
PageMenu build_page_list(const Pak& pak);
// Makes `screen` current (menuend and ablock follow it).
void go_to_screen(PageMenu& m, int screen);
// The block of a letter on the current screen, or -1.
int block_of_letter(const PageMenu& m, char letter);
int selected_count(const PageMenu& m);
// Toggles a page (both marks together).
void toggle_page(PageMenu& m, size_t block);
void select_all(PageMenu& m, bool on);
// The selections as the stateline keeps them: per letter, bit n-1 for screen n.
std::string page_bits(const PageMenu& m);
void apply_page_bits(PageMenu& m, const std::string& bits);
// The to-print mark of every block, in table order.
std::vector<bool> to_print_marks(const PageMenu& m);

}  // namespace tamsu
