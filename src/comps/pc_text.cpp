/*
 * Converts text between Unicode encodings and the PC character set, one code point at a time. Both
 * inward conversions share one routine that substitutes and counts what has no PC equivalent, so
 * they treat line ends and tabs alike. The caller may pass no counter.
 */
#include "comps/pc_text.h"

#include "platform/cp437.h"

namespace comps {

namespace {

void put(std::string& out, int32_t cp, int* missing) {
  // Line ends stay for the reader of the text; a tab is a blank.
  const int b = cp == '\n' || cp == '\r' ? cp
                : cp == '\t'             ? ' '
                : cp < 0                 ? -1
                                         : platform::cp437_from_unicode(static_cast<char32_t>(cp));
  if (b < 0) {
    out += '?';
    if (missing) ++*missing;
  } else {
    out += static_cast<char>(b);
  }
}

}  // namespace

bool is_utf8(std::string_view text) {
  // The loop has no step of its own because next_utf8_code_point moves i forward.
  for (size_t i = 0; i < text.size();)
    if (platform::next_utf8_code_point(text, i) < 0) return false;
  return true;
}

std::string pc_from_utf8(std::string_view utf8, int* missing) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0x20 && b < 0x7F) {  // most of a sales export
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    put(out, platform::next_utf8_code_point(utf8, i), missing);
  }
  return out;
}

std::string pc_from_latin1(std::string_view latin1, int* missing) {
  std::string out;
  out.reserve(latin1.size());
  for (unsigned char c : latin1) put(out, c, missing);
  return out;
}

std::string utf8_from_pc(std::string_view pc) {
  // One byte outside printable ASCII, a line end included, sends the whole text through the
  // conversion; otherwise a plain copy is enough.
  for (unsigned char c : pc)
    if (c < 0x20 || c >= 0x7F) return platform::utf8_from_cp437(pc);
  return std::string(pc);
}

}  // namespace comps
