#pragma once
// Case folding of the letters that flags, keys, switches and file names hold.
// A flag letter in lower case is a setting the PCD locked.
#include <cctype>
#include <string>
#include <string_view>

namespace tamsu {

inline char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
inline char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline std::string upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) out += upper(c);
  return out;
}

inline bool locked(char flag) { return std::islower(static_cast<unsigned char>(flag)) != 0; }

}  // namespace tamsu
