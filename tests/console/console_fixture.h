#pragma once
// A console on the headless backend with distinct colours 0x10 + index and the
// zero texts "0", "N/A", "" and "  --".
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "console/console.h"
#include "platform/block.h"
#include "platform/headless.h"

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {
    for (int i = 0; i < 16; ++i) block->settings().colours()[i] = static_cast<uint8_t>(0x10 + i);
    const char* zero[4] = {"0", "N/A", "", "  --"};
    for (int s = 0; s < 4; ++s)
      std::strcpy(reinterpret_cast<char*>(block->settings().data() + platform::setting_at::zero_texts + s * 16),
                  zero[s]);
  }

  std::unique_ptr<platform::Block> block;
  platform::Video video;
  platform::Headless headless;
  console::Console con;
};
