#pragma once
// A PostScript string literal of CP437 bytes: brackets and backslashes
// escaped, anything outside printable ASCII as an octal escape, so no text
// of a report can end the string or start a line of its own.
#include <cstdio>
#include <string>
#include <string_view>

namespace tamsu {

inline std::string ps_string(std::string_view text) {
  std::string out = "(";
  for (unsigned char c : text) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + ")";
}

}  // namespace tamsu
