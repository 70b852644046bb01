/*
 * Chooses the last row to send, makes the top margin with line feeds, then writes the rows behind
 * blanks for the left margin, asking the stop test before each one.
 */
#include "tamsu/pages/print_page.h"

#include <algorithm>
#include <string>

namespace tamsu {

bool print_page(const PageImage& image, const PagePrinter& printer, const PageOutput& out) {
  // A print_layout of 0x25 adds 5 blanks here and gives 2 line feeds at the top; a negative sum is
  // held at 0.
  const int margin = std::max(0, printer.left_offset + (printer.print_layout & 0x0F) + printer.extra_left);
  const int top = printer.print_layout >> 4;
  int last = 0;
  if (printer.print_mode == 3) {
    for (int r = kImageRows - 1; r >= 1 && last == 0; --r)
      if (!image.row_blank(r)) last = r;
    if (last == 0) return true;
  } else {
    last = std::clamp(printer.last_map_row, 0, kImageRows - 1);
  }
  for (int i = 0; i < top; ++i) out.line_feed();
  const std::string blanks(static_cast<size_t>(margin), ' ');
  for (int r = 1; r <= last; ++r) {
    if (out.stop_requested && out.stop_requested()) return false;
    if (!blanks.empty()) out.write(blanks);
    if (!image.row_blank(r)) out.write(image.row_text(r).substr(0, 103));
    if (!(printer.print_mode == 3 && r == last)) out.line_feed();
  }
  return true;
}

}  // namespace tamsu
