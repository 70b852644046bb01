#pragma once
// The PC's text-mode video memory and the BIOS state around it.
#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kVideoBytes = kRows * kColumns * 2;

struct Video {
  std::array<uint8_t, kVideoBytes> cells{};  // character, attribute, row by row
  uint8_t mode = 3;                          // 7 = monochrome adapter
  uint8_t columns = kColumns;                // BIOS column count
  int cursor_row = 0;
  int cursor_col = 0;
  uint8_t cursor_start = 6;  // scan lines; start > end (e.g. 15-0) hides it
  uint8_t cursor_end = 7;
  uint8_t border = 0;

  Video();
  uint16_t segment() const { return mode == 7 ? 0xB000 : 0xB800; }
  bool cursor_hidden() const { return cursor_start > cursor_end || (cursor_start & 0x20); }

  uint8_t& ch(int row, int col) { return cells[(row * kColumns + col) * 2]; }
  uint8_t& attr(int row, int col) { return cells[(row * kColumns + col) * 2 + 1]; }
  uint8_t ch(int row, int col) const { return cells[(row * kColumns + col) * 2]; }
  uint8_t attr(int row, int col) const { return cells[(row * kColumns + col) * 2 + 1]; }

  // BIOS video services 6 and 7 (scroll up / down; 0 lines clears). Bounds inclusive.
  void scroll(int top, int left, int bottom, int right, int lines, uint8_t attribute);
};

}  // namespace platform
