/*
 * Starts the screen as spaces with attribute 0x07 and scrolls rectangles of it in place, cell by
 * cell.
 */
#include "platform/video.h"

#include <algorithm>

namespace platform {

Video::Video() {
  for (int i = 0; i < kRows * kColumns; ++i) {
    cells[i * 2] = ' ';
    cells[i * 2 + 1] = 0x07;
  }
}

void Video::scroll(int top, int left, int bottom, int right, int lines, uint8_t attribute) {
  top = std::clamp(top, 0, kRows - 1);
  bottom = std::clamp(bottom, 0, kRows - 1);
  left = std::clamp(left, 0, kColumns - 1);
  right = std::clamp(right, 0, kColumns - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  const int count = lines < 0 ? -lines : lines;
  auto blank_row = [&](int row) {
    for (int col = left; col <= right; ++col) {
      ch(row, col) = ' ';
      attr(row, col) = attribute;
    }
  };
  auto copy_row = [&](int from, int to) {
    for (int col = left; col <= right; ++col) {
      ch(to, col) = ch(from, col);
      attr(to, col) = attr(from, col);
    }
  };
  if (lines == 0 || count >= height) {
    for (int row = top; row <= bottom; ++row) blank_row(row);
    return;
  }
  if (lines > 0) {
    for (int row = top; row + count <= bottom; ++row) copy_row(row + count, row);
    for (int row = bottom - count + 1; row <= bottom; ++row) blank_row(row);
  } else {
    for (int row = bottom; row - count >= top; --row) copy_row(row - count, row);
    for (int row = top; row < top + count; ++row) blank_row(row);
  }
}

}  // namespace platform
