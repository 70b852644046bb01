/*
 * Holds the page as a grid of characters in which a '\n' marks where each printed row stops. The
 * order is clear, mapstring, put_line_ends, then reading by row_text; to add text afterwards,
 * clear_line_ends must come first. mapstring stops at column 102, which leaves 103 for the line
 * end.
 */
#include "tamsu/pages/page_image.h"

#include <cstdio>

namespace tamsu {

void PageImage::clear() {
  for (auto& row : cells) {
    row.fill(' ');
    row[kImageColumns] = '\0';
  }
}

void PageImage::put_line_ends() {
  for (int r = 1; r < kImageRows; ++r) {
    auto& row = cells[static_cast<size_t>(r)];
    int last = 0;
    // A zero byte counts as text here, so an image never cleared would look full. Old line ends
    // are passed over but not removed.
    for (int c = 1; c < kImageColumns; ++c)
      if (row[static_cast<size_t>(c)] != ' ' && row[static_cast<size_t>(c)] != '\n') last = c;
    row[static_cast<size_t>(last + 1)] = '\n';
  }
}

void PageImage::clear_line_ends() {
  for (int r = 1; r < kImageRows; ++r)
    for (int c = 1; c < kImageColumns; ++c)
      if (cells[static_cast<size_t>(r)][static_cast<size_t>(c)] == '\n')
        cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = ' ';
}

int PageImage::line_end(int row) const {
  if (row < 1 || row >= kImageRows) return 1;
  const auto& cells_of_row = cells[static_cast<size_t>(row)];
  for (int c = 1; c <= kImageColumns; ++c)
    if (cells_of_row[static_cast<size_t>(c)] == '\n') return c;
  // Without a line end the row runs through column 103.
  return kImageColumns;
}

std::string_view PageImage::row_text(int row) const {
  const int end = line_end(row);
  if (end <= 1) return {};
  // A view into the cells: it changes with the image and must not outlive it.
  return std::string_view(cells[static_cast<size_t>(row)].data() + 1, static_cast<size_t>(end - 1));
}

std::optional<std::string> mapstring(PageImage& image, int row, int col, std::string_view text, int width) {
  // The width is tested, not the text's length: column 100 takes width 3 but refuses 4, even for
  // one letter.
  if (row < 0 || row >= kImageRows || col < 0 || col > kLastMapColumn || width < 0 ||
      col + width - 1 > kLastMapColumn) {
    char message[64];
    std::snprintf(message, sizeof message, "mapstring(row=%d col=%d flen=%d)", row, col, width);
    return std::string(message);
  }
  auto& cells = image.cells[static_cast<size_t>(row)];
  for (size_t i = 0; i < text.size() && static_cast<int>(i) < width; ++i) cells[static_cast<size_t>(col) + i] = text[i];
  return std::nullopt;
}

}  // namespace tamsu
