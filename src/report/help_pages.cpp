/*
 * Turns the help source into finished screen images in two passes. The first cuts the text into
 * pages and checks their numbering, title width and line count; the second draws each page on a
 * fresh grid of character and colour pairs and appends it to the output. Drawing waits for the
 * whole source because a footer depends on how many pages there are. An error in either pass
 * returns a result that holds only the message.
 */
#include "report/help_pages.h"

#include <array>
#include <vector>

#include "platform/video.h"
#include "report/help_viewer.h"

namespace report {

namespace {

// The body takes rows 3 to 21, between the rules on rows 2 and 22, and columns 2 to 77, which
// leaves a blank column inside each side of the frame.
constexpr int kBodyTop = 3, kBodyRows = 19, kBodyCol = 2, kBodyWidth = 76;
constexpr int kTextColour = 4, kKeyColour = 1, kTitleColour = 0, kFrameColour = 3, kBackColour = 11;

struct Page {
  std::string title;
  std::vector<std::string> lines;
  // The line of the "@page" mark, from which errors in the body are numbered.
  int source_line = 0;
};

// One screen, row by row, two bytes a cell: the character, then its colour. The caller keeps row
// and column on the screen; put does not test them.
class Cells {
 public:
  Cells() {
    for (int r = 0; r < platform::kRows; ++r)
      for (int c = 0; c < platform::kColumns; ++c) put(r, c, ' ', kBackColour);
  }
  void put(int row, int col, uint8_t ch, int colour) {
    size_t at = (static_cast<size_t>(row) * platform::kColumns + col) * 2;
    cells_[at] = ch;
    cells_[at + 1] = static_cast<uint8_t>(colour & 0x0F);
  }
  void text(int row, int col, std::string_view s, int colour) {
    for (char ch : s) put(row, col++, static_cast<uint8_t>(ch), colour);
  }
  void centred(int row, std::string_view s, int colour) {
    // An odd spare column falls to the right: 75 characters start at column 2 and leave 3 after
    // them.
    text(row, (platform::kColumns - static_cast<int>(s.size())) / 2, s, colour);
  }
  // Drawn after frame, since its two end cells replace those of the side borders.
  void rule(int row) {
    put(row, 0, 195, kFrameColour);
    for (int c = 1; c < platform::kColumns - 1; ++c) put(row, c, 196, kFrameColour);
    put(row, platform::kColumns - 1, 180, kFrameColour);
  }
  void frame() {
    const int last_row = platform::kRows - 1, last_col = platform::kColumns - 1;
    for (int c = 1; c < last_col; ++c) {
      put(0, c, 196, kFrameColour);
      put(last_row, c, 196, kFrameColour);
    }
    for (int r = 1; r < last_row; ++r) {
      put(r, 0, 179, kFrameColour);
      put(r, last_col, 179, kFrameColour);
    }
    put(0, 0, 218, kFrameColour);
    put(0, last_col, 191, kFrameColour);
    put(last_row, 0, 192, kFrameColour);
    put(last_row, last_col, 217, kFrameColour);
  }
  const std::array<uint8_t, platform::kVideoBytes>& bytes() const { return cells_; }

 private:
  std::array<uint8_t, platform::kVideoBytes> cells_{};
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Writes one body line with its colour marks; an error text when it is bad.
std::string put_line(Cells& cells, int row, std::string_view line) {
  int colour = kTextColour;
  int col = kBodyCol;
  for (size_t i = 0; i < line.size(); ++i) {
    char ch = line[i];
    if (ch == '{') {
      if (i + 1 < line.size() && line[i + 1] == '{') {
        // Skips the first brace; ch still holds one, which is drawn below as text.
        ++i;
      } else {
        // A mark takes no column: "{1}Up" draws two characters in colour 1. The length is tested
        // before the digit and closing brace are read.
        int digit = i + 2 < line.size() && line[i + 2] == '}' ? hex_digit(line[i + 1]) : -1;
        if (digit < 0) return "bad colour mark (use {0}..{F} or {{)";
        colour = digit;
        i += 2;
        continue;
      }
    }
    // Tested only when a character is to be drawn, so a mark may still follow the 76th.
    if (col >= kBodyCol + kBodyWidth) return "line longer than 76 characters";
    cells.put(row, col++, static_cast<uint8_t>(ch), colour);
  }
  return {};
}

std::string footer(int page, int pages) {
  std::string s;
  if (page > 0) s += "Up/PgUp: previous page   ";
  if (page + 1 < pages) s += "Down/PgDn: next page   ";
  return s + "Any other key: back to work";
}

}  // namespace

HelpBuild build_help_file(std::string_view source) {
  HelpBuild out;
  std::vector<Page> pages;
  int line_no = 0;
  auto fail = [&](int line, const std::string& why) {
    HelpBuild bad;
    bad.error = "line " + std::to_string(line) + ": " + why;
    return bad;
  };
  while (!source.empty()) {
    size_t nl = source.find('\n');
    std::string_view line = source.substr(0, nl);
    source.remove_prefix(nl == std::string_view::npos ? source.size() : nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("@page ")) {
      std::string_view rest = line.substr(6);
      size_t sp = rest.find(' ');
      std::string number(rest.substr(0, sp));
      // Compared as text, so "01" is refused where page 1 is due.
      if (number != std::to_string(pages.size())) return fail(line_no, "pages must be numbered 0, 1, 2 ... in order");
      std::string title = sp == std::string_view::npos ? std::string() : std::string(rest.substr(sp + 1));
      // The title sits centred inside the frame.
      if (title.size() > static_cast<size_t>(kBodyWidth)) return fail(line_no, "page title longer than 76 characters");
      pages.push_back({std::move(title), {}, line_no});
      continue;
    }
    if (pages.empty()) {
      // Only before the first page is "#" a comment; after it such a line is page text.
      if (line.empty() || line[0] == '#') continue;
      return fail(line_no, "text before the first @page");
    }
    // Blank lines among the first 19 are kept and use up a row; only those after a full page are
    // dropped.
    if (pages.back().lines.size() == kBodyRows) {
      if (line.empty()) continue;  // blank lines between pages
      return fail(line_no, "more than 19 lines on a page");
    }
    pages.back().lines.emplace_back(line);
  }
  if (pages.empty()) return fail(line_no, "no pages");

  for (size_t p = 0; p < pages.size(); ++p) {
    Cells cells;
    cells.frame();
    cells.centred(1, pages[p].title, kTitleColour);
    cells.rule(2);
    for (size_t i = 0; i < pages[p].lines.size(); ++i) {
      std::string why = put_line(cells, kBodyTop + static_cast<int>(i), pages[p].lines[i]);
      if (!why.empty()) return fail(pages[p].source_line + 1 + static_cast<int>(i), why);
    }
    cells.rule(platform::kRows - 3);
    cells.centred(platform::kRows - 2, footer(static_cast<int>(p), static_cast<int>(pages.size())), kKeyColour);
    // Each image is preceded by the bytes the viewer's page layout leaves unused.
    out.bytes.append(kHelpPageSkip, '\0');
    out.bytes.append(reinterpret_cast<const char*>(cells.bytes().data()), cells.bytes().size());
  }
  out.pages = static_cast<int>(pages.size());
  return out;
}

}  // namespace report
