/*
 * Plays scripted keys and reads the video cells back as text, without a terminal or real waiting.
 */
#include "platform/headless.h"

namespace platform {

uint16_t Headless::read_key() {
  present();
  // The screen is presented before this check, so the count includes the read that throws.
  if (keys_.empty()) {
    if (close_after_script) throw InputClosed();
    throw OutOfKeys();
  }
  uint16_t code = keys_.front();
  keys_.pop_front();
  return code;
}

bool Headless::wait_key_ready(int milliseconds) {
  if (!keys_.empty()) return true;
  waited_ms_ += milliseconds;  // time passes instantly in tests
  return false;
}

std::string Headless::text_at(int row, int col, int length) const {
  std::string out;
  // Stops at the right edge: a longer request gives a shorter string.
  for (int i = 0; i < length && col + i < kColumns; ++i) out += static_cast<char>(video_.ch(row, col + i));
  return out;
}

std::string Headless::dump() const {
  std::string out;
  for (int row = 0; row < kRows; ++row) {
    out += row_text(row);
    out += '\n';
  }
  return out;
}

}  // namespace platform
