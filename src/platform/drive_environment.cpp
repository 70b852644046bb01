/*
 * Turns the drive map, the current directory and name tables into single strings for environment
 * variables, and reads them back. The writers join "key=value" items with ';' and escape the
 * values; the readers share for_each_item, which splits at ';' before anything is unescaped. When
 * a map is taken over, the drives are mapped first and the current directory is applied after
 * them.
 */
#include "platform/drive_environment.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

// '%' is escaped as well as ';', or a folder really named "x%3B" would come back as "x;". "a;b%"
// becomes "a%3Bb%25".
std::string escaped(std::string_view dir) {
  std::string out;
  for (char c : dir) {
    if (c == ';')
      out += "%3B";
    else if (c == '%')
      out += "%25";
    else
      out += c;
  }
  return out;
}

std::string unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Just the two sequences that escaped writes are decoded, in upper case; "%41" or a '%' at the
    // end stays as it is. Decoding in one pass turns "%253B" into "%3B" and not into ';'.
    if (text[i] == '%' && text.substr(i + 1, 2) == "3B") {
      out += ';';
      i += 2;
    } else if (text[i] == '%' && text.substr(i + 1, 2) == "25") {
      out += '%';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string drive_map_text(const std::map<char, std::string>& drives) {
  std::string out;
  for (auto& [letter, dir] : drives) {
    if (!out.empty()) out += ';';
    out += std::string(1, letter) + "=" + escaped(dir);
  }
  return out;
}

// Calls fn with each ';'-separated item of the text.
template <typename Fn>
void for_each_item(std::string_view text, Fn fn) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    fn(text.substr(start, end - start));
    start = end + 1;
  }
}

bool apply_drive_map(DosFs& fs, std::string_view text) {
  char first = 0;
  for_each_item(text, [&](std::string_view item) {
    // Needs a letter, '=' and at least one character of folder, so "C=" is skipped without ending
    // the loop.
    if (item.size() < 3 || item[1] != '=' || !std::isalpha(static_cast<unsigned char>(item[0]))) return;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
    fs.map_drive(letter, unescaped(item.substr(2)));
    if (!first) first = letter;
  });
  if (first) fs.set_current_drive(fs.drive_mapped('C') ? 'C' : first);
  return first != 0;
}

std::string current_dir_text(const DosFs& fs) {
  const char drive = fs.current_drive();
  return std::string(1, drive) + ":\\" + fs.current_dir(drive);
}

std::map<std::string, std::string> drive_environment(const std::map<char, std::string>& drives, const DosFs& fs) {
  return {{kDrivesEnv, drive_map_text(drives)}, {kCurrentDirEnv, current_dir_text(fs)}};
}

bool take_drive_environment(DosFs& fs) {
  return take_drive_environment(fs, std::getenv(kDrivesEnv), std::getenv(kCurrentDirEnv));
}

bool take_drive_environment(DosFs& fs, const char* map, const char* cwd) {
  if (!map || !apply_drive_map(fs, map)) return false;
  // The drive letter is tested before cwd[1] is read, so an empty text is never read past its end.
  // A directory that is not taken still leaves the result true, since the drives are mapped.
  if (cwd && cwd[0] && cwd[1] == ':' && fs.set_current_drive(cwd[0])) fs.set_current_dir(cwd[0], cwd + 2);
  return true;
}

std::string table_text(const std::map<std::string, std::string>& table) {
  std::string out;
  for (auto& [name, value] : table) {
    if (!out.empty()) out += ';';
    out += escaped(name) + "=" + escaped(value);
  }
  return out;
}

std::map<std::string, std::string> table_from_text(std::string_view text) {
  std::map<std::string, std::string> out;
  for_each_item(text, [&](std::string_view item) {
    const size_t eq = item.find('=');
    // The first '=' ends the name, so a value may contain more of them. An empty value is kept, an
    // empty name is dropped, and of two equal names the later wins.
    if (eq != std::string_view::npos && eq > 0) out[unescaped(item.substr(0, eq))] = unescaped(item.substr(eq + 1));
  });
  return out;
}

}  // namespace platform
