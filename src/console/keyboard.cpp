/*
 * Reads keys for the console, taking codes from the push-back stack in Console before asking the
 * backend. The restricted and default reads both go through get_key, so pushed codes answer them
 * like typed ones. The push functions end in unget_key, which alone checks the limit.
 */
#include "console/keyboard.h"

#include <algorithm>
#include <cmath>

#include "console/text_utils.h"
#include "platform/clock.h"

namespace console {

namespace {

// The pause looks at the keyboard this often.
constexpr int kPauseStepMs = 100;

template <class It>
int push_range(Console& con, It first, It last) {
  // Codes go on from last to first, because the stack gives back the latest push first: for A, B
  // it pushes B, then A. When the stack fills, the codes missing are those at the front.
  It end = first;
  while (end != last && *end != 0) ++end;
  while (end != first) {
    --end;
    if (unget_key(con, *end) != 0) break;
  }
  return con.top;
}

}  // namespace

uint16_t get_key(Console& con) {
  // A pushed code returns at once, without running before_key_wait.
  if (con.top >= 0) return con.pushed[static_cast<size_t>(con.top--)];
  if (con.before_key_wait) con.before_key_wait();
  return con.backend.read_key();
}

int unget_key(Console& con, uint16_t code) {
  // `top` is an index, so 50 means 51 codes are held.
  if (con.top >= kPushBack - 1) return 1;
  con.pushed[static_cast<size_t>(++con.top)] = code;
  return 0;
}

uint16_t peek_pushed_key(const Console& con) { return con.top >= 0 ? con.pushed[static_cast<size_t>(con.top)] : 0; }

void clear_pushed_keys(Console& con) { con.top = -1; }

int push_keys(Console& con, const std::vector<uint16_t>& codes) { return push_range(con, codes.begin(), codes.end()); }

int push_keys(Console& con, std::initializer_list<uint16_t> codes) {
  return push_range(con, codes.begin(), codes.end());
}

int push_text(Console& con, std::string_view text) {
  std::vector<uint16_t> codes(text.begin(), text.end());
  // Where char is signed, a byte such as 0xE1 widens to 0xFFE1; the mask brings it back to 0xE1.
  for (auto& c : codes) c &= 0xFF;
  return push_keys(con, codes);
}

uint16_t restricted_key(uint16_t code) { return code > 128 ? static_cast<uint16_t>((code >> 8) | 0x80) : code; }

uint16_t get_key_in(Console& con, std::string_view allowed, bool fold) {
  for (;;) {
    uint16_t code = get_key(con);
    // Folding comes before the lookup, so with `fold` the allowed text must hold capitals.
    if (fold && code >= 'a' && code <= 'z') code = static_cast<uint16_t>(to_upper(code));
    code = restricted_key(code);
    if (find_in_set(code, allowed) != 0) return code;
    beep(con);
  }
}

uint16_t get_key_default(Console& con, uint16_t default_key) {
  const uint16_t code = get_key(con);
  if (code == '\r') return default_key;
  if (code >= 'a' && code <= 'z') return static_cast<uint16_t>(to_upper(code));
  return code;
}

void beep(Console& con) { con.backend.beep(); }

void pause(Console& con, double seconds) {
  // Bounded by steps as well as by the clock, so a backend whose wait returns
  // at once still ends.
  if (seconds > 0) {
    // 2.5 seconds give 25 steps; the cap of one day bounds the count for huge values.
    const double steps = std::ceil(std::min(seconds, 86400.0) * 1000.0 / kPauseStepMs);
    const int64_t start = platform::wall_seconds();
    for (double i = 0; i < steps; ++i) {
      if (static_cast<double>(platform::wall_seconds() - start) >= seconds) break;
      // The key is not read here; the loop at the end discards it. Pushed-back codes stay.
      if (con.backend.wait_key_ready(kPauseStepMs)) break;
    }
  }
  while (con.backend.key_ready()) con.backend.read_key();
}

}  // namespace console
