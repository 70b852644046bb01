#pragma once
// The one table from the terminal's keys (as libtermkey decodes them) to the
// 16-bit BIOS key codes, with the key prefix that stands in for keys which
// desktops and terminals keep for themselves.
#include <termkey.h>

#include <cstdint>
#include <string_view>

namespace platform {

// Terminals differ only where the Linux console sends Shift-F1..F10 as its own
// F11..F20; xterm, VTE terminals, tmux and screen agree.
enum class KeyFamily { Xterm, LinuxConsole };
KeyFamily key_family(std::string_view term);

// The prefix key: Ctrl-O, followed by a digit for F1-F10 (0 is F10), or by s, c
// or a and then a digit (Shift-, Ctrl-, Alt-F1..F10) or any other key (that key
// with Shift, Ctrl or Alt: "c Left" is Ctrl-Left, "a p" is Alt-P), or by m and
// a typing key (Alt-1, Alt-=, Alt-P). Ctrl-O twice gives Ctrl-O itself; Esc
// cancels.
inline constexpr uint16_t kPrefixKey = 15;

// The BIOS code of one decoded key, 0 when the PC keyboard has none.
uint16_t bios_key(const TermKeyKey& key, KeyFamily family);

class KeyDecoder {
 public:
  enum class Outcome { None, Key, Pending, Refused };
  struct Result {
    Outcome outcome = Outcome::None;
    uint16_t code = 0;
  };

  explicit KeyDecoder(KeyFamily family) : family_(family) {}
  // Key: deliver code. Pending: the prefix wants another key. Refused: the key
  // does not complete a prefix (beep). None: a key the PC does not have.
  Result feed(const TermKeyKey& key);
  bool pending() const { return state_ != State::Idle; }

 private:
  enum class State { Idle, Prefix, Modifier };
  KeyFamily family_;
  State state_ = State::Idle;
  int modifiers_ = 0;  // chosen after the prefix
  bool digits_are_function_keys_ = false;
};

}  // namespace platform
