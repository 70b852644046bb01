#pragma once
// The console state of one program: video memory, the logical cursor, the window
// save stack, the key push-back stack and the number-format flags.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/block.h"

namespace console {

inline constexpr int kSaveSlots = 4;
inline constexpr int kPushBack = 51;

struct SaveSlot {
  std::array<uint8_t, platform::kVideoBytes> cells{};
  int cursor_row = 0;
  int cursor_col = 0;
};

struct Console {
  Console(platform::Backend& b, platform::Settings s) : backend(b), video(b.video()), settings(s) {}

  platform::Backend& backend;
  platform::Video& video;
  platform::Settings settings;  // colours, zero texts and the other settings

  int row = 0;  // logical cursor
  int col = 0;

  std::array<SaveSlot, kSaveSlots> slots{};
  int depth = 0;

  std::array<uint16_t, kPushBack> pushed{};
  int top = -1;

  // Runs before get_key waits on the keyboard: output held in a buffer goes
  // out first, so that its failure shows before the question.
  std::function<void()> before_key_wait;

  // Ends the program (exit code, message). The frame installs exit_program here;
  // until then a fatal condition throws platform::ProgramExit.
  std::function<void(int, const std::string&)> fatal;
  [[noreturn]] void fail(int code, const std::string& message);
};

}  // namespace console
