/*
 * Works on strings alone: it derives two paths from an environment variable, builds the text of
 * the data file and picks areas out of the returned text. Opening, reading and deleting files is
 * left to the callers.
 */
#include "tools/sketch_exchange.h"

#include "console/number_format.h"
#include "console/text_utils.h"

namespace tools {

namespace {

constexpr size_t kLineMax = 1000;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(console::to_upper(static_cast<uint8_t>(c)));
  return s;
}

// The text after "KEY:" up to ";" or the end, when APEX3 holds it.
std::optional<std::string> part_of(const std::optional<std::string>& apex3, std::string_view key) {
  // The search runs on an upper-case copy, so the key must be in upper case, while the result is
  // cut from the original and keeps its case. Offsets agree because each byte is changed in place:
  // "dir:C:\Apex;ex:D:\X" with "DIR:" gives "C:\Apex".
  if (!apex3) return std::nullopt;
  const std::string up = upper(*apex3);
  const size_t at = up.find(key);
  if (at == std::string::npos) return std::nullopt;
  const size_t from = at + key.size();
  const size_t end = apex3->find(';', from);
  return apex3->substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

std::string apex_directory(const std::optional<std::string>& apex3) {
  auto dir = part_of(apex3, "DIR:");
  // Room is kept for a backslash and the 8 characters of the program name: 79 - 1 - 8 leaves at
  // most 70 for the directory.
  if (!dir || dir->empty() || dir->size() + 1 + kApexProgram.size() > kDosPath) return "\\APEX\\";
  if (dir->back() != '\\') *dir += '\\';
  return *dir;
}

std::string xchange_path(const std::optional<std::string>& apex3, std::string_view current_dir) {
  if (auto ex = part_of(apex3, "EX:"); ex && !ex->empty() && ex->size() <= kDosPath) return *ex;
  std::string dir(current_dir);
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir + std::string(kXchangeName);
}

std::string apex_data_text(const std::array<std::string, 9>& texts) {
  std::string out;
  // Taken by value, as the loop changes it. A CR LF pair inside a text becomes two blanks.
  for (std::string t : texts) {
    for (char& c : t)
      if (c == '\r' || c == '\n') c = ' ';
    out += t + "\r\n";
  }
  return out;
}

std::vector<double> xchange_areas(std::string_view text) {
  std::vector<std::string> lines;
  // A line feed at the very end adds no empty line, because nothing is left after it.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, kLineMax));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  std::vector<double> out;
  // Indexes count from 0, so these are the 2nd, 3rd, 4th, 6th and 8th lines. Stopping at the first
  // missing one keeps each area at the index of its label: a text of six lines gives four areas.
  for (size_t line : {1, 2, 3, 5, 7}) {
    if (line >= lines.size()) break;
    out.push_back(console::parse_number(lines[line], static_cast<int>(lines[line].size())).value);
  }
  return out;
}

}  // namespace tools
