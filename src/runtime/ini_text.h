#pragma once
// The text form of KEDGE.INI: "[section]" lines, "KEY = value" lines, and
// comment lines starting with ';' or '#'. A value is taken whole: one that
// holds characters the form gives a meaning (';', '#', '"', blanks at its
// ends) is written in double quotes, with a quote inside doubled. An unquoted
// value ends where " ;" starts a comment, as it always has.
#include <functional>
#include <string>
#include <string_view>

namespace launcher {

// Longest line, line end not counted: room for a host path of the longest
// kind, quoted. A longer line is refused, never split.
inline constexpr size_t kIniMaxLine = 8192;

struct IniEntry {
  int line = 0;
  std::string section;
  std::string name;
  std::string value;
};

// Calls `on_entry` for every KEY = value line, in order, until it returns
// false. Returns 0 when the whole text was read, else the line where reading
// stopped; `why` says what was wrong there unless `on_entry` stopped it.
int parse_ini(std::string_view text, const std::function<bool(const IniEntry&)>& on_entry, std::string& why);

// A value as written: quoted only when it has to be. A value cannot hold a
// line end; the caller refuses one.
std::string ini_value(std::string_view value);

}  // namespace launcher
