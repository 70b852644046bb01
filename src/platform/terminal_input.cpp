/*
 * Collects tty bytes in libtermkey and turns them into queued BIOS key codes. push() fills the
 * buffer, decode() empties it as far as whole keys allow, and take_key() hands out the codes in
 * order. Nothing here waits: the caller watches sequence_deadline() and calls decode(true) once it
 * has passed.
 */
#include "platform/terminal_input.h"

#include <termkey.h>

#include <stdexcept>

namespace platform {

KeyInput::KeyInput(const std::string& term, KeyFamily family, int escape_wait_ms)
    : decoder_(family), escape_wait_ms_(escape_wait_ms) {
  const int flags = TERMKEY_FLAG_UTF8 | TERMKEY_FLAG_CONVERTKP;
  termkey_ = termkey_new_abstract(term.empty() ? "dumb" : term.c_str(), flags);
  // A terminal name the library does not know is handled as xterm.
  if (termkey_ == nullptr) termkey_ = termkey_new_abstract("xterm", flags);
  if (termkey_ == nullptr) throw std::runtime_error("no key decoder");
  termkey_set_waittime(termkey_, escape_wait_ms_);
  termkey_set_buffer_size(termkey_, 4096);
  // DEL is reported as Backspace, since many terminals send it for that key.
  termkey_set_canonflags(termkey_, termkey_get_canonflags(termkey_) | TERMKEY_CANON_DELBS);
}

KeyInput::~KeyInput() { termkey_destroy(termkey_); }

size_t KeyInput::room() const { return termkey_get_buffer_remaining(termkey_); }

void KeyInput::push(std::string_view bytes) {
  if (bytes.empty()) return;
  termkey_push_bytes(termkey_, bytes.data(), bytes.size());
  partial_ = false;  // the wait for the rest of a sequence starts again
}

int KeyInput::decode(bool force) {
  int refused = 0;
  for (;;) {
    TermKeyKey key{};
    const TermKeyResult r = force ? termkey_getkey_force(termkey_, &key) : termkey_getkey(termkey_, &key);
    if (r == TERMKEY_RES_KEY) {
      partial_ = false;
      const KeyDecoder::Result result = decoder_.feed(key);
      if (result.outcome == KeyDecoder::Outcome::Key) keys_.push_back(result.code);
      if (result.outcome == KeyDecoder::Outcome::Refused) ++refused;
      continue;
    }
    if (r == TERMKEY_RES_AGAIN) {
      // The deadline is set only when the sequence first stalls; repeated calls without new bytes
      // do not put it off.
      if (!partial_) {
        partial_ = true;
        partial_deadline_ = Clock::now() + std::chrono::milliseconds(escape_wait_ms_);
      }
    } else {
      partial_ = false;
    }
    return refused;
  }
}

uint16_t KeyInput::take_key() {
  // The queue must not be empty; callers check has_key() first.
  const uint16_t code = keys_.front();
  keys_.pop_front();
  return code;
}

}  // namespace platform
