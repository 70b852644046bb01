#pragma once
// Alt-C and Alt-E in a grid, for forms with a comparables program: import
// market grid data from it or export to it, either by handing over to it
// through the launcher or by running it while the report stays loaded.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_context.h"
#include "screens/exit_warning.h"
#include "screens/screen_state.h"

namespace screens {

inline constexpr std::string_view kCompsProgram = "korda.exe";
inline constexpr std::string_view kReinsertText = "Please Re-Insert Data Disk and";
inline constexpr std::string_view kStrikeKeyText = "Strike a Key When Ready...";
inline constexpr std::string_view kCompsNotRunText = "Report NOT Saved - Comps Program Not Started";

struct CompsExchange {
  std::string_view form_header;  // as stored in the report
  std::string report_name;       // base name, for the program's command line
  std::string report_path;       // full name, for the reload failure
  SaveHook save;                 // addendum file and report
  // Runs the program (DOS name, then its arguments) and waits for it; the
  // terminal is handed over around the call.
  std::function<void(const std::vector<std::string>& argv)> run_child;
  std::function<bool()> report_present;
  std::function<bool()> reload;  // false when the report could not be read back
};

// The program and its arguments: the report name, and "-A" for an export.
std::vector<std::string> comps_command(std::string_view report_name, uint16_t key);

// Returns the field index to go on with, or -1 (save flag set) when the editor
// is to leave so that the main loop hands over to the comparables program.
// Outside a grid, for a form without a comparables program, or when the user
// says no, the index comes back unchanged. A save that did not happen stops
// the exchange before the program runs, so that the reload cannot throw away
// what is only in memory. A failed reload ends the program with code 2.
int comps_exchange(calc::CalcContext& ctx, ScreenState& screen, int field, uint16_t key, bool& save_flag,
                   const CompsExchange& hooks);

}  // namespace screens
