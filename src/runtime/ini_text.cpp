/*
 * Splits settings text into entries and hands each one to a callback, and writes single values in
 * the quoted form that parse_value undoes. Reading is one forward pass: a line is checked for
 * length and NUL before its content is looked at, and the first bad line ends the pass with its
 * number and a reason.
 */
#include "runtime/ini_text.h"

namespace launcher {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view s) {
  const size_t a = s.find_first_not_of(kBlanks);
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(kBlanks) - a + 1);
}

// An empty rest counts as well, so one test covers blank lines, comment lines and what may follow
// a ']' or a closing quote.
bool starts_comment(std::string_view rest) { return rest.empty() || rest[0] == ';' || rest[0] == '#'; }

// The value after '=': quoted, or up to an inline comment.
bool parse_value(std::string_view raw, std::string& value, std::string& why) {
  raw = trim(raw);
  if (raw.empty() || raw[0] != '"') {
    // A ';' starts a comment only after a blank, so `a;b ; c` gives `a;b`. The search begins at 1
    // because it looks one character back, so a ';' in first place stays in the value.
    for (size_t i = 1; i < raw.size(); ++i)
      if (raw[i] == ';' && (raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
        raw = trim(raw.substr(0, i));
        break;
      }
    value = raw;
    return true;
  }
  value.clear();
  size_t i = 1;
  for (;; ++i) {
    if (i >= raw.size()) {
      why = "the closing quote is missing";
      return false;
    }
    if (raw[i] != '"') {
      value += raw[i];
    } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
      // Two quotes stand for one, and the extra step skips the second: `"a""b"` gives `a"b`. A
      // single quote ends the value.
      value += '"';
      ++i;
    } else {
      break;
    }
  }
  if (!starts_comment(trim(raw.substr(i + 1)))) {
    why = "only a comment may follow the closing quote";
    return false;
  }
  return true;
}

}  // namespace

int parse_ini(std::string_view text, const std::function<bool(const IniEntry&)>& on_entry, std::string& why) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 mark from an editor
  // One entry serves the whole text, so the section stays in force until the next header and is
  // empty before the first. A callback must copy what it wants to keep.
  IniEntry entry;
  size_t start = 0;
  while (start < text.size()) {
    ++entry.line;
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kIniMaxLine) {
      why = "longer than " + std::to_string(kIniMaxLine) + " characters";
      return entry.line;
    }
    if (line.find('\0') != std::string_view::npos) {
      why = "a NUL character";
      return entry.line;
    }
    const std::string_view t = trim(line);
    if (starts_comment(t)) continue;
    // `t` has at least one character here, since starts_comment has already taken the empty lines.
    if (t[0] == '[') {
      const size_t close = t.find(']');
      if (close == std::string_view::npos || !starts_comment(trim(t.substr(close + 1)))) {
        why = "a section name ends in ']'";
        return entry.line;
      }
      entry.section = trim(t.substr(1, close - 1));
      continue;
    }
    // The first '=' divides the line, so a value may contain more of them.
    const size_t equals = t.find('=');
    if (equals == std::string_view::npos || trim(t.substr(0, equals)).empty()) {
      why = "KEY = value expected";
      return entry.line;
    }
    entry.name = trim(t.substr(0, equals));
    if (!parse_value(t.substr(equals + 1), entry.value, why)) return entry.line;
    if (!on_entry(entry)) {
      // An empty `why` tells the caller that the callback stopped the reading and not a malformed
      // line.
      why.clear();
      return entry.line;
    }
  }
  return 0;
}

std::string ini_value(std::string_view value) {
  // An empty value counts as plain and is written as nothing, while `a;b` becomes `"a;b"`.
  const bool plain = value.find_first_of(";#\"") == std::string_view::npos && trim(value) == value;
  if (plain) return std::string(value);
  std::string out = "\"";
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace launcher
