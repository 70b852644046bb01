#pragma once
// Report and addendum files as bytes, written straight by tests that need
// another report on the disk.
#include <map>
#include <string>
#include <vector>

namespace test_support {

// A report of this form and `version`: every value empty but those given by
// sequence; `values` of them in all (the current layout's 1071 by default).
inline std::string report_bytes(const std::map<int, std::string>& given, int version = 5, int values = 1071) {
  std::string bytes(128, '\0');
  bytes.replace(0, 5, "1025:");
  bytes[6] = static_cast<char>(version);
  bytes += '\x1A';
  for (int seq = 0; seq < values; ++seq) {
    auto it = given.find(seq);
    if (it != given.end()) bytes += it->second;
    bytes += '\0';
  }
  return bytes;
}

// An addendum file whose given sections hold one line each (with a hard end).
inline std::string addendum_bytes(const std::map<int, std::string>& lines) {
  const std::string empty("\x07\xFF\xFF\xFF\xFF\x00\x00\x00", 8);
  std::string out(1, '\x02');
  for (int s = 0; s < 13; ++s) {
    auto it = lines.find(s);
    if (it == lines.end()) {
      out += empty;
      continue;
    }
    out += static_cast<char>(it->second.size() + 7);
    out += std::string("\xFF\xFF\xFF\xFF", 4) + it->second + std::string("\x00\x01\x00", 3);
  }
  return out;
}

}  // namespace test_support
