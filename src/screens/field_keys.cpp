/*
 * Finds what a field-ending key does by scanning the key table from the top; the first matching
 * row wins.
 */
#include "screens/field_keys.h"

namespace screens {

std::optional<FieldKeyRule> field_key(uint16_t key) {
  for (const FieldKeyRule& r : kFieldKeys)
    if (r.key == key) return r;
  return std::nullopt;
}

bool leaves_without_question(int key) {
  return key == key::F1 || key == key::ShiftF1 || key == key::F4 || key == -1 || key == key::PgUp || key == key::PgDn;
}

}  // namespace screens
