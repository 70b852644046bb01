#include "platform/sgr_colours.h"

namespace platform {
namespace {

// CGA colour number -> ANSI colour number.
constexpr int kAnsiOfCga[8] = {
    0,  // black
    4,  // blue
    2,  // green
    6,  // cyan
    1,  // red
    5,  // magenta
    3,  // brown (shown as the terminal's dark yellow)
    7,  // light grey
};

// Colour count from the terminfo entry, -1 when there is none. Kept apart:
// <term.h> defines macros with everyday names.
int terminfo_colours(const std::string& term);

CellLook mono_look(uint8_t a) {
  CellLook look;
  const int fg = a & 0x07, bg = (a >> 4) & 0x07;
  if (fg == 0 && bg == 0) {
    look.sgr = "\x1b[0m";
    look.blank = true;
    return look;
  }
  std::string s = "\x1b[0";
  if (bg == 7 && fg == 0) {
    s += ";7";
  } else if (fg == 1) {
    s += ";4";
  }
  if (a & 0x08) s += ";1";
  if (a & 0x80) s += ";5";
  look.sgr = s + "m";
  return look;
}

}  // namespace

int ansi_colour(int cga) { return kAnsiOfCga[cga & 7]; }

ColourStyle choose_colour_style(std::string_view term, std::string_view colorterm, bool no_color) {
  if (no_color || term.empty() || term == "dumb") return ColourStyle::Mono;
  if (!colorterm.empty()) return ColourStyle::Colour16;
  const std::string name(term);
  const int colours = terminfo_colours(name);
  if (colours >= 16) return ColourStyle::Colour16;
  if (colours >= 8) return ColourStyle::Colour8;
  if (colours < 0) {
    // Unknown to terminfo: trust the name.
    if (name.find("256color") != std::string::npos || name.find("direct") != std::string::npos)
      return ColourStyle::Colour16;
    return ColourStyle::Colour8;
  }
  return ColourStyle::Mono;
}

CellLook cell_look(uint8_t a, ColourStyle style) {
  if (style == ColourStyle::Mono) return mono_look(a);
  const int fg = ansi_colour(a & 0x07), bg = ansi_colour((a >> 4) & 0x07);
  const bool bright = a & 0x08, blink = a & 0x80;
  CellLook look;
  if (style == ColourStyle::Colour16) {
    look.sgr = "\x1b[" + std::to_string((bright ? 90 : 30) + fg) + ";" + std::to_string((blink ? 100 : 40) + bg) + "m";
  } else {
    look.sgr = std::string("\x1b[0") + (bright ? ";1" : "") + (blink ? ";5" : "") + ";" + std::to_string(30 + fg) +
               ";" + std::to_string(40 + bg) + "m";
  }
  return look;
}

}  // namespace platform

#include <term.h>  // last: its macros must not reach the code above

namespace platform {
namespace {

int terminfo_colours(const std::string& term) {
  int error = 0;
  TERMINAL* saved = cur_term;
  if (setupterm(term.c_str(), -1, &error) != 0) {
    set_curterm(saved);
    return -1;
  }
  const int colours = tigetnum("colors");
  del_curterm(cur_term);
  set_curterm(saved);
  return colours < 0 ? 0 : colours;
}

}  // namespace
}  // namespace platform
