#pragma once
// What the drawing of a form screen reads and sets: which screen is shown, the
// grid column being worked on, the report name on line 0, the stop count, and
// the routines the calculations and the addendum install.
#include <functional>
#include <string>

namespace screens {

// Runs after a screen is drawn: page (0-based screen number in its section)
// and section letter.
using DisplayHook = std::function<void(int page, char section)>;
// Whether the addendum section at this position of the addendum field list
// holds text.
using AddendumQuery = std::function<bool(int addendum_index)>;

struct ScreenState {
  int screen = 0;           // screen index 0-28
  int grid_column = 0;      // 1-4 in the market grid, 2-4 in the rental grid, 0 elsewhere
  int stop_count = 0;       // set by draw_page
  std::string report_name;  // as typed; the extension is not shown

  DisplayHook run_display_hooks;    // none installed: nothing runs
  AddendumQuery addendum_has_text;  // none installed: every addendum counts as empty
};

}  // namespace screens
