#pragma once
// A console on the headless backend over an in-memory launcher block, with the
// settings that screen tests read back: colour index i is attribute 0x10 + i,
// and, where a test asks for them, the zero texts "0", "N/A", "" and "  --".
#include <cstdint>
#include <memory>

#include "console/console.h"
#include "platform/block.h"
#include "platform/headless.h"

namespace test_support {

inline uint8_t test_attr(int index) { return static_cast<uint8_t>(0x10 + index); }

void set_test_colours(const platform::Settings& settings);
void set_test_zero_texts(const platform::Settings& settings);

template <class Backend = platform::Headless>
class HeadlessConsole {
 public:
  HeadlessConsole() : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {
    set_test_colours(block->settings());
  }

  static uint8_t attr(int index) { return test_attr(index); }

  std::unique_ptr<platform::Block> block;
  platform::Video video;
  Backend headless;
  console::Console con;
};

}  // namespace test_support
