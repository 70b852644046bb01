#pragma once
// Sending a mapped page image to the printer, row by row. The page goes in,
// bytes and line feeds come out through the caller's output.
#include <cstdint>
#include <functional>
#include <string_view>

#include "tamsu/pages/page_image.h"

namespace tamsu {

struct PageOutput {
  std::function<bool()> stop_requested;         // the stop-printing test
  std::function<void(std::string_view)> write;  // one block write
  std::function<void()> line_feed;              // runs the printer's lf_cmd
};

struct PagePrinter {
  int left_offset = 0;       // of the printer
  int print_mode = 0;        // 3: rows up to the last that is not blank, no line feed after it
  uint8_t print_layout = 0;  // settings byte: low four bits left margin, high four bits top margin
  int extra_left = 0;        // the P command's extra left columns
  int last_map_row = 0;      // the highest row of the page's map (print modes other than 3)
};

// False when the stop test ended the page early.
bool print_page(const PageImage& image, const PagePrinter& printer, const PageOutput& out);

}  // namespace tamsu
