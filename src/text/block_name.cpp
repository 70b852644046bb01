// The block-name prompt of the section editor's block files.
#include <algorithm>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "text/block_file.h"

namespace text {

namespace {

constexpr int kTop = 8, kLeft = 26, kBottom = 23, kRight = 51;
constexpr int kPromptRow = 10, kEntryRow = 11, kEntryCol = 29, kEntryWidth = 20;
constexpr int kListRow = 13, kListCol = 33, kExtCol = 42, kPageSize = 10, kMaxNames = 300;
constexpr int kListColour = 7, kPromptColour = 3;

// Keeps the last backslash. Without one, rfind gives npos, npos + 1 wraps to 0 and the result is
// empty.
std::string_view dir_of(std::string_view path) { return path.substr(0, path.rfind('\\') + 1); }

// A dot before the last backslash belongs to a directory, so "C:\A.B\NAME" has no extension.
std::string ext_of(std::string_view path) {
  const size_t slash = path.rfind('\\');
  const size_t dot = path.rfind('.');
  return dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)
             ? std::string()
             : std::string(path.substr(dot + 1));
}

// Expects upper case; the callers convert first, and a lower-case letter would be refused.
bool accepted_char(char c, bool restricted) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return !restricted && (c == '*' || c == '\\' || c == '.' || c == ':' || c == '-');
}

struct Listing {
  std::vector<std::pair<std::string, std::string>> names;  // name part, extension
  int first = 0;
};

// Keeps files whose name part could be typed at the prompt or holds a hyphen, and leaves out
// SCRAP. The limit of 300 applies in the order the files are found, before the sort, so in a
// larger directory the list need not hold the alphabetically first names.
Listing list_names(const platform::DosFs& fs, const std::string& pattern) {
  Listing l;
  for (const platform::FindEntry& f : fs.find(pattern)) {
    if (f.directory || static_cast<int>(l.names.size()) >= kMaxNames) continue;
    const std::string name = console::upper_text(f.name);
    const size_t dot = name.find('.');
    const std::string base = name.substr(0, dot);
    if (base.empty() || base == "SCRAP" ||
        !std::all_of(base.begin(), base.end(), [](char c) { return accepted_char(c, true) || c == '-'; }))
      continue;
    l.names.emplace_back(base, dot == std::string::npos ? std::string() : name.substr(dot + 1));
  }
  // Sorts by name and, for equal names, by extension.
  std::sort(l.names.begin(), l.names.end());
  return l;
}

void draw(console::Console& con, const std::string& pattern, std::string_view prompt, const Listing& l,
          const std::string& typed, bool show_ext) {
  console::framed_window(con, kLeft, kTop, kRight, kBottom, "", 11);
  console::put_text(con, kTop, kLeft + 1, pattern.substr(0, kRight - kLeft - 1), console::colour::title);
  const int width = kRight - kLeft + 1;
  console::put_text(con, kPromptRow, kLeft + (width - static_cast<int>(prompt.size())) / 2, prompt, kPromptColour);
  console::put_text(con, kBottom, 34, "PGUP/PGDN", kPromptColour);
  std::string entry = typed;
  // Pads the typed text with underscores to show the 20 columns of the entry; may_add keeps the
  // text from being longer than that.
  entry.resize(kEntryWidth, '_');
  console::put_text(con, kEntryRow, kEntryCol, entry, kListColour);
  for (int i = 0; i < kPageSize; ++i) {
    const int at = l.first + i;
    if (at >= static_cast<int>(l.names.size())) break;
    console::put_text(con, kListRow + i, kListCol, l.names[static_cast<size_t>(at)].first, kListColour);
    if (show_ext) console::put_text(con, kListRow + i, kExtCol, l.names[static_cast<size_t>(at)].second, kListColour);
  }
  // Comes last so that the cursor stays in the entry and not behind the list.
  console::set_cursor(con, kEntryRow, kEntryCol + static_cast<int>(typed.size()));
}

