#pragma once
// The two rows at the foot of the screen, by name. Messages and prompts go on
// the message row; the status row holds the save area ("Saving..." and the
// disk-full prompt), the editing mode, the screen's question and, from column
// 50, the message area of the save, store and grid messages.
#include "console/console.h"
#include "console/screen_output.h"

namespace console {

inline constexpr int kMessageRow = 23;
inline constexpr int kStatusRow = 24;
inline constexpr int kSaveAreaCol = 0, kSaveAreaCells = 22;
inline constexpr int kMessageAreaCol = 50, kMessageAreaCells = 22;

// A save that happened leaves no trace of its progress.
inline void clear_save_area(Console& con) { clear_cells(con, kStatusRow, kSaveAreaCol, kSaveAreaCells); }
inline void clear_message_area(Console& con) { clear_cells(con, kStatusRow, kMessageAreaCol, kMessageAreaCells); }

}  // namespace console
