/*
 * Sorts a key code into a cursor direction by testing left, right, up and down in turn; a code
 * found in none gives none.
 */
#include "calc/arrow_keys.h"

#include "platform/key_codes.h"

namespace calc {

namespace {
constexpr int kCtrlA = 1, kCtrlF = 6;
}

ArrowGroup arrow_group(int k) {
  if (k == kCtrlA || k == key::F7 || k == key::Left || k == key::CtrlLeft) return ArrowGroup::left;
  if (k == kCtrlF || k == key::F8 || k == key::Right || k == key::CtrlRight) return ArrowGroup::right;
  if (k == key::CtrlE || k == key::F5 || k == key::Up || k == -1) return ArrowGroup::up;
  if (k == key::CtrlX || k == key::F9 || k == key::Down) return ArrowGroup::down;
  return ArrowGroup::none;
}

}  // namespace calc
