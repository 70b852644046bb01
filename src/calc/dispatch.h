#pragma once
// The editor's three ways into the calculations. Before calling, the editor
// sets ctx.pos and the pre-edit copies (see calc_context.h).
#include <span>

#include "calc/handler_tables.h"

namespace calc {

// Runs every after-field entry of the current section, page and field (taken
// once, at the call) in table order, each on the previous result. A result
// below -2 or above pos.stop_count gives way to `proposed`. -1 ends the
// screen towards the next one, -2 leaves it towards the previous one.
int run_after_field(CalcContext& ctx, int proposed, int key);
// The same over field_entry_handlers, matched against `index` and the
// section and page as they are when each entry is reached. Returns the field
// to edit.
int run_field_entry(CalcContext& ctx, int index, int key);
// The display hooks of the current section and page, after a screen is drawn.
void run_display_hooks(CalcContext& ctx, int page, char section);

// The same over given tables.
int run_after_field(CalcContext& ctx, std::span<const HandlerEntry> table, int proposed, int key);
int run_field_entry(CalcContext& ctx, std::span<const HandlerEntry> table, int index, int key);
void run_display_hooks(CalcContext& ctx, std::span<const DisplayHookEntry> table, int page, char section);

// One beep per after-field pass, however many handlers complain.
void beep_once(CalcContext& ctx);

}  // namespace calc