// Whether the character may follow the text typed so far.
bool may_add(const std::string& t, char c, bool restricted) {
  if (!accepted_char(c, restricted) || t.size() >= static_cast<size_t>(kEntryWidth)) return false;
  // A colon fits only as the second character, behind a drive letter.
  if (c == ':') return t.size() == 1;
  if (c == '\\') return t.empty() || t.back() != '\\';
  // The 8 and 3 character limits apply to the part behind the last backslash or colon. After
  // "ABCDEFGH" a ninth letter is refused but a dot is taken, and then three more characters.
  const size_t start = t.find_last_of("\\:") == std::string::npos ? 0 : t.find_last_of("\\:") + 1;
  const std::string_view part = std::string_view(t).substr(start);
  const size_t dot = part.find('.');
  if (c == '.') return dot == std::string_view::npos;
  if (dot == std::string_view::npos) return part.size() < 8;
  return part.size() - dot - 1 < 3;
}

}  // namespace

std::string block_name(console::Console& con, const platform::DosFs& fs, std::string pattern, std::string_view prompt,
                       bool restricted) {
  // Taken from the pattern at the start, because the pattern changes when the user lists another
  // directory or extension. The extension column appears once the two differ.
  const std::string store_ext = ext_of(pattern);
  const console::Rect saved{0, 0, 24, 79};
  console::save_window(con, saved);
  Listing list = list_names(fs, pattern);
  std::string typed;
  std::string answer;
  for (;;) {
    draw(con, pattern, prompt, list, typed, console::upper_text(ext_of(pattern)) != console::upper_text(store_ext));
    const uint16_t k = console::get_key(con);
    const int count = static_cast<int>(list.names.size());
    if (k == key::Esc) break;
    if (k == key::PgUp) {
      list.first = std::max(0, list.first - kPageSize);
    } else if (k == key::PgDn) {
      // The last page is kept full: with 25 names the first row goes from 0 to 10 and then to 15.
      // With fewer than 10 names it stays 0.
      list.first = std::max(0, std::min(list.first + kPageSize, count - kPageSize));
    } else if (k == key::Backspace) {
      if (typed.empty())
        console::beep(con);
      else
        typed.pop_back();
    } else if (k == key::Enter) {
      std::string t = typed;
      if (!t.empty() && t.back() == ':') t += '.';
      // Text with a backslash stands as typed. Other text is put behind the directory now listed,
      // so listing another directory also changes where a bare name leads.
      std::string path = t.find('\\') != std::string::npos ? t : std::string(dir_of(pattern)) + t;
      const bool ends_dir = !t.empty() && t.back() == '\\';
      const bool is_dir = !ends_dir && !t.empty() && fs.is_directory(path);
      std::string ext = ext_of(path);
      const std::string wanted = store_ext.empty() ? std::string("??D") : store_ext;
      if (is_dir) {
        // A directory typed without its closing backslash is listed as well.
        path += "\\*." + std::string("??D");
      } else if (ext.empty() || console::upper_text(ext).back() != 'D') {
        // An extension that does not end in D is replaced: NOTE.TXT becomes NOTE with the store
        // extension. A path ending in a backslash gets a star before it, and so becomes a pattern.
        if (!ext.empty()) path.resize(path.size() - ext.size() - 1);
        if (ends_dir) path += '*';
        path += "." + wanted;
      }
      // Cleared before the checks, so a refused name leaves an empty entry to start again.
      typed.clear();
      if (path.size() > platform::kDosPathMax || !fs.host_path(path)) {
        console::beep(con);
      } else if (t.find('*') != std::string::npos || ends_dir || is_dir) {
        // A wildcard or a directory does not end the prompt; it becomes the new pattern, and the
        // fresh list starts at its first page.
        pattern = path;
        list = list_names(fs, pattern);
      } else if (console::upper_text(t) == "SCRAP") {
        console::beep(con);
      } else if (!t.empty()) {
        // Whether the file exists is not asked here. An empty entry falls through, and the prompt
        // goes on.
        answer = path;
        break;
      }
    } else {
      // Keys from 128 up have no character; they become 0 and end in the beep.
      const char c = static_cast<char>(console::to_upper(k < 128 ? k : 0));
      if (k < 128 && may_add(typed, c, restricted))
        typed += c;
      else
        console::beep(con);
    }
  }
  // Esc and an accepted name both leave through here, so the screen comes back either way.
  console::restore_window(con, saved);
  return answer;
}

}  // namespace text
