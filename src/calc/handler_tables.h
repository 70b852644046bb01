#pragma once
// The three tables that bind handlers to fields. They are scanned from the
// top and every matching entry runs: their order is the recalculation order.
// An entry whose handler is null is one not built yet; the dispatchers skip it.
#include <cstdint>
#include <span>

#include "calc/calc_context.h"

namespace calc {

// (proposed next field index, key) -> next field index. The key is the key
// code that ended the edit, or -3 for a forced recalculation.
using FieldHandler = int (*)(CalcContext& ctx, int proposed, int key);
// (page, section) of the screen just drawn.
using DisplayRoutine = void (*)(CalcContext& ctx, int page, char section);

struct HandlerEntry {
  char section;  // 0 ends the table
  uint8_t page;
  uint8_t first;  // field index range, both bounds inclusive
  uint8_t last;
  FieldHandler handler;
};

struct DisplayHookEntry {
  char section;
  uint8_t page;
  DisplayRoutine routine;
};

// Both handler tables end with their terminator entry (section 0).
std::span<const HandlerEntry> after_field_handlers();
std::span<const HandlerEntry> field_entry_handlers();
std::span<const DisplayHookEntry> screen_display_hooks();

// The terminator's handler.
int keep_proposed(CalcContext& ctx, int proposed, int key);

}  // namespace calc
