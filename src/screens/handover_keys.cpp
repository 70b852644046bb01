/*
 * Turns a hand-over key into -1 once the form offers it and, for Alt-M, a grid is on show; a
 * refused key leaves save_flag as it was.
 */
#include "screens/handover_keys.h"

#include "platform/key_codes.h"
#include "screens/form_capabilities.h"
#include "screens/grid_cells.h"

namespace screens {

int handover_key(const calc::CalcContext& ctx, std::string_view form_header, int field, uint16_t key, bool& save_flag) {
  if (key != key::AltM && key != key::AltI && key != key::AltR) return field;
  if (!offers_handover_key(form_header, key)) return field;
  if (key == key::AltM && !shown_grid(ctx)) return field;
  save_flag = true;
  return -1;
}

}  // namespace screens
