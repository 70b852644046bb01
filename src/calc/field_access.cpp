/*
 * Reads and stores field texts: a Field is looked up in ctx.form for its width and format, and its
 * text lives in ctx.values. Numbers and typed texts both end in set_field_text, which cuts them to
 * the width. Storing does not repaint, so a caller that wants the change seen follows with
 * redraw_field. field_here and redraw_field depend on ctx.shown_table, so refresh_field_access has
 * to run after pos.screen changes.
 */
#include "calc/field_access.h"

#include "console/number_format.h"
#include "console/screen_output.h"
#include "console/text_utils.h"

namespace calc {

namespace {

int width_of(const CalcContext& ctx, Field f) {
  const form::FieldRecord* r = ctx.form.field(f);
  return r ? r->width : 0;
}

}  // namespace

Field field_here(const CalcContext& ctx, int index) { return Field{ctx.shown_table, index}; }

Field field_on(int screen, int index) { return Field{form::table_of(screen), index}; }
Field field_named(std::string_view id) { return form::find_field(id).value_or(Field{}); }

void refresh_field_access(CalcContext& ctx) { ctx.shown_table = form::table_of(ctx.pos.screen); }

const std::string& field_text(const CalcContext& ctx, Field f) { return ctx.values.get(f); }

bool field_empty(const CalcContext& ctx, Field f) {
  return field_text(ctx, f).find_first_not_of(" \t\n") == std::string::npos;
}

bool field_marked(const CalcContext& ctx, Field f) { return !field_empty(ctx, f) && field_text(ctx, f)[0] != 26; }

bool field_changed(const CalcContext& ctx) {
  return field_text(ctx, field_here(ctx, ctx.pos.field)) != ctx.pre_edit_copy;
}

console::ParsedNumber field_number(const CalcContext& ctx, Field f) {
  return console::parse_number(field_text(ctx, f), width_of(ctx, f));
}

double field_value(const CalcContext& ctx, Field f) { return field_number(ctx, f).value; }

void set_field_number(CalcContext& ctx, Field f, double value) {
  const form::FieldRecord* r = ctx.form.field(f);
  if (!r) return;
  set_field_text(ctx, f, console::format_number(ctx.con, value, r->width, r->format, r->kind));
}

void set_field_text(CalcContext& ctx, Field f, std::string_view text) {
  // An unknown field has width 0, so the text is cut to nothing before it reaches the store.
  ctx.values.set(f, text.substr(0, static_cast<size_t>(width_of(ctx, f))));
}

void set_field_from_text(CalcContext& ctx, Field f, std::string_view text, bool keep_as_text) {
  const int width = width_of(ctx, f);
  const console::ParsedNumber parsed = console::parse_number(text, width);
  if (!text.empty() && (!parsed.valid || keep_as_text)) {
    std::string kept(text);
    console::trim_right(kept);
    if (ctx.con.settings.upper_case()) kept = console::upper_text(kept);
    // Measured after trimming, so trailing blanks don't count against the width. In a field of
    // width 6, "abc" is stored with three blanks added, while a seven-character word falls through
    // to set_field_number.
    if (static_cast<int>(kept.size()) <= width) {
      kept.resize(static_cast<size_t>(width), ' ');
      set_field_text(ctx, f, kept);
      return;
    }
  }
  set_field_number(ctx, f, parsed.value);
}

void redraw_field(CalcContext& ctx, Field f) {
  if (!ctx.display_on || !ctx.paint_field || !ctx.form.field(f) || f.table != ctx.shown_table) return;
  ctx.paint_field(f);
}

void show_mark(CalcContext& ctx, int row, int col, std::string_view text, int attribute) {
  if (ctx.display_on) console::put_text(ctx.con, row, col, text, attribute);
}

}  // namespace calc
