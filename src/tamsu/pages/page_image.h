#pragma once
// The page image: 85 text rows of 105 bytes that a form page is laid into
// before it is printed. Row 0 and column 0 are never printed.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tamsu {

inline constexpr int kImageRows = 85;  // rows 0-84
inline constexpr int kImageRowBytes = 105;
inline constexpr int kImageColumns = 104;  // columns 0-103 hold characters
inline constexpr int kLastMapColumn = 102;

struct PageImage {
  std::array<std::array<char, kImageRowBytes>, kImageRows> cells{};
  int page = 0;

  // Every cell of rows 0-84, columns 0-103, a blank.
  void clear();
  // A line end after the last non-blank column of rows 1-84 (column 1 when blank).
  void put_line_ends();
  // Blanks where put_line_ends put line ends, so that more can be laid in.
  void clear_line_ends();
  // The column of a row's line end (after put_line_ends).
  int line_end(int row) const;
  bool row_blank(int row) const { return line_end(row) <= 1; }
  // Columns 1 up to the line end.
  std::string_view row_text(int row) const;
};

// Copies at most width characters of text to (row, col). A place outside the
// image gives the fatal message "mapstring(row=%d col=%d flen=%d)" and writes nothing.
std::optional<std::string> mapstring(PageImage& image, int row, int col, std::string_view text, int width);

}  // namespace tamsu
