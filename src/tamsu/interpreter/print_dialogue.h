#pragma once
// How the PAK interpreter, the device commands and the PAK readers talk to the
// user, so that none of them holds a console. As constructed it is the
// dialogue of a run without screen or keyboard: nothing is shown, a message is
// a line on stderr, a key is RETURN and a question takes its safe answer. The
// menus install the screen dialogue (menus/dialogues.h).
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/key_codes.h"

namespace tamsu {

enum class MessageKind { warning, error, info };

struct PrintDialogue {
  // Text at row, col in colour `colour` of the table; a blank stretch of a row.
  using ShowText = std::function<void(int row, int col, std::string_view text, int colour)>;
  ShowText show = [](int, int, std::string_view, int) {};
  std::function<void(int row, int from, int to)> clear = [](int, int, int) {};
  std::function<void(int row, int col)> place_cursor = [](int, int) {};
  // Leaves what is shown there for `seconds`.
  std::function<void(int seconds)> hold = [](int) {};
  // The next key of a dialogue.
  std::function<uint16_t()> key = [] { return uint16_t{key::Enter}; };
  std::function<void()> beep = [] {};
  // A message box with its whole text ("WARNING: ...."), closed by the user.
  std::function<void(MessageKind, const std::string& text)> message = [](MessageKind, const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
  };
  // A listing written as text from the cursor on (a version list, a dump); "\a" beeps.
  std::function<void(std::string_view text)> listing = [](std::string_view text) {
    for (char c : text)
      if (c != '\a') std::fputc(c, stderr);
  };
  // "* Hit RETURN *" and the wait for it.
  std::function<void()> hit_return = [] {};
  std::function<void()> clear_screen = [] {};
  // The menus' keyboard: keys they read before typed ones (a stateline's, the
  // F3s that end a resumed run), one key in front of them, none left over.
  std::function<void(std::string_view keys)> push_keys = [](std::string_view) {};
  std::function<void(uint16_t key)> push_first = [](uint16_t) {};
  std::function<void()> drop_pushed_keys = [] {};
  // The Abort/Retry question after the report could not be written: true for retry.
  std::function<bool(std::string_view file)> retry_write = [](std::string_view) { return false; };
  // Looks at the keys typed while printing, without waiting: true when P is
  // among them and the user then says that printing is to stop.
  std::function<bool()> stop_asked = [] { return false; };
  // The menu's printer line after a device change; its copies count after an alignment.
  std::function<void()> show_printer = [] {}, show_copies = [] {};
  // Around a program that uses the terminal itself.
  std::function<void()> leave_terminal = [] {}, take_terminal = [] {};
};

}  // namespace tamsu
