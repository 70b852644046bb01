#pragma once
// The Laser Draw picture file as VELDA reads it: a layer table of 11 entries
// and up to 100 dimension records, decompressed through the cf stack.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace tools {

inline constexpr size_t kPictureHeader = 4, kLayerEntry = 37, kLayers = 11, kPictureFurther = 128;
inline constexpr size_t kDimensionRecord = 90, kDimensionRecords = 100;
inline constexpr int kAreaRows = 30;
inline constexpr size_t kLabelWidth = 14;

struct LayerEntry {
  char letter = 0;
  int print_control = 0;
};
using LayerTable = std::array<LayerEntry, kLayers>;

LayerTable layer_table(std::string_view bytes);  // 407 bytes

// One row of the N-1 dimension list.
struct AreaRow {
  double length = 0;
  double width = 0;
  std::string label;
  bool operator==(const AreaRow&) const = default;
};

// The rows of one 90-byte record: none for a record not to import; one row,
// or one row per layer when the whole label would not fit its 14 characters.
std::vector<AreaRow> record_rows(const console::Console& con, const LayerTable& layers, std::string_view record);

// What the picture file holds for VELDA: the layers and the records read
// before the file ended (at most 100).
struct Picture {
  LayerTable layers;
  std::vector<std::string> records;
  bool broken = false;  // a record could not be read
};

// Reads the compressed file (a host path); nullopt when it cannot be opened
// or its header, layer table or further data cannot be read. Stops after
// `wanted_rows` rows would be filled. The cf stack is ended on every way out.
std::optional<Picture> read_picture(const console::Console& con, const std::string& host_file,
                                    int wanted_rows = kAreaRows);

// Print control letter of a layer entry: 1 "I", 2 "S", 3 "L", other "D".
char print_control_letter(int control);
// Index within N-1 of the category field of a layer letter.
int category_field(char letter);

}  // namespace tools
