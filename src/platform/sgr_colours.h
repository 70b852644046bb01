#pragma once
// How a PC attribute byte is shown with the terminal's SGR sequences.
//
// Colour adapters: bits 0-2 foreground, bit 3 bright foreground, bits 4-6
// background, bit 7 blink. The CGA numbers its colours blue=1, green=2, red=4;
// ANSI numbers them red=1, green=2, blue=4, so the bits are swapped.
//
// Blink: terminals with 16 colours or more show bit 7 as a bright background
// (as most PC programs ran with blink switched off); the others get SGR blink.
// Without colours (or NO_COLOR) the monochrome adapter's rules hold instead.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class ColourStyle {
  Mono,      // monochrome adapter rules: underline, intense, reverse, invisible
  Colour8,   // 8 colours: bold for bright foreground, SGR blink for bit 7
  Colour16,  // 16 colours: 90-97 bright foreground, 100-107 bright background
};

// Chooses from the environment: NO_COLOR wins, then the terminal's colour count
// from terminfo, COLORTERM and the TERM name.
ColourStyle choose_colour_style(std::string_view term, std::string_view colorterm, bool no_color);

// The ANSI number (0-7) of a CGA colour number (0-7).
int ansi_colour(int cga);

// What SGR leaves set: colours as their SGR numbers (39 and 49 are the
// terminal's own), and the renditions.
struct SgrState {
  uint8_t fg = 39;
  uint8_t bg = 49;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool operator==(const SgrState&) const = default;
};

// What of a state shows on a blank cell: the background and the renditions
// that draw there (reverse, underline); foreground, bold and blink do not.
inline SgrState blank_look(SgrState s) {
  if (!s.reverse) s.fg = 39;
  s.bold = false;
  s.blink = false;
  return s;
}

struct CellLook {
  SgrState state;
  std::string sgr;     // complete SGR sequence, independent of what came before
  bool blank = false;  // the character is not shown (monochrome invisible)
};

CellLook cell_look(uint8_t attribute, ColourStyle style);

// The shortest SGR sequence that turns `from` into `to`: only what changes, or
// a reset and what `to` needs, whichever is shorter. Empty when they agree.
std::string sgr_change(const SgrState& from, const SgrState& to);
// Applies the parameters of one SGR sequence ("1;33" of ESC[1;33m) to a state.
void apply_sgr(SgrState& state, std::string_view parameters);

}  // namespace platform
