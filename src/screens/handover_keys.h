#pragma once
// The editor's hand-over keys Alt-M, Alt-I and Alt-R: a form offers each only
// through its row in the tables of form_capabilities.h, and Alt-M only in a
// grid. Alt-C and Alt-E go through comps_exchange.
#include <cstdint>
#include <string_view>

#include "calc/calc_context.h"

namespace screens {

// -1 with the save flag set when the screen is to be left with the key (the
// end-of-screen question and the main loop follow); otherwise the key is
// ignored and the field index comes back.
int handover_key(const calc::CalcContext& ctx, std::string_view form_header, int field, uint16_t key, bool& save_flag);

}  // namespace screens
