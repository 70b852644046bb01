/*
 * Replays terminal output into a grid of glyphs and colours and compares that grid with video
 * memory. play() splits the output into printable characters, control characters and escape
 * sequences, and hands each sequence to control(), which moves the cursor, changes the colours or
 * clears. Both work on the same cursor and colour state, which later characters are drawn with.
 * differences() then lists the cells that are not alike, and scramble() makes random pictures to
 * compare.
 */
#pragma once
// A small terminal that plays the sequences the terminal backend sends (and
// nothing else: anything unknown is noted), to check that what the tty shows
// is what video memory holds.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/sgr_colours.h"
#include "platform/video.h"

namespace test_support {

struct ScreenModel {
  static constexpr int kRows = platform::kRows, kColumns = platform::kColumns;
  struct Cell {
    std::string glyph = " ";
    platform::SgrState sgr;
  };
  std::vector<Cell> cells = std::vector<Cell>(kRows * kColumns);
  int row = 0, col = 0;
  platform::SgrState sgr;
  bool cursor_visible = true;
  std::string cursor_shape;
  bool alternate = false;
  int bells = 0;
  // Gathers whatever the model does not understand; differences() appends it, so a stray sequence
  // fails a comparison even when the cells agree.
  std::string unknown;

  void play(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
      const unsigned char c = s[i];
      if (c == 0x1b && i + 1 < s.size() && s[i + 1] == '[') {
        size_t j = i + 2;
        while (j < s.size() && (s[j] < 0x40 || s[j] > 0x7e)) ++j;
        // Nothing is carried over to the next call, so a sequence must arrive whole in one string.
        if (j >= s.size()) {
          unknown += "truncated";
          return;
        }
        control(s.substr(i, j + 1 - i));
        i = j + 1;
      } else if (c == '\r') {
        col = 0, ++i;
      } else if (c == '\n') {
        row = std::min(kRows - 1, row + 1), ++i;
      } else if (c == '\b') {
        col = std::max(0, col - 1), ++i;
      } else if (c == '\a') {
        ++bells, ++i;
      } else if (c == 0x18) {
        ++i;
      } else if (c < 0x20 || c == 0x7f) {
        unknown += "control";
        ++i;
      } else {
        // The first byte of a UTF-8 character tells its length; whatever the length, the glyph
        // takes one cell.
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (row >= 0 && row < kRows && col >= 0 && col < kColumns) cells[row * kColumns + col] = {s.substr(i, n), sgr};
        if (col < kColumns - 1) ++col;  // no wrap: the cursor stays at the margin
        i += n;
      }
    }
  }

  void control(const std::string& seq) {
    const char final = seq.back();
    const std::string params = seq.substr(2, seq.size() - 3);
    // Reads the parameter at a zero-based index, with the fallback for one that is empty or 0. For
    // "12;40", index 1 starts after the semicolon and gives 40, so H goes to row 11, column 39.
    auto number = [&](size_t index, int fallback) {
      size_t start = 0;
      for (size_t k = 0; k < index; ++k) start = params.find(';', start) + 1;
      const int n = std::atoi(params.c_str() + start);
      return n > 0 ? n : fallback;
    };
    const bool private_mode = !params.empty() && params[0] == '?';
    if (final == 'H') {
      row = number(0, 1) - 1;
      // Without a semicolon find() gives npos, and npos + 1 wraps to 0: number(1, 1) would read
      // the row again as the column.
      col = params.find(';') == std::string::npos ? 0 : number(1, 1) - 1;
    } else if (final == 'C') {
      col = std::min(kColumns - 1, col + number(0, 1));
    } else if (final == 'D') {
      col = std::max(0, col - number(0, 1));
    } else if (final == 'A') {
      row = std::max(0, row - number(0, 1));
    } else if (final == 'B') {
      row = std::min(kRows - 1, row + number(0, 1));
    } else if (final == 'G') {
      col = std::min(kColumns - 1, number(0, 1) - 1);
    } else if (final == 'm') {
      platform::apply_sgr(sgr, params);
    } else if (seq == "\x1b[2J") {
      // Cleared cells take the colours now in force, and the cursor stays where it is.
      for (Cell& cell : cells) cell = {" ", sgr};
    } else if (seq == "\x1b[?25h" || seq == "\x1b[?25l") {
      cursor_visible = final == 'h';
    } else if (seq == "\x1b[?1049h" || seq == "\x1b[?1049l") {
      alternate = final == 'h';
    } else if (final == 'q' || seq == "\x1b[?7l" || seq == "\x1b[?7h" || (private_mode && final == 'c')) {
      if (final == 'q' || final == 'c') cursor_shape = seq;
    } else {
      unknown += seq;
    }
  }

  // Empty when the model shows exactly what video memory holds.
  std::string differences(const platform::Video& v, platform::ColourStyle style) const {
    std::string out;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        const auto look = platform::cell_look(v.attr(r, c), style);
        const std::string glyph(look.blank ? std::string_view(" ") : platform::cp437_utf8(v.ch(r, c)));
        const Cell& cell = cells[r * kColumns + c];
        // A blank shows only its background (and reverse or underline).
        const bool alike =
            glyph == " " ? platform::blank_look(cell.sgr) == platform::blank_look(look.state) : cell.sgr == look.state;
        if (cell.glyph != glyph || !alike) out += "(" + std::to_string(r) + "," + std::to_string(c) + ") ";
      }
    return out + unknown;
  }
};

// Up to `most` random changes of characters and attributes, and a new cursor place.
inline void scramble(platform::Video& v, std::mt19937& random, int most) {
  // Gives 0 to most - 1 rounds, so most must be at least 1. A round changes neither byte in about
  // 1/2 * 2/3 = 1/3 of cases.
  const int changes = static_cast<int>(random() % static_cast<unsigned>(most));
  for (int i = 0; i < changes; ++i) {
    const int r = static_cast<int>(random() % platform::kRows), c = static_cast<int>(random() % platform::kColumns);
    if (random() % 2) v.ch(r, c) = static_cast<uint8_t>(random());
    if (random() % 3 == 0) v.attr(r, c) = static_cast<uint8_t>(random());
  }
  v.cursor_row = static_cast<int>(random() % platform::kRows);
  v.cursor_col = static_cast<int>(random() % platform::kColumns);
}

}  // namespace test_support
