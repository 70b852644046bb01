/*
 * Classifies and converts characters by fixed ASCII ranges, whatever the locale, and trims, cuts
 * and searches short texts.
 */
#include "console/text_utils.h"

namespace console {

int to_upper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
int to_lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

std::string upper_text(std::string_view text) {
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(to_upper(static_cast<unsigned char>(c)));
  return out;
}
bool is_printable(int c) { return c >= 32 && c <= 126; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_ascii(int c) { return c >= 0 && c <= 127; }
bool is_blank(int c) { return c == '\t' || c == '\n' || c == ' '; }

// The result is a view into the caller's text, even when that is all blanks, so it must not
// outlive it.
std::string_view skip_blanks(std::string_view text) {
  const size_t at = text.find_first_not_of(" \t\n");
  return at == std::string_view::npos ? text.substr(text.size()) : text.substr(at);
}

void trim_right(std::string& text) {
  const size_t last = text.find_last_not_of(" \t\r\n");
  text.erase(last == std::string::npos ? 0 : last + 1);
}

// "a.b.c" becomes "a" and returns 1. A leading dot returns 0, which is distinct from having no
// dot.
std::optional<size_t> cut_extension(std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return std::nullopt;
  name.erase(dot);
  return dot;
}

int find_in_set(int code, std::string_view set) {
  // Tested before the cast to char, which would turn 0x13B into 0x3B, a semicolon.
  if (code <= 0 || code > 255) return 0;
  const size_t at = set.find(static_cast<char>(code));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace console
