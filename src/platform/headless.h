#pragma once
// Test backend: keys come from a script, the screen is read back cell by cell.
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/backend.h"

namespace platform {

// Thrown when a program waits for a key and the script has none left, so that a
// test never hangs.
struct OutOfKeys : std::runtime_error {
  OutOfKeys() : std::runtime_error("headless: script has no more keys") {}
};
// With `close_after_script`, an empty script reads as a closed keyboard instead.

class Headless : public Backend {
 public:
  explicit Headless(Video& video) : Backend(video) {}

  void push_key(uint16_t code) { keys_.push_back(code); }
  void push_keys(std::initializer_list<uint16_t> codes) {
    for (auto c : codes) keys_.push_back(c);
  }
  void push_text(const std::string& text) {
    for (unsigned char c : text) keys_.push_back(c);
  }
  size_t keys_left() const { return keys_.size(); }
  bool close_after_script = false;

  bool key_ready() override { return !keys_.empty(); }
  uint16_t read_key() override;
  bool wait_key_ready(int milliseconds) override;
  void present() override { ++presents_; }
  void beep() override { ++beeps_; }
  void write_stdout(uint8_t c) override { stdout_ += static_cast<char>(c); }
  void show_to_child(std::string_view text) override { child_screen_ = text; }

  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  const std::string& stdout_text() const { return stdout_; }
  const std::string& child_screen() const { return child_screen_; }
  long waited_ms() const { return waited_ms_; }

  // Screen read-back.
  std::string text_at(int row, int col, int length) const;
  std::string row_text(int row) const { return text_at(row, 0, kColumns); }
  uint8_t attr_at(int row, int col) const { return video_.attr(row, col); }
  std::string dump() const;  // all 25 rows, for failure messages

 private:
  std::deque<uint16_t> keys_;
  int beeps_ = 0;
  int presents_ = 0;
  long waited_ms_ = 0;
  std::string stdout_;
  std::string child_screen_;
};

}  // namespace platform
