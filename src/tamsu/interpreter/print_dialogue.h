#pragma once
// How the PAK interpreter and the device commands talk to the user, so that
// neither holds a console: the menus install the screen dialogue, a headless
// run the one without a screen or keyboard (menus/dialogues.h).
#include <cstdint>
#include <functional>
#include <string_view>

namespace print {

struct PrintDialogue {
  // Text at row, col in colour `colour` of the table; a blank stretch of a row.
  std::function<void(int row, int col, std::string_view text, int colour)> show;
  std::function<void(int row, int from, int to)> clear;
  std::function<void(int row, int col)> place_cursor;
  // Leaves what is shown there for `seconds`.
  std::function<void(int seconds)> hold;
  // The next key of a dialogue; RETURN when there is no keyboard.
  std::function<uint16_t()> key;
  std::function<void()> beep;
  // The Abort/Retry question after the report could not be written: true for
  // retry. Without a keyboard: abort.
  std::function<bool(std::string_view file)> retry_write;
  // Looks at the keys typed while printing, without waiting: true when P is
  // among them and the user then says that printing is to stop.
  std::function<bool()> stop_asked;
  // Around a program that uses the terminal itself.
  std::function<void()> leave_terminal, take_terminal;
};

}  // namespace print
