#pragma once
// The keyboard side of the terminal: bytes read from the tty go through
// libtermkey and the key table into BIOS key codes. A sequence that stops
// short (a lone Esc) is ended after a short wait.
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/key_table.h"

struct TermKey;

namespace platform {

class KeyInput {
 public:
  using Clock = std::chrono::steady_clock;

  KeyInput(const std::string& term, KeyFamily family, int escape_wait_ms);
  ~KeyInput();
  KeyInput(const KeyInput&) = delete;
  KeyInput& operator=(const KeyInput&) = delete;

  // Room left for bytes that push() can take.
  size_t room() const;
  void push(std::string_view bytes);
  // Turns the buffered bytes into keys. `force` ends an open sequence as it
  // stands. Returns the number of refused prefix keys (each wants a beep).
  int decode(bool force);

  // The start of a sequence waits for its rest until this moment.
  bool sequence_open() const { return partial_; }
  Clock::time_point sequence_deadline() const { return partial_deadline_; }

  bool has_key() const { return !keys_.empty(); }
  uint16_t take_key();

 private:
  TermKey* termkey_ = nullptr;
  KeyDecoder decoder_;
  int escape_wait_ms_;
  std::deque<uint16_t> keys_;
  bool partial_ = false;
  Clock::time_point partial_deadline_{};
};

}  // namespace platform
