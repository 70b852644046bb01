/*
 * Appends escape sequences to the caller's string and leaves the writing to the caller. draw()
 * compares each cell with shown_; for a cell that must change, move_to() runs first, then
 * set_look(), then the glyph goes out, and draw_cursor() ends the frame. The believed cursor
 * place, rendition and cursor shape carry over from one call to the next. The bytes must therefore
 * reach the tty complete and in order, or invalidate() must come before the next draw.
 */
#include "platform/terminal_output.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/cp437.h"

namespace platform {
namespace {

// A count of 1 is the default and is left out: csi(1, 'C') takes three bytes, csi(5, 'C') four.
std::string csi(int n, char final) { return "\x1b[" + (n == 1 ? std::string() : std::to_string(n)) + final; }

// Rows and columns count from 0 here and from 1 on the wire, so (4, 0) becomes ESC [ 5 H.
std::string absolute(int row, int col) {
  if (row == 0 && col == 0) return "\x1b[H";
  std::string s = "\x1b[" + std::to_string(row + 1);
  if (col > 0) s += ';' + std::to_string(col + 1);
  return s + "H";
}

// On a tie the earlier candidate stays.
void keep_shorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

// Moves within a row; from_col < 0 when the column is unknown.
std::string column_move(int from_col, int col) {
  std::string best = csi(col + 1, 'G');
  if (col == 0)
    keep_shorter(best, "\r");
  else
    keep_shorter(best, "\r" + csi(col, 'C'));
  // Without a known start, only the moves that count from the left margin can be used.
  if (from_col < 0) return best;
  if (from_col == col) return {};
  if (col > from_col) keep_shorter(best, csi(col - from_col, 'C'));
  if (col < from_col) {
    const int back = from_col - col;
    keep_shorter(best, csi(back, 'D'));
    keep_shorter(best, std::string(static_cast<size_t>(back), '\b'));
  }
  return best;
}

// Keeps the column. Three rows down are three line feeds; at four the lengths tie and ESC [ 4 B
// stays.
std::string row_move(int from_row, int row) {
  if (row == from_row) return {};
  if (row > from_row) {
    const int down = row - from_row;
    std::string best = csi(down, 'B');
    keep_shorter(best, std::string(static_cast<size_t>(down), '\n'));  // no output processing: a bare line feed
    return best;
  }
  return csi(from_row - row, 'A');
}

}  // namespace

std::string cursor_move(int from_row, int from_col, int row, int col) {
  std::string best = absolute(row, col);
  if (from_row < 0) return best;
  // The row move leaves the column alone, so from_col still holds for the second half. From (3,
  // 10) to (4, 0), a line feed and a carriage return (2 bytes) beat ESC [ 5 H (4 bytes).
  keep_shorter(best, row_move(from_row, row) + column_move(from_col, col));
  return best;
}

void ScreenWriter::invalidate() {
  shown_valid_ = false;
  message_shown_ = false;
  cur_row_ = cur_col_ = -1;
  look_known_ = false;
  cursor_visible_ = cursor_block_ = -1;
}

void ScreenWriter::build_looks(ColourStyle style) {
  for (int a = 0; a < 256; ++a) {
    const CellLook look = cell_look(static_cast<uint8_t>(a), style);
    looks_[a] = look.state;
    blank_looks_[a] = blank_look(look.state);
    blank_[a] = look.blank;
    // Here the index is a character code; in the lines above it is an attribute.
    blank_glyph_[a] = cp437_utf8(static_cast<uint8_t>(a)) == " ";
  }
  looks_style_ = style;
  looks_built_ = true;
}

bool ScreenWriter::shows_blank(uint8_t ch, uint8_t attribute) const { return blank_[attribute] || blank_glyph_[ch]; }

// Two blanks are compared by blank_looks_ alone, so their character codes may differ; a blank
// never matches a visible glyph.
bool ScreenWriter::look_alike(uint8_t ch_a, uint8_t attr_a, uint8_t ch_b, uint8_t attr_b) const {
  const bool blank_a = shows_blank(ch_a, attr_a), blank_b = shows_blank(ch_b, attr_b);
  if (blank_a || blank_b) return blank_a && blank_b && blank_looks_[attr_a] == blank_looks_[attr_b];
  return ch_a == ch_b && looks_[attr_a] == looks_[attr_b];
}

// A blank needs only what shows on it; the rest of the rendition stays as it is.
void ScreenWriter::set_look(uint8_t attribute, bool blank, std::string& out) {
  SgrState to = looks_[attribute];
  if (blank && look_known_) {
    const SgrState& wanted = blank_looks_[attribute];
    if (look_blank_ == wanted) return;
    to = look_;
    to.bg = wanted.bg;
    to.reverse = wanted.reverse;
    to.underline = wanted.underline;
    // In reverse video the foreground colour fills the cell, so it shows on a blank too.
    if (to.reverse) to.fg = wanted.fg;
    const std::string partial = sgr_change(look_, to), whole = sgr_change(look_, looks_[attribute]);
    // On a tie the full look wins: a visible character with the same attribute can then follow
    // without another change.
    if (whole.size() <= partial.size()) to = looks_[attribute];
  }
  if (look_known_ && look_ == to) return;
  out += look_known_ ? sgr_change(look_, to) : cell_look(attribute, looks_style_).sgr;
  look_ = to;
  look_blank_ = blank_look(to);
  look_known_ = true;
}

// Relies on the cells between the cursor and col already showing what video holds. draw() ensures
// this by going left to right and calling draw_cursor() last.
void ScreenWriter::move_to(const Video& video, int row, int col, std::string& out) {
  if (cur_row_ == row && cur_col_ == col) return;
  std::string best = cursor_move(cur_row_, cur_col_, row, col);
  if (cur_row_ == row && cur_col_ >= 0 && col > cur_col_ && look_known_) {
    // Rewriting the unchanged cells in between may be shorter than a move.
    std::string rewrite;
    bool same_look = true;
    for (int c = cur_col_; c < col && same_look; ++c) {
      const uint8_t ch = video.ch(row, c), a = video.attr(row, c);
      const bool blank = shows_blank(ch, a);
      // The size test also ends the loop once the rewrite can no longer win. From column 10 to 12,
      // two ASCII glyphs (2 bytes) beat ESC [ 2 C (4 bytes).
      same_look = (blank ? blank_looks_[a] == look_blank_ : looks_[a] == look_) && rewrite.size() < best.size();
      rewrite += blank ? std::string_view(" ") : cp437_utf8(ch);
    }
    if (same_look) keep_shorter(best, rewrite);
  }
  out += best;
  cur_row_ = row;
  cur_col_ = col;
}

void ScreenWriter::draw(const Video& video, ColourStyle style, std::string& out) {
  if (!looks_built_ || looks_style_ != style) {
    build_looks(style);
    shown_valid_ = false;
  }
  if (!shown_valid_) {
    // The rendition is reset before the clear, because many terminals fill cleared cells with the
    // current background.
    out += "\x1b[0m\x1b[H\x1b[2J";
    cur_row_ = cur_col_ = 0;
    look_ = look_blank_ = SgrState{};
    look_known_ = true;
  }
  constexpr size_t kRowBytes = kColumns * 2;
  for (int row = 0; row < kRows; ++row) {
    const size_t row_at = static_cast<size_t>(row) * kRowBytes;
    if (shown_valid_ && std::memcmp(&shown_[row_at], &video.cells[row_at], kRowBytes) == 0) continue;
    for (int col = 0; col < kColumns; ++col) {
      const int i = (row * kColumns + col) * 2;
      const uint8_t ch = video.cells[i], attr = video.cells[i + 1];
      if (shown_valid_ && shown_[i] == ch && shown_[i + 1] == attr) continue;
      const bool blank = shows_blank(ch, attr);
      // A cleared screen already shows blanks in the plain look.
      const bool alike =
          shown_valid_ ? look_alike(shown_[i], shown_[i + 1], ch, attr) : blank && blank_looks_[attr] == SgrState{};
      // Recorded even when nothing is sent, so that the row comparison above can skip this row
      // next time.
      shown_[i] = ch;
      shown_[i + 1] = attr;
      if (alike) continue;
      move_to(video, row, col, out);
      set_look(attr, blank, out);
      out += blank ? std::string_view(" ") : cp437_utf8(ch);
      cur_col_ = col + 1 < kColumns ? col + 1 : -1;  // at the margin the column is uncertain
    }
  }
  shown_valid_ = true;
  message_shown_ = false;
  draw_cursor(video, out);
}

void ScreenWriter::draw_cursor(const Video& video, std::string& out) {
  const bool visible = !video.cursor_hidden();
  if (visible) {
    // 0-7 is a block, 6-7 an underline: anything three scan lines or more is a block.
    const int block = video.cursor_end - video.cursor_start >= 3 ? 1 : 0;
    if (block != cursor_block_) {
      if (family_ == KeyFamily::LinuxConsole)
        out += block ? "\x1b[?6c" : "\x1b[?2c";
      else
        out += block ? "\x1b[1 q" : "\x1b[3 q";
      cursor_block_ = block;
    }
    // The clamp keeps the move on the screen and move_to() within the cell array.
    move_to(video, std::clamp(video.cursor_row, 0, kRows - 1), std::clamp(video.cursor_col, 0, kColumns - 1), out);
  }
  if (static_cast<int>(visible) != cursor_visible_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_visible_ = visible;
  }
}

void ScreenWriter::draw_too_small(int cols, int rows, std::string& out) {
  const std::string lines[2] = {
      "The terminal is too small: " + std::to_string(cols) + " x " + std::to_string(rows) + ".",
      "Please make it at least 80 x 25.",
  };
  out += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  // With 10 rows the lines start at row 4; with a single row, top is 0 and only the first line is
  // drawn.
  const int top = std::max(0, rows / 2 - 1);
  for (int i = 0; i < 2 && top + i < rows; ++i) {
    const std::string text = lines[i].substr(0, static_cast<size_t>(cols));
    out += absolute(top + i, (cols - static_cast<int>(text.size())) / 2);
    out += text;
  }
  // Must come before the two assignments below, since it resets both fields.
  invalidate();
  cursor_visible_ = 0;
  message_shown_ = true;
}

}  // namespace platform
