#pragma once
// The PC character set (code page 437) at the terminal boundary: the glyph each
// byte shows on screen, and the byte a typed character stands for.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character that the PC shows for a byte (0 and 0xFF show blank).
char32_t cp437_glyph(uint8_t c);
// The same glyph encoded as UTF-8 (1 to 3 bytes).
std::string_view cp437_utf8(uint8_t c);
// A whole CP437 text as UTF-8.
std::string utf8_from_cp437(std::string_view text);
// The byte for a typed character, or -1 when the PC has none. Only 32-255:
// the pictures of the control codes never stand for typed control keys.
int cp437_from_unicode(char32_t u);
// The code point of UTF-8 text at `i`, moving `i` past it; -1 (and `i` past
// the first byte) for a sequence that is not well-formed UTF-8.
int32_t next_utf8_code_point(std::string_view text, size_t& i);

}  // namespace platform
