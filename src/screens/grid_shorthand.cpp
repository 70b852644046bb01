#include "screens/grid_shorthand.h"

#include <string>

#include "calc/dispatch.h"
#include "console/text_utils.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "screens/grid_cells.h"

namespace screens {

namespace {

constexpr int kSubjectColumn = 1;

std::string upper_if_set(const calc::CalcContext& ctx, std::string text) {
  if (ctx.con.settings.upper_case())
    for (char& c : text) c = static_cast<char>(console::to_upper(static_cast<unsigned char>(c)));
  return text;
}

std::string_view trimmed(std::string_view text) {
  text = console::skip_blanks(text);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The source column a typed text names: 1 for the subject, d + 1 for
// comparable d; 0 when the text names none.
int source_column(std::string_view rest) {
  if (rest.empty()) return kSubjectColumn;
  if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '3') return rest[0] - '0' + 1;
  return 0;
}

struct Shorthand {
  calc::CalcContext& ctx;
  const calc::GridPage& page;
  bool changed = false;
  bool refused = false;

  const form::FieldRecord& record(const calc::GridPage& p, int field) const {
    return ctx.form.table(p.table)[static_cast<size_t>(field)];
  }
  const std::string& value(const calc::GridPage& p, int field) const {
    return ctx.values.get(form::FieldRef{p.table, field});
  }

  // Stores a text into a field when it can hold it whole.
  void take(const calc::GridPage& p, int field, const std::string& text, bool as_number) {
    const auto fitted = fit_grid_value(ctx.con, upper_if_set(ctx, text), record(p, field), as_number);
    if (!fitted) {
      refused = true;
      return;
    }
    if (*fitted == value(p, field)) return;
    ctx.values.set(form::FieldRef{p.table, field}, *fitted);
    draw_shown_field(ctx, p.table, field);
    changed = true;
  }

  // Rules "=" and "=d": one field from the same row of another column.
  void one_field(int field, int from) {
    const int source = grid_field(page, from, grid_row(page, field));
    const std::string text = source < 0 ? std::string() : value(page, source);
    take(page, field, text, record(page, field).type() == form::kNumber);
  }

  // Rules "==" and "==d": every field of the column on every page of the grid.
  void whole_column(int typed, int column, int from) {
    for (const calc::GridPage* p : pages_of_grid(page)) {
      for (int row = 0;; ++row) {
        const int field = grid_field(*p, column, row);
        if (field < 0) break;
        const int source = grid_field(*p, from, row);
        if (source < 0) {
          // A column without that row (the rental grid has no subject): only
          // the typed short form itself goes; the other fields keep their values.
          if (p == &page && field == typed) take(*p, field, std::string(), false);
          continue;
        }
        take(*p, field, value(*p, source), is_number_field(record(*p, source)));
      }
    }
    calc::run_display_hooks(ctx, ctx.pos.page, ctx.pos.section);
  }

  void text_key(int field, char letter) {
    const char wanted = static_cast<char>(console::to_upper(static_cast<unsigned char>(letter)));
    const auto& settings = ctx.con.settings;
    for (int k = 0; k < static_cast<int>(platform::setting_at::text_key_count); ++k) {
      if (settings.text_key(k) != 0 && settings.text_key(k) == wanted) {
        take(page, field, settings.text_key_text(k), false);
        return;
      }
    }
  }
};

}  // namespace

bool grid_shorthand(calc::CalcContext& ctx, int field) {
  const calc::GridPage* page = shown_grid(ctx);
  if (!page) return false;
  const int column = calc::column_of(*page, field);
  if (column == 0 || field >= static_cast<int>(ctx.form.table(page->table).size())) return false;
  const std::string typed = std::string(trimmed(ctx.values.get(form::FieldRef{page->table, field})));

  Shorthand s{ctx, *page};
  const bool comparable = column != kSubjectColumn;
  if (typed.size() == 1 && console::is_letter(static_cast<unsigned char>(typed[0]))) {
    if (s.record(*page, field).type() == form::kText) s.text_key(field, typed[0]);
  } else if (typed.starts_with("==")) {
    const int from = source_column(std::string_view(typed).substr(2));
    if (comparable && from != 0) s.whole_column(field, column, from);
  } else if (typed.starts_with("=")) {
    const int from = source_column(std::string_view(typed).substr(1));
    if (comparable && from != 0) s.one_field(field, from);
  }
  if (s.refused) grid_message(ctx.con, kTooWideToCopy);
  return s.changed;
}

}  // namespace screens
