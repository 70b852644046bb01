#pragma once
// Commands on a whole comparable column of a grid: exchange two columns
// (Alt-1 to Alt-3), clear one (the comparable ZAP), and jump to a comparable
// (Ctrl-F1 to Ctrl-F3). The current column is ctx.pos.grid_column on the grid
// page ctx.pos.screen.
#include <cstdint>
#include <functional>
#include <string_view>

#include "calc/calc_context.h"

namespace screens {

inline constexpr std::string_view kTooWideToSwap = "Too wide - not swapped";

// Recomputes a grid's results (calc::kRentalGrid or calc::kSalesGrid) after
// its columns changed wholesale.
using RecomputeGrid = std::function<void(int grid)>;

// Alt-1, Alt-2, Alt-3: exchanges the current column with comparable 1-3 field
// by field on every page of the grid, draws the changed fields and
// recomputes. Alt-4 to Alt-6, the current column itself, or a column that
// could not take the other's values whole: nothing changes (the last with a
// message). True when the columns were exchanged.
bool swap_columns(calc::CalcContext& ctx, uint16_t key, const RecomputeGrid& recompute);

// Resets every field of the current column on every page of the grid:
// computed numbers show their zero text, every other field becomes empty.
// Then recomputes. The editor shows the screen again and resumes.
void zap_column(calc::CalcContext& ctx, const RecomputeGrid& recompute);

// Ctrl-F1 to Ctrl-F3: queues the keys that take the editor to comparable 1-3
// ("F" and 0-2 Tabs in the rental grid, "I", "J" or "K" in the sales grid)
// and returns the key, so that the screen is left. Ctrl-F4 to Ctrl-F6, or no
// grid on show: 0.
uint16_t jump_to_comparable(calc::CalcContext& ctx, uint16_t key);

}  // namespace screens
