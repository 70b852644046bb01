/*
 * Chooses how far a reset reaches: the current column when a grid is on show, otherwise the
 * screen's whole table; a negative table number changes nothing.
 */
#include "screens/zap.h"

#include "form/screen_directory.h"
#include "report/report_file.h"
#include "screens/grid_cells.h"

namespace screens {

ZapTarget zap_target(const calc::CalcContext& ctx) { return shown_grid(ctx) ? ZapTarget::comp : ZapTarget::screen; }

void zap_screen(calc::CalcContext& ctx, const RecomputeGrid& recompute) {
  if (shown_grid(ctx)) {
    zap_column(ctx, recompute);
    return;
  }
  const int table = form::table_of(ctx.pos.screen);
  if (table >= 0) report::blank_table(ctx.values, ctx.con, table);
}

}  // namespace screens
