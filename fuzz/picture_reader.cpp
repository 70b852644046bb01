// Feeds arbitrary bytes, as a Laser Draw picture file, to the picture reader
// and turns every record it read into dimension rows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/console.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "tools/sketch_picture.h"

// Writes the input to a scratch file and has read_picture read it through a headless console. A
// refused picture is a normal result. An accepted one must keep to the record limit, and each
// record may give at most ten rows, with labels no wider than kLabelWidth.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const struct Scratch {
    std::string path = "/dev/shm/picture_fuzz_" + std::to_string(::getpid());
    ~Scratch() { std::remove(path.c_str()); }
  } scratch;
  // The order matters: headless takes video, and con takes headless and the block's settings. All
  // four are built once and serve every input.
  static auto block = platform::Block::in_memory();
  static platform::Video video;
  static platform::Headless headless(video);
  static console::Console con(headless, block->settings());

  std::FILE* f = std::fopen(scratch.path.c_str(), "wb");
  if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) std::abort();
  const auto picture = tools::read_picture(con, scratch.path);
  if (!picture) return 0;
  if (picture->records.size() > tools::kDimensionRecords) std::abort();
  for (const std::string& r : picture->records) {
    const auto rows = tools::record_rows(con, picture->layers, r);
    if (rows.size() > 10) std::abort();
    for (const auto& row : rows)
      if (row.label.size() > tools::kLabelWidth) std::abort();
  }
  return 0;
}
