#pragma once
// The built-in page maps of the printed form: for each value, where it goes on
// the page image and how it is formatted. The tables are generated from the
// page layout sources (data/print_pages) together with the page drawings.
#include <cstdint>
#include <span>
#include <string_view>

namespace tamsu {

inline constexpr int kFormatUnchanged = 0;
inline constexpr int kFormatSkipped = 1;
inline constexpr int kFormatContinuation = 2;
inline constexpr int kEndOfMap = 3;
inline constexpr int kMaxPages = 20;

struct FField {
  uint8_t row;
  uint8_t scol;
  uint8_t ecol;
  uint8_t format;
  int16_t field;  // sequence number of the report field; -1 in continuations and the end record
  constexpr int width() const { return ecol - scol + 1; }
};

// The map of page 1-20 up to and with its end record; empty when the page is not defined.
std::span<const FField> builtin_page_map(int page);

// The PostScript procedures every printed page shares: CP437 fonts and the
// numbered footer (the page drawings hold the same text).
std::string_view shared_prolog();

// The highest row any record of the map uses (0 for an empty map).
int last_map_row(std::span<const FField> map);

}  // namespace tamsu
