/*
 * Works on whole grid columns, pairing fields by row on every page of the grid. The exchange runs
 * in two passes: the first collects the refitted values in Cell entries, the second stores them
 * and draws the fields that differ. Clearing writes straight into the values and draws nothing
 * itself. Both then hand the grid number to the recompute callback, while the jump changes no
 * field and only queues keys for the editor.
 */
#include "screens/grid_columns.h"

#include <string>
#include <vector>

#include "calc/grid_pages.h"
#include "console/keyboard.h"
#include "console/number_format.h"
#include "form/field_types.h"
#include "platform/key_codes.h"
#include "screens/grid_cells.h"

namespace screens {

namespace {

struct Cell {
  form::FieldRef ref;
  std::string text;
};

const form::FieldRecord& record_of(const calc::CalcContext& ctx, form::FieldRef ref) {
  return ctx.form.table(ref.table)[static_cast<size_t>(ref.field)];
}

// What moves from one field into another. Equal widths exchange exactly; a
// value that the other field cannot hold as it is is refitted, never cut.
std::optional<std::string> moved(calc::CalcContext& ctx, form::FieldRef from, form::FieldRef to) {
  const std::string& text = ctx.values.get(from);
  const form::FieldRecord& destination = record_of(ctx, to);
  // Text that already fits goes over unchanged, without being formatted again, so only a value
  // longer than the destination's width reaches fit_grid_value. A number field on either side is
  // enough to have it treated as a number there.
  if (text.size() <= destination.width) return text;
  const bool numeric = is_number_field(record_of(ctx, from)) || is_number_field(destination);
  return fit_grid_value(ctx.con, text, destination, numeric);
}

void store_all(calc::CalcContext& ctx, const std::vector<Cell>& cells) {
  for (const Cell& c : cells) {
    if (ctx.values.get(c.ref) == c.text) continue;
    ctx.values.set(c.ref, c.text);
    draw_shown_field(ctx, c.ref.table, c.ref.field);
  }
}

}  // namespace

bool swap_columns(calc::CalcContext& ctx, uint16_t key, const RecomputeGrid& recompute) {
  if (key < key::Alt1 || key > key::Alt3) return false;
  const calc::GridPage* page = shown_grid(ctx);
  if (!page) return false;
  const int current = ctx.pos.grid_column;
  // The shift turns the distance from Alt1 into 0, 1 or 2, so Alt2 gives 1 + 2 = column 3.
  const int named = ((key - key::Alt1) >> 8) + 2;  // comparable d is column d + 1
  if (current < 1 || current > 4 || named == current) return false;

  // Every value is placed before any is stored, so that a refusal leaves both
  // columns as they were.
  std::vector<Cell> cells;
  for (const calc::GridPage* p : pages_of_grid(*page)) {
    for (int row = 0;; ++row) {
      const int a = grid_field(*p, current, row);
      const int b = grid_field(*p, named, row);
      // The first row missing from either column ends the page, so the surplus rows of a longer
      // column stay where they are.
      if (a < 0 || b < 0) break;
      const form::FieldRef ra{p->table, a}, rb{p->table, b};
      auto into_a = moved(ctx, rb, ra);
      auto into_b = moved(ctx, ra, rb);
      if (!into_a || !into_b) {
        grid_message(ctx.con, kTooWideToSwap);
        return false;
      }
      cells.push_back({ra, std::move(*into_a)});
      cells.push_back({rb, std::move(*into_b)});
    }
  }
  store_all(ctx, cells);
  // Calling an empty std::function throws, so this test is what lets a caller pass none.
  if (recompute) recompute(page->grid);
  return true;
}

void zap_column(calc::CalcContext& ctx, const RecomputeGrid& recompute) {
  const calc::GridPage* page = shown_grid(ctx);
  if (!page) return;
  const int column = ctx.pos.grid_column;
  for (const calc::GridPage* p : pages_of_grid(*page)) {
    for (int row = 0;; ++row) {
      const int field = grid_field(*p, column, row);
      if (field < 0) break;
      const form::FieldRef ref{p->table, field};
      const form::FieldRecord& f = record_of(ctx, ref);
      ctx.values.set(ref, f.type() == form::kComputedNumber
                              ? console::format_number(ctx.con, 0, f.width, f.format, f.kind)
                              : std::string());
    }
  }
  if (recompute) recompute(page->grid);
}

uint16_t jump_to_comparable(calc::CalcContext& ctx, uint16_t key) {
  if (key < key::CtrlF1 || key > key::CtrlF3) return 0;
  const calc::GridPage* page = shown_grid(ctx);
  if (!page) return 0;
  const int comparable = (key - key::CtrlF1) >> 8;  // 0-2
  if (page->grid == calc::kRentalGrid) {
    std::vector<uint16_t> keys{'F'};
    // One Tab is added per step past the first comparable: Ctrl-F3 gives 2 and queues F, Tab, Tab.
    keys.insert(keys.end(), static_cast<size_t>(comparable), key::Tab);
    console::push_keys(ctx.con, keys);
  } else {
    console::push_keys(ctx.con, {static_cast<uint16_t>('I' + comparable)});
  }
  return key;
}

}  // namespace screens
