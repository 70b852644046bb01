/*
 * Keeps the list behind the single page menu: which blocks of a PAK have a letter, on which
 * screen, and which are chosen. build_page_list makes one entry per block in table order, so an
 * index here is also an index into the PAK's blocks. Hidden blocks have letter 0 and stay marked
 * to print, whatever is selected; to_print_marks decides whether those marks count. page_bits and
 * apply_page_bits carry the selection through a string and back.
 */
#include "tamsu/menus/page_list.h"

#include <algorithm>

namespace tamsu {

namespace {

constexpr int kLettersPerScreen = 26;

bool any_selected(const PageMenu& m) {
  for (const PageEntry& e : m.blocks)
    if (e.selected) return true;
  return false;
}

}  // namespace

PageMenu build_page_list(const Pak& pak) {
  PageMenu m;
  const size_t n = std::min(pak.blocks.size(), static_cast<size_t>(kMaxBlocks));
  m.blocks.resize(n);
  for (size_t i = 0; i < n; ++i) {
    PageEntry& e = m.blocks[i];
    if (pak.blocks[i].hidden) {
      e.to_print = true;
      continue;
    }
    // Letters start again on each screen: the 27th shown page is A on screen 2. Hidden blocks use
    // up no letter.
    e.letter = static_cast<char>('A' + m.num_shown % kLettersPerScreen);
    e.screen = m.num_shown / kLettersPerScreen + 1;
    ++m.num_shown;
  }
  m.last_block = static_cast<int>(n) - 1;
  // 26 pages give one screen and 27 give two; with no pages there is still one.
  m.maxpage = m.num_shown > 0 ? (m.num_shown - 1) / kLettersPerScreen + 1 : 1;
  go_to_screen(m, 1);
  return m;
}

// An out-of-range screen is clamped. With 30 pages, screen 1 ends at Z and screen 2 at D, from 29
// % 26 = 3.
void go_to_screen(PageMenu& m, int screen) {
  m.page = std::clamp(screen, 1, m.maxpage);
  m.menuend =
      m.page < m.maxpage || m.num_shown == 0 ? 'Z' : static_cast<char>('A' + (m.num_shown - 1) % kLettersPerScreen);
  m.ablock = 0;
  for (size_t i = 0; i < m.blocks.size(); ++i) {
    if (m.blocks[i].letter && m.blocks[i].screen == m.page) {
      m.ablock = static_cast<int>(i);
      break;
    }
  }
}

int block_of_letter(const PageMenu& m, char letter) {
  if (letter < 'A' || letter > m.menuend) return -1;
  for (size_t i = 0; i < m.blocks.size(); ++i)
    if (m.blocks[i].letter == letter && m.blocks[i].screen == m.page) return static_cast<int>(i);
  return -1;
}

int selected_count(const PageMenu& m) {
  int n = 0;
  for (const PageEntry& e : m.blocks) n += e.selected ? 1 : 0;
  return n;
}

void toggle_page(PageMenu& m, size_t block) {
  PageEntry& e = m.blocks.at(block);
  // A hidden block must keep to_print, so it is left alone.
  if (!e.letter) return;
  e.selected = !e.selected;
  e.to_print = e.selected;
}

void select_all(PageMenu& m, bool on) {
  for (PageEntry& e : m.blocks)
    if (e.letter) e.selected = e.to_print = on;
}

std::string page_bits(const PageMenu& m) {
  // '@' is 0x40, with the bits for screens 1 to 6 clear. Letter A chosen on screens 1 and 3 gives
  // 0x40 | 1 | 4, the character 'E', in first place.
  std::string bits(kLettersPerScreen, '@');
  for (const PageEntry& e : m.blocks)
    if (e.letter && e.selected) bits[static_cast<size_t>(e.letter - 'A')] |= static_cast<char>(1 << (e.screen - 1));
  return bits;
}

void apply_page_bits(PageMenu& m, const std::string& bits) {
  for (PageEntry& e : m.blocks) {
    if (!e.letter) continue;
    const size_t i = static_cast<size_t>(e.letter - 'A');
    // Letters beyond the end of a short string come out unselected.
    const bool on = i < bits.size() && ((static_cast<unsigned char>(bits[i]) >> (e.screen - 1)) & 1);
    e.selected = e.to_print = on;
  }
}

std::vector<bool> to_print_marks(const PageMenu& m) {
  std::vector<bool> out;
  out.reserve(m.blocks.size());
  // With a hidden block followed by A and B, choosing B gives true, false, true; choosing nothing
  // gives three times false.
  const bool some = any_selected(m);  // hidden blocks print only beside a chosen page
  for (const PageEntry& e : m.blocks) out.push_back(e.to_print && some);
  return out;
}

}  // namespace tamsu
