/*
 * Gives handlers a common way to name, read, format and paint fields. A section, page and index
 * become a Field through a table cache, and the other helpers take that Field. A Field without a
 * record yields empty text or no painting.
 */
#include "calc/handler_support.h"

#include <array>

#include "console/number_format.h"
#include "form/screen_directory.h"

namespace calc {

namespace {

// The field table of every section's pages, looked up once: handlers name
// fields of other screens on every pass.
struct SectionTables {
  static constexpr int kLetters = 26, kPages = 8;
  std::array<std::array<int, kPages>, kLetters> table{};
  SectionTables() {
    // -1 marks a page that the section does not have.
    for (auto& pages : table) pages.fill(-1);
    for (int l = 0; l < kLetters; ++l)
      for (int p = 0; p < kPages; ++p) {
        // The directory counts pages from 1, the cache and field_of from 0.
        const int screen = form::screen_at(static_cast<char>('A' + l), p + 1);
        if (screen >= 0) table[static_cast<size_t>(l)][static_cast<size_t>(p)] = form::table_of(screen);
      }
  }
};

const SectionTables& section_tables() {
  // Built on the first call, so the screen directory is not consulted before a handler needs it.
  static const SectionTables tables;
  return tables;
}

}  // namespace

Field field_of(char section, int page, int index) {
  const int letter = section - 'A';
  // This test must come before the array access. A lower-case letter fails it: 'a' gives 32.
  if (letter < 0 || letter >= SectionTables::kLetters || page < 0 || page >= SectionTables::kPages) return Field{};
  const int table = section_tables().table[static_cast<size_t>(letter)][static_cast<size_t>(page)];
  return table < 0 ? Field{} : Field{table, index};
}

Field grid_field(int index) { return Field{form::kGridTable, index}; }

bool changed_or_forced(const CalcContext& ctx, int key) { return key == kForced || field_changed(ctx); }

bool option_on(const CalcContext& ctx, Field f) {
  // Just the first character counts, so empty text or a leading blank is neither on nor off.
  const std::string& t = field_text(ctx, f);
  return !t.empty() && (t[0] == 'Y' || t[0] == 'y');
}

bool option_off(const CalcContext& ctx, Field f) {
  const std::string& t = field_text(ctx, f);
  return !t.empty() && (t[0] == 'N' || t[0] == 'n');
}

std::string formatted_for(const CalcContext& ctx, Field f, double value) {
  const form::FieldRecord* r = ctx.form.field(f);
  if (!r) return {};
  return console::format_number(ctx.con, value, r->width, r->format, r->kind);
}

std::string offered_for(const CalcContext& ctx, Field f, double value) {
  return value == 0 ? std::string() : formatted_for(ctx, f, value);
}

std::string label_of(const CalcContext& ctx, Field f) {
  const form::FieldRecord* r = ctx.form.field(f);
  return r ? std::string(r->label) : std::string();
}

double number_in(std::string_view text) { return console::parse_number(text, static_cast<int>(text.size())).value; }

void mark_field(CalcContext& ctx, Field f, bool attention) {
  const form::FieldRecord* r = ctx.form.field(f);
  if (!r || !ctx.display_on || f.table != ctx.shown_table) return;
  if (!attention) {
    redraw_field(ctx, f);
    return;
  }
  std::string text = field_text(ctx, f);
  // Padding lets the mark cover the whole field: "120" in a width of 8 is painted as "120_____".
  if (text.size() < r->width) text.resize(r->width, '_');
  show_mark(ctx, r->value_row, r->value_col, text, kAttention);
}

void put_number(CalcContext& ctx, Field f, double value) {
  // The value is stored first because the redraw paints what the field holds.
  set_field_number(ctx, f, value);
  redraw_field(ctx, f);
}

}  // namespace calc
