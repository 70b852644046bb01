/*
 * Reads the version stamp out of a form map file and builds such a file from text. Both directions
 * share one layout: a head, a Ctrl-Z byte (26), then data lines of which the first starts with "1"
 * and the eighth holds the stamp. Loading falls back to the default stamp on failure, while
 * building returns an empty string and sets `error`.
 */
#include "report/version_stamp.h"

#include <cstdio>

#include "console/text_utils.h"
#include "platform/file_handle.h"

namespace report {

namespace {

// One whole line, however long; false at the end of the file.
bool read_line(FILE* f, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    line += static_cast<char>(c);
    if (c == '\n') return true;
  }
  return !line.empty();
}

}  // namespace

// At most four characters of the extension are used, which keeps the base name within eight:
// "ABCDE" gives "ABCD_MAP.FMI".
std::string form_map_name(std::string_view report_ext) { return std::string(report_ext.substr(0, 4)) + "_MAP.FMI"; }

std::string load_version_stamp(const platform::DosFs& fs, std::string_view report_ext) {
  std::string stamp(kDefaultVersionStamp);
  platform::FileHandle f(fs.open(form_map_name(report_ext), "rb"));
  if (!f) return stamp;
  int c;
  while ((c = std::fgetc(f.get())) != EOF && c != 26) {
  }
  if (c == EOF || std::fgetc(f.get()) != '1') return stamp;
  // The rest of the marker's line is the first of the eight.
  std::string line;
  // Each pass overwrites `line`, so after eight passes it holds the eighth line.
  for (int i = 0; i < 8; ++i)
    if (!read_line(f.get(), line)) return stamp;
  console::trim_right(line);
  if (!line.empty()) stamp = line.substr(0, kVersionStampMax);
  return stamp;
}

std::string build_form_map(std::string_view source, std::string& error) {
  std::string head, data;
  // -1 means still in the head; "@data" sets it to 0, and from there it counts data lines.
  int data_lines = -1;
  std::string stamp;
  while (!source.empty()) {
    size_t nl = source.find('\n');
    std::string line(source.substr(0, nl));
    source.remove_prefix(nl == std::string_view::npos ? source.size() : nl + 1);
    console::trim_right(line);
    if (data_lines < 0) {
      if (line == "@data")
        data_lines = 0;
      else
        head += line + "\r\n";
      continue;
    }
    if (data_lines == 0 && (line.empty() || line[0] != '1')) {
      error = "the first data line must start with 1";
      return {};
    }
    // Counted before the test, so the line starting with "1" is number 1 and the stamp number 8.
    // Later lines are copied too.
    if (++data_lines == 8) stamp = line;
    data += line + "\r\n";
  }
  if (data_lines < 8 || stamp.empty()) {
    error = "the data part needs eight lines, the version stamp on the eighth";
    return {};
  }
  return head + static_cast<char>(26) + data;
}

}  // namespace report
