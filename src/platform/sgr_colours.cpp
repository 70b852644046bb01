/*
 * Turns PC attribute bytes into SGR sequences by way of SgrState, the form that its functions
 * share. The style is chosen first, from the terminal's name and settings; with it an attribute
 * becomes a state and a sequence that stands alone. Two states give the shorter step between them,
 * and the parameters of a sequence can be read back into a state. Nothing is remembered between
 * calls, and terminfo's current terminal is put back after a lookup.
 */
#include "platform/sgr_colours.h"

#include <algorithm>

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

SgrState mono_state(uint8_t a) {
  SgrState s;
  const int fg = a & 0x07, bg = (a >> 4) & 0x07;
  // Bright and blink are dropped too: 0x88 gives the same plain state as 0x00.
  if (fg == 0 && bg == 0) return s;  // invisible: shown as blanks
  // Only 0x70 and its bright or blinking forms reverse; other backgrounds are ignored, so 0x71 is
  // underlined on the normal background.
  if (bg == 7 && fg == 0)
    s.reverse = true;
  else if (fg == 1)
    s.underline = true;
  s.bold = a & 0x08;
  s.blink = a & 0x80;
  return s;
}

SgrState colour_state(uint8_t a, ColourStyle style) {
  SgrState s;
  const int fg = ansi_colour(a & 0x07), bg = ansi_colour((a >> 4) & 0x07);
  const bool bright = a & 0x08, blink = a & 0x80;
  // 0x9E, bright yellow on blue with bit 7 set, becomes 93 and 104 here, but 33, 44, bold and
  // blink with 8 colours.
  if (style == ColourStyle::Colour16) {
    s.fg = static_cast<uint8_t>((bright ? 90 : 30) + fg);
    s.bg = static_cast<uint8_t>((blink ? 100 : 40) + bg);
  } else {
    s.fg = static_cast<uint8_t>(30 + fg);
    s.bg = static_cast<uint8_t>(40 + bg);
    s.bold = bright;
    s.blink = blink;
  }
  return s;
}

void add(std::string& params, int n) {
  if (!params.empty()) params += ';';
  params += std::to_string(n);
}

// The parameters that set `to` on a freshly reset terminal.
std::string from_reset(const SgrState& to) {
  std::string p;
  if (to.reverse) add(p, 7);
  if (to.underline) add(p, 4);
  if (to.bold) add(p, 1);
  if (to.blink) add(p, 5);
  if (to.fg != 39) add(p, to.fg);
  if (to.bg != 49) add(p, to.bg);
  return p;
}

}  // namespace

// The mask keeps the index inside the table, so 9 is taken as 1 and gives 4.
int ansi_colour(int cga) { return kAnsiOfCga[cga & 7]; }

ColourStyle choose_colour_style(std::string_view term, std::string_view colorterm, bool no_color) {
  if (no_color || term.empty() || term == "dumb") return ColourStyle::Mono;
  // Any COLORTERM text settles it before terminfo is asked, but not for an empty or dumb TERM.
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
  // Fewer than 8 colours, or an entry that states no count.
  return ColourStyle::Mono;
}

CellLook cell_look(uint8_t a, ColourStyle style) {
  CellLook look;
  if (style == ColourStyle::Mono) {
    look.state = mono_state(a);
    look.blank = (a & 0x77) == 0;
  } else {
    look.state = colour_state(a, style);
  }
  const std::string p = from_reset(look.state);
  look.sgr = "\x1b[0" + (p.empty() ? std::string() : ";" + p) + "m";
  return look;
}

std::string sgr_change(const SgrState& from, const SgrState& to) {
  if (from == to) return {};
  std::string delta;
  if (to.reverse != from.reverse) add(delta, to.reverse ? 7 : 27);
  if (to.underline != from.underline) add(delta, to.underline ? 4 : 24);
  if (to.bold != from.bold) add(delta, to.bold ? 1 : 22);
  if (to.blink != from.blink) add(delta, to.blink ? 5 : 25);
  if (to.fg != from.fg) add(delta, to.fg);
  if (to.bg != from.bg) add(delta, to.bg);
  const std::string reset = from_reset(to);
  // ESC[m resets; ESC[0;p is one byte longer than ESC[p.
  if (reset.empty()) return "\x1b[m";
  // From reverse, underline and bold to bold alone, "27;24" takes five characters and "0;1" three,
  // so the reset wins; a tie keeps the delta.
  if (reset.size() + 2 < delta.size()) return "\x1b[0;" + reset + "m";
  return "\x1b[" + delta + "m";
}

void apply_sgr(SgrState& s, std::string_view parameters) {
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(parameters.find(';', start), parameters.size());
    // An empty parameter stays 0 and resets, so "" and the end of "1;" both clear the state.
    int n = 0;
    for (size_t i = start; i < end; ++i)
      if (parameters[i] >= '0' && parameters[i] <= '9') n = n * 10 + (parameters[i] - '0');
    switch (n) {
      case 0: s = SgrState{}; break;
      case 1: s.bold = true; break;
      case 22: s.bold = false; break;
      case 4: s.underline = true; break;
      case 24: s.underline = false; break;
      case 5: s.blink = true; break;
      case 25: s.blink = false; break;
      case 7: s.reverse = true; break;
      case 27: s.reverse = false; break;
      default:
        if ((n >= 30 && n <= 39) || (n >= 90 && n <= 97))
          s.fg = static_cast<uint8_t>(n);
        else if ((n >= 40 && n <= 49) || (n >= 100 && n <= 107))
          s.bg = static_cast<uint8_t>(n);
    }
    if (end >= parameters.size()) return;
    start = end + 1;
  }
}

}  // namespace platform

#include <term.h>  // last: its macros must not reach the code above

namespace platform {
namespace {

int terminfo_colours(const std::string& term) {
  int error = 0;
  TERMINAL* saved = cur_term;
  // With an error pointer given, setupterm returns on failure instead of ending the program.
  if (setupterm(term.c_str(), -1, &error) != 0) {
    set_curterm(saved);
    return -1;
  }
  const int colours = tigetnum("colors");
  del_curterm(cur_term);
  set_curterm(saved);
  // A missing count becomes 0, since -1 would make the caller judge by the name.
  return colours < 0 ? 0 : colours;
}

}  // namespace
}  // namespace platform
