/*
 * Matches the cursor position against handler tables and runs the fitting entries in table order,
 * passing each result to the next handler. Both field passes go through one helper that resets
 * scratch state, refreshes the shown table and checks the returned index. The short overloads
 * supply the standard tables; display hooks return nothing and need no check.
 */
#include "calc/dispatch.h"

#include "calc/field_access.h"
#include "console/keyboard.h"

namespace calc {

namespace {

bool holds(const HandlerEntry& e, int field) {
  // Compared as bytes, so "no field" (-1) falls in no range.
  const auto f = static_cast<uint8_t>(field);
  return e.first <= f && f <= e.last;
}

bool in_bounds(const CalcContext& ctx, int result) { return result >= -2 && result <= ctx.pos.stop_count; }

int call(CalcContext& ctx, const HandlerEntry& e, int argument, int key, int fallback) {
  // Repeated for every handler, since an earlier one may have moved ctx.pos or left scratch data
  // behind.
  scratch_reset(ctx);
  refresh_field_access(ctx);
  const int result = e.handler(ctx, argument, key);
  // The fallback is the index the pass started with, not the previous result: proposed 5, then 7,
  // then -3 gives 5.
  return in_bounds(ctx, result) ? result : fallback;
}

}  // namespace

int run_after_field(CalcContext& ctx, std::span<const HandlerEntry> table, int proposed, int key) {
  // A handler that moves to another column does not change which entries run.
  const char section = ctx.pos.section;
  const int page = ctx.pos.page;
  const int field = ctx.pos.field;
  int result = proposed;
  for (const HandlerEntry& e : table)
    if (e.handler && e.section == section && e.page == page && holds(e, field))
      result = call(ctx, e, result, key, proposed);
  // Cleared at the end of the pass, so beep_once can sound again in the next one.
  ctx.one_beep = false;
  return result;
}

int run_field_entry(CalcContext& ctx, std::span<const HandlerEntry> table, int index, int key) {
  int result = index;
  // Matching stays on `index` even when a handler has returned another field.
  for (const HandlerEntry& e : table)
    if (e.handler && e.section == ctx.pos.section && e.page == ctx.pos.page && holds(e, index))
      result = call(ctx, e, result, key, index);
  return result;
}

void run_display_hooks(CalcContext& ctx, std::span<const DisplayHookEntry> table, int page, char section) {
  for (const DisplayHookEntry& e : table)
    if (e.routine && e.section == ctx.pos.section && e.page == ctx.pos.page) {
      scratch_reset(ctx);
      refresh_field_access(ctx);
      e.routine(ctx, page, section);
    }
}

int run_after_field(CalcContext& ctx, int proposed, int key) {
  return run_after_field(ctx, after_field_handlers(), proposed, key);
}

int run_field_entry(CalcContext& ctx, int index, int key) {
  return run_field_entry(ctx, field_entry_handlers(), index, key);
}

void run_display_hooks(CalcContext& ctx, int page, char section) {
  run_display_hooks(ctx, screen_display_hooks(), page, section);
}

void beep_once(CalcContext& ctx) {
  if (ctx.one_beep) return;
  console::beep(ctx.con);
  ctx.one_beep = true;
}

}  // namespace calc
