/*
 * Handles a store's documents for printing in two separate ways. print_store starts an external
 * program on the store file and turns the outcome into a PrintRun, while store_print_text lays out
 * documents already in memory as plain text, wrapped and ended by a form feed.
 */
#include "text/doc_print.h"

#include <cstdio>
#include <filesystem>

namespace text {

namespace {

constexpr size_t kPrintWidth = 72;
constexpr std::string_view kIndent = "     ";

bool host_executable(const std::string& path) {
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(st)) return false;
  using std::filesystem::perms;
  return (st.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

// Cuts a long string at blanks into lines of the print width.
void wrap_into(std::string& out, std::string_view text, std::string_view first_prefix) {
  std::string_view prefix = first_prefix;
  // The body runs once even for an empty string, which therefore still prints a line with its
  // prefix.
  do {
    size_t take = std::min(text.size(), kPrintWidth);
    if (take < text.size()) {
      // Looks one character past the width, so a word ending exactly at 72 stays whole on its
      // line.
      const size_t blank = text.substr(0, take + 1).rfind(' ');
      if (blank != std::string_view::npos && blank > 0) take = blank;
    }
    out += prefix;
    out += text.substr(0, take);
    out += "\r\n";
    text.remove_prefix(take);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    prefix = kIndent;
  } while (!text.empty());
}

}  // namespace

std::string doc_print_binary(const platform::DosFs& fs, std::string_view dos_program) {
  // The program at the DOS path wins; the one beside the running executable is the fallback.
  if (auto host = fs.host_path(dos_program); host && host_executable(*host)) return *host;
  const std::string installed = platform::executable_dir() + "/" + std::string(kDocPrintBinary);
  return host_executable(installed) ? installed : std::string();
}

PrintRun print_store(StoreSession& s, std::string_view file) {
  if (!s.services.print_program_file) return PrintRun::cannot_start;
  const auto program = s.services.print_program_file(kDocPrintProgram);
  if (!program) return PrintRun::cannot_start;
  const std::string binary = doc_print_binary(s.fs, *program);
  if (binary.empty()) return PrintRun::cannot_start;
  const std::vector<std::string> argv = {binary, s.fs.full_dos_path(file)};
  platform::ChildResult r;
  if (s.services.run) {
    r = s.services.run(argv);
  } else {
    // The console is released only around a real child; a run service replaces all three steps.
    s.con.backend.suspend();
    r = platform::run_child(argv);
    s.con.backend.resume();
  }
  if (!r.started) return PrintRun::cannot_start;
  return r.exit_code == 0 ? PrintRun::printed : PrintRun::failed;
}

std::string store_print_text(std::string_view store_name, const std::vector<Doc>& docs) {
  std::string out = "Documents of " + std::string(store_name) + "\r\n\r\n";
  for (size_t i = 0; i < docs.size(); ++i) {
    // Deleted documents are left out, but the others keep their store numbers.
    if (is_deleted(docs[i])) continue;
    char number[8];
    // The remainder keeps the number to three digits, so it fits the buffer; document 1000 prints
    // as 0.
    std::snprintf(number, sizeof number, "%3d: ", static_cast<int>(i + 1) % 1000);
    bool first = true;
    for (const std::string& line : docs[i]) {
      wrap_into(out, line, first ? std::string_view(number) : kIndent);
      first = false;
    }
    out += "\r\n";
  }
  out += '\f';
  return out;
}

}  // namespace text
