#pragma once
// Picture files and XCHANGE.API as the sketch programs leave them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codec/compressed_file.h"
#include "tools/sketch_picture.h"

namespace sketch_test {

struct Dimension {
  int kind = 3;
  int32_t length = 0, width = 0;      // in hundredths
  std::array<int32_t, 10> weights{};  // layers 1-10, in hundredths
  bool triangle = false;
};

inline void put32(std::string& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

inline std::string record_bytes(const Dimension& d) {
  std::string r(tools::kDimensionRecord, '\0');
  r[0] = static_cast<char>(d.kind & 0xFF);
  r[1] = static_cast<char>((d.kind >> 8) & 0xFF);
  put32(r, 26, d.length);
  put32(r, 30, d.width);
  for (size_t j = 1; j <= 10; ++j) put32(r, 34 + 4 * j, d.weights[j - 1]);
  r[82] = d.triangle ? 1 : 0;
  return r;
}

// The 9,539-byte layout: header, 11 layers (letter, print control), further
// data, 100 records (the given ones first, then empty ones).
inline std::string picture_layout(const std::vector<std::pair<char, int>>& layers, const std::vector<Dimension>& dims,
                                  size_t records = tools::kDimensionRecords) {
  std::string b(tools::kPictureHeader, 'H');
  for (size_t j = 0; j < tools::kLayers; ++j) {
    std::string e(tools::kLayerEntry, '\0');
    if (j < layers.size()) {
      e[0] = layers[j].first;
      e[27] = static_cast<char>(layers[j].second & 0xFF);
      e[28] = static_cast<char>((layers[j].second >> 8) & 0xFF);
    } else {
      e[0] = 'X';
    }
    b += e;
  }
  b += std::string(tools::kPictureFurther, 'f');
  for (size_t n = 0; n < records; ++n) b += record_bytes(n < dims.size() ? dims[n] : Dimension{0});
  return b;
}

// Compressed as the drawing program writes it.
inline bool write_picture(const std::string& host_file, const std::string& layout) {
  codec::Cf cf;
  codec::cfInit(cf);
  codec::CfStream* s = codec::cfOpen(cf, host_file.c_str(), "wb");
  const bool ok = s && codec::cfWrite(layout.data(), layout.size(), 1, s) == 1 && codec::cfClose(s) == 0;
  codec::cfTerm(cf);
  return ok;
}

}  // namespace sketch_test
