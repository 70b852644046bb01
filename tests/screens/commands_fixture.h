#pragma once
// The form and its values on the headless backend, colours 0x10 + index, zero
// texts "0", "N/A", "" and "  --", and drive C: on a fresh temporary directory.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "console/console.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"

class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() : block(platform::Block::in_memory()), headless(video), con(headless, block->settings()) {
    for (int i = 0; i < 16; ++i) block->settings().colours()[i] = static_cast<uint8_t>(0x10 + i);
    const char* zero[4] = {"0", "N/A", "", "  --"};
    for (int s = 0; s < 4; ++s)
      std::strcpy(reinterpret_cast<char*>(block->settings().data() + platform::setting_at::zero_texts + s * 16),
                  zero[s]);
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("commands_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    fs.map_drive('C', dir.string());
    fs.set_current_drive('C');
    values.allocate_values();
  }
  ~CommandsTest() override { std::filesystem::remove_all(dir); }

  uint8_t attr(int index) const { return static_cast<uint8_t>(0x10 + index); }
  void set_byte(size_t offset, uint8_t value) { block->settings().byte(offset) = value; }
  // Fills the whole screen with a pattern, so that a restore can be checked.
  void fill_screen() {
    for (int r = 0; r < platform::kRows; ++r)
      for (int c = 0; c < platform::kColumns; ++c) {
        video.ch(r, c) = static_cast<uint8_t>('a' + (r + c) % 26);
        video.attr(r, c) = 0x07;
      }
  }
  bool screen_is_filled() const {
    for (int r = 0; r < platform::kRows; ++r)
      for (int c = 0; c < platform::kColumns; ++c)
        if (video.ch(r, c) != static_cast<uint8_t>('a' + (r + c) % 26) || video.attr(r, c) != 0x07) return false;
    return true;
  }

  std::unique_ptr<platform::Block> block;
  platform::Video video;
  platform::Headless headless;
  console::Console con;
  platform::DosFs fs;
  std::filesystem::path dir;
  form::Form form;
  form::FieldValues values{form};
};
