#pragma once
// A dialogue for the interpreter's tests: keys and answers from scripts, and a
// record of what was shown, asked and said; nothing reaches a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "tamsu/interpreter/print_dialogue.h"
#include "tamsu/print_context.h"

namespace tamsu_test {

// Answers from scripts, and a record of what was shown and asked.
struct ScriptedDialogue {
  std::vector<uint16_t> keys;
  std::vector<bool> retry_answers;
  int stop_at_look = -1;  // the look at the typed keys that finds P and a yes

  std::vector<std::string> shown;
  std::vector<std::string> asked;
  std::vector<std::string> messages;  // the whole text of every box
  int looks = 0;

  void install(tamsu::PrintContext& ctx) {
    ctx.dialogue = tamsu::PrintDialogue{};
    tamsu::PrintDialogue& d = ctx.dialogue;
    d.show = [this](int row, int col, std::string_view text, int) {
      shown.push_back(std::to_string(row) + "," + std::to_string(col) + " " + std::string(text));
    };
    d.clear = [](int, int, int) {};
    d.place_cursor = [](int, int) {};
    d.hold = [](int) {};
    d.beep = [this] { asked.emplace_back("beep"); };
    d.key = [this]() -> uint16_t {
      if (keys.empty()) {
        ADD_FAILURE() << "a key was asked for after the script";
        return key::Esc;
      }
      const uint16_t k = keys.front();
      keys.erase(keys.begin());
      return k;
    };
    d.retry_write = [this, &ctx](std::string_view file) {
      asked.push_back("retry " + std::string(file));
      const bool retry = !retry_answers.empty() && retry_answers.front();
      if (!retry_answers.empty()) retry_answers.erase(retry_answers.begin());
      if (retry) ctx.program.fs.fail_write_after = -1;  // the disk is back
      return retry;
    };
    d.stop_asked = [this] { return looks++ == stop_at_look; };
    d.message = [this](tamsu::MessageKind, const std::string& text) { messages.push_back(text); };
    d.leave_terminal = [this] { asked.emplace_back("leave"); };
    d.take_terminal = [this] { asked.emplace_back("take"); };
  }
};

}  // namespace tamsu_test
