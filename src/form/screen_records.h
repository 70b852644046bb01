#pragma once
// The records of the form's screen tables. Texts are CP437 byte strings.
#include <cstdint>
#include <span>
#include <string_view>

namespace form {

struct StaticText {
  uint8_t row;
  uint8_t col;
  std::string_view text;
  uint8_t colour;  // colour index
};

struct FieldRecord {
  uint8_t label_row;
  uint8_t label_col;
  std::string_view label;  // empty when the field has no label of its own
  uint8_t kind;            // low nibble field type, high nibble zero style
  uint8_t value_row;
  uint8_t value_col;
  uint16_t width;  // maximum number of characters of the value
  uint8_t format;  // high nibble decimals code, low nibble display colour index
  uint8_t aux;     // text-like: wrap layout index (0 = one line); check: answer set

  constexpr int type() const { return kind & 0x0F; }
  constexpr int zero_style() const { return kind >> 4; }
  constexpr int decimals() const { return format >> 4; }
  constexpr int display_colour() const { return format & 0x0F; }
};

// A text field whose value spans several screen lines. Entry 0 of every wrap
// table is all zero: the drawing fills it from the field itself.
struct WrapLayout {
  uint16_t total;  // the field width
  uint8_t first_row;
  uint8_t first_col;
  uint16_t first_part;
  uint16_t first_width;
  uint8_t second_row;
  uint8_t cont_col;
  uint16_t unused96;
  uint16_t cont_width;
};

struct Frame {
  uint8_t top;
  uint8_t left;
  uint8_t bottom;
  uint8_t right;
};

inline constexpr uint8_t kDividerHorizontal = 1;
inline constexpr uint8_t kDividerVertical = 2;  // any kind but 1 is vertical

struct Divider {
  uint8_t row;
  uint8_t col;
  uint8_t kind;
  uint8_t length;
};

// One entry of the screen directory. The field table is named by its index
// in table order (0-25): the market grid screens share one table, and the
// records of section T belong to the program's Form, not to constant data.
struct ScreenEntry {
  char section;
  std::span<const StaticText> texts;  // the form title first, then the screen's own
  int table;
  Frame frame;
  std::span<const Divider> dividers;
  std::span<const Frame> extra_frames;  // further boxes drawn with the frame
  std::span<const WrapLayout> wraps;    // entry 0 is the all-zero one
};

}  // namespace form
