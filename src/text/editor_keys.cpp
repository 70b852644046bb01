/*
 * Classifies key codes by linear search of the header's tables.
 */
#include "text/editor_keys.h"

#include <algorithm>
#include <iterator>

namespace text {

EditKey edit_key(uint16_t code) {
  // The first row wins should a code appear twice.
  for (const EditKeyRule& r : kEditKeys)
    if (r.code == code) return r.action;
  return EditKey::beep;
}

bool is_cursor_key(uint16_t code) { return std::ranges::find(kCursorKeys, code) != std::end(kCursorKeys); }

bool is_typed_char(uint16_t code) { return code >= 32 && code <= 126; }

}  // namespace text
