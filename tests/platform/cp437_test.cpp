/*
 * Checks the code page 437 tables in both directions: each byte to its glyph, and a Unicode
 * character back to its byte, or -1 when no byte may stand for it.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"

using platform::cp437_from_unicode;
using platform::cp437_utf8;

TEST(Cp437, GlyphsSpotChecks) {
  struct Case {
    uint8_t byte;
    const char* utf8;
  } cases[] = {
      {0x00, " "},      {0xFF, "\u00a0"}, {'A', "A"},       {0x01, "\u263a"}, {0x0D, "\u266a"},
      {0x1F, "\u25bc"}, {0x7F, "\u2302"}, {0x80, "\u00c7"}, {0x9E, "\u20a7"}, {0xB0, "\u2591"},
      {0xB1, "\u2592"}, {0xB2, "\u2593"}, {0xB3, "\u2502"}, {0xBF, "\u2510"}, {0xC0, "\u2514"},
      {0xC4, "\u2500"}, {0xC5, "\u253c"}, {0xCD, "\u2550"}, {0xD9, "\u2518"}, {0xDA, "\u250c"},
      {0xDB, "\u2588"}, {0xE1, "\u00df"}, {0xE6, "\u00b5"}, {0xFD, "\u00b2"}, {0xFE, "\u25a0"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_utf8(c.byte), c.utf8) << "byte " << int(c.byte);
}

TEST(Cp437, EveryByteHasOneGlyphAndPrintableBytesRoundTrip) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_FALSE(cp437_utf8(static_cast<uint8_t>(c)).empty());
    // Byte 0 shows why the low codes are left out: its glyph is a space, which can only lead back
    // to 0x20. 0xFF does come back, through the no-break space.
    if (c >= 0x20 && c != 0x7F) {
      EXPECT_EQ(cp437_from_unicode(platform::cp437_glyph(static_cast<uint8_t>(c))), c);
    }
  }
  // The pictures of control codes never stand for typed control keys.
  EXPECT_EQ(cp437_from_unicode(U'\u263a'), -1);
  // The euro sign has no place in this code page.
  EXPECT_EQ(cp437_from_unicode(U'\u20ac'), -1);
  EXPECT_EQ(platform::utf8_from_cp437("\xDA\xC4\xBF"), "\u250c\u2500\u2510");
}
