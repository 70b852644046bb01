#pragma once
// The screen side of the terminal: turns video memory into the bytes that
// bring the tty from what it shows to what video memory holds. Only cells that
// look different are sent (a blank shows only its background), with only the
// renditions that change and the shortest cursor moves.
#include <array>
#include <cstdint>
#include <string>

#include "platform/key_table.h"
#include "platform/sgr_colours.h"
#include "platform/video.h"

namespace platform {

// The shortest bytes that move the cursor from (from_row, from_col) to
// (row, col); a negative from_row means the place is unknown, a negative
// from_col that only the row is known.
std::string cursor_move(int from_row, int from_col, int row, int col);

class ScreenWriter {
 public:
  // The family picks the cursor-shape sequences (the Linux console has its own).
  explicit ScreenWriter(KeyFamily family) : family_(family) {}

  // Appends to `out` what makes the tty show `video` in `style`.
  void draw(const Video& video, ColourStyle style, std::string& out);
  // Appends the "too small" message for a tty of cols x rows; the screen is
  // then drawn in full once it fits again.
  void draw_too_small(int cols, int rows, std::string& out);
  bool message_shown() const { return message_shown_; }

  // Forgets what the tty shows: the next draw sends everything.
  void invalidate();

 private:
  void build_looks(ColourStyle style);
  void move_to(const Video& video, int row, int col, std::string& out);
  bool shows_blank(uint8_t ch, uint8_t attribute) const;
  // True when the two cells look alike on the tty.
  bool look_alike(uint8_t ch_a, uint8_t attr_a, uint8_t ch_b, uint8_t attr_b) const;
  void set_look(uint8_t attribute, bool blank, std::string& out);
  void draw_cursor(const Video& video, std::string& out);

  KeyFamily family_;
  std::array<uint8_t, kVideoBytes> shown_{};
  bool shown_valid_ = false;
  bool message_shown_ = false;
  int cur_row_ = -1, cur_col_ = -1;  // -1: unknown
  bool look_known_ = false;
  SgrState look_{};
  SgrState look_blank_{};  // what of look_ shows on a blank
  int cursor_visible_ = -1;
  int cursor_block_ = -1;

  std::array<SgrState, 256> looks_{};
  std::array<SgrState, 256> blank_looks_{};
  std::array<bool, 256> blank_{};        // the attribute hides the character
  std::array<bool, 256> blank_glyph_{};  // the character shows as a blank
  ColourStyle looks_style_ = ColourStyle::Mono;
  bool looks_built_ = false;
};

}  // namespace platform
