#pragma once
// Alt-Z on a form screen: after a yes to the ZAP question the screen's fields
// are reset as in a blank report, or, in a grid, only the current column.
#include "calc/calc_context.h"
#include "screens/grid_columns.h"
#include "screens/question_windows.h"

namespace screens {

// Which question Alt-Z asks on the screen on show (the addendum editor asks
// its own).
ZapTarget zap_target(const calc::CalcContext& ctx);

// Resets the screen on show (ctx.pos.screen): its whole field table, or in a
// grid the current column (zap_column). The editor then shows the screen again.
void zap_screen(calc::CalcContext& ctx, const RecomputeGrid& recompute);

}  // namespace screens
