#pragma once
// What the console needs from a screen and keyboard: the real terminal, or the
// headless test backend. Both show the same Video.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/video.h"

namespace platform {

// Thrown by read_key when the keyboard is gone for good (the terminal closed).
struct InputClosed : std::runtime_error {
  InputClosed() : std::runtime_error("input closed") {}
};

class Backend {
 public:
  explicit Backend(Video& video) : video_(video) {}
  virtual ~Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  Video& video() { return video_; }

  // BIOS keyboard service 1: is a keystroke waiting? Never blocks.
  virtual bool key_ready() = 0;
  // BIOS keyboard service 0: the next 16-bit key code. Shows the screen first.
  virtual uint16_t read_key() = 0;
  // Waits up to the given time for a keystroke; true when one is waiting.
  virtual bool wait_key_ready(int milliseconds) = 0;
  // Makes the screen match video memory.
  virtual void present() = 0;
  virtual void beep() = 0;
  // Characters 10 and 13 that the console sends to standard output.
  virtual void write_stdout(uint8_t c) = 0;
  // Hand the terminal to a child process and take it back.
  virtual void suspend() {}
  virtual void resume() {}
  // While the terminal is handed over: a cleared screen with this ASCII text
  // at its top, as a DOS program printed before it ran a child.
  virtual void show_to_child(std::string_view text) { (void)text; }

 protected:
  Video& video_;
};

}  // namespace platform
