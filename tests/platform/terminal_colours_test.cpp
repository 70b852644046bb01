#include <gtest/gtest.h>

#include "platform/sgr_colours.h"

using platform::cell_look;
using platform::ColourStyle;

TEST(TerminalColours, CgaOrderIsNotAnsiOrder) {
  const int expected[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
  for (int cga = 0; cga < 8; ++cga) EXPECT_EQ(platform::ansi_colour(cga), expected[cga]) << cga;
}

TEST(TerminalColours, AttributesBecomeSgr) {
  struct Case {
    uint8_t attribute;
    ColourStyle style;
    const char* sgr;
  } cases[] = {
      {0x07, ColourStyle::Colour16, "\x1b[0;37;40m"},
      {0x1E, ColourStyle::Colour16, "\x1b[0;93;44m"},   // yellow on blue
      {0x4F, ColourStyle::Colour16, "\x1b[0;97;41m"},   // white on red
      {0x36, ColourStyle::Colour16, "\x1b[0;33;46m"},   // brown on cyan
      {0x9F, ColourStyle::Colour16, "\x1b[0;97;104m"},  // blink: bright blue background
      {0xC0, ColourStyle::Colour16, "\x1b[0;30;101m"},
      {0x1E, ColourStyle::Colour8, "\x1b[0;1;33;44m"},
      {0x9F, ColourStyle::Colour8, "\x1b[0;1;5;37;44m"},
      {0x07, ColourStyle::Mono, "\x1b[0m"},
      {0x01, ColourStyle::Mono, "\x1b[0;4m"},    // underline
      {0x09, ColourStyle::Mono, "\x1b[0;4;1m"},  // bright underline
      {0x0F, ColourStyle::Mono, "\x1b[0;1m"},    // intense
      {0x70, ColourStyle::Mono, "\x1b[0;7m"},    // reverse
      {0xF0, ColourStyle::Mono, "\x1b[0;7;5m"},
      {0x87, ColourStyle::Mono, "\x1b[0;5m"},
  };
  for (const Case& c : cases) {
    const auto look = cell_look(c.attribute, c.style);
    EXPECT_EQ(look.sgr, c.sgr) << std::hex << int(c.attribute) << " style " << int(c.style);
    EXPECT_FALSE(look.blank);
  }
}

// From one cell's look to the next only what changes is sent, or a reset
// when that is shorter.
TEST(TerminalColours, ChangesSendOnlyWhatDiffers) {
  struct Case {
    uint8_t from, to;
    ColourStyle style;
    const char* sgr;
  } cases[] = {
      {0x1E, 0x1E, ColourStyle::Colour16, ""},
      {0x1E, 0x1F, ColourStyle::Colour16, "\x1b[97m"},     // foreground only
      {0x1E, 0x7E, ColourStyle::Colour16, "\x1b[47m"},     // background only
      {0x1E, 0x70, ColourStyle::Colour16, "\x1b[30;47m"},  // both
      {0x1E, 0x17, ColourStyle::Colour8, "\x1b[22;37m"},   // bold off, foreground
      {0x17, 0x1F, ColourStyle::Colour8, "\x1b[1m"},       // bright: bold only
      {0x9F, 0x17, ColourStyle::Colour8, "\x1b[22;25m"},   // bold and blink off
      {0x70, 0x07, ColourStyle::Mono, "\x1b[m"},           // to the plain look: reset
      {0x09, 0x01, ColourStyle::Mono, "\x1b[22m"},
      {0x01, 0x70, ColourStyle::Mono, "\x1b[0;7m"},  // reset is shorter than 7;24
      {0xF9, 0x07, ColourStyle::Mono, "\x1b[m"},
  };
  for (const Case& c : cases) {
    const auto from = cell_look(c.from, c.style).state, to = cell_look(c.to, c.style).state;
    const std::string change = platform::sgr_change(from, to);
    EXPECT_EQ(change, c.sgr) << std::hex << int(c.from) << "->" << int(c.to);
    platform::SgrState played = from;
    if (!change.empty()) platform::apply_sgr(played, change.substr(2, change.size() - 3));
    EXPECT_TRUE(played == to) << std::hex << int(c.from) << "->" << int(c.to);
  }
}

TEST(TerminalColours, MonochromeInvisibleHidesTheCharacter) {
  for (uint8_t a : {0x00, 0x08, 0x80, 0x88}) EXPECT_TRUE(cell_look(a, ColourStyle::Mono).blank) << int(a);
  EXPECT_FALSE(cell_look(0x00, ColourStyle::Colour16).blank);  // black on black is the colours' business
}

TEST(TerminalColours, StyleFollowsTheEnvironment) {
  using platform::choose_colour_style;
  EXPECT_EQ(choose_colour_style("xterm-256color", "", true), ColourStyle::Mono);  // NO_COLOR
  EXPECT_EQ(choose_colour_style("dumb", "", false), ColourStyle::Mono);
  EXPECT_EQ(choose_colour_style("", "", false), ColourStyle::Mono);
  EXPECT_EQ(choose_colour_style("vt100", "", false), ColourStyle::Mono);  // terminfo: no colours
  EXPECT_EQ(choose_colour_style("xterm-256color", "", false), ColourStyle::Colour16);
  EXPECT_EQ(choose_colour_style("xterm", "truecolor", false), ColourStyle::Colour16);
  EXPECT_EQ(choose_colour_style("linux", "", false), ColourStyle::Colour8);
  EXPECT_EQ(choose_colour_style("screen", "", false), ColourStyle::Colour8);
  EXPECT_EQ(choose_colour_style("no-such-terminal-256color", "", false), ColourStyle::Colour16);
}
