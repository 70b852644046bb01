#pragma once
// The help viewer: ready-made screen pages from the help file.
#include <string_view>

#include "console/console.h"
#include "platform/dosfs.h"

namespace report {

inline constexpr std::string_view kHelpFile = "FORM.HLP";
inline constexpr size_t kHelpPageSize = 4008;  // 8 unused bytes, then 80 x 25 cells
inline constexpr size_t kHelpPageSkip = 8;

// The first help page of each place the user can ask for help.
namespace help_page {
inline constexpr int form_screen = 0, grid_screen = 2, document_lists = 3, addendum_writer = 4, section_menu = 6,
                     end_of_screen = 7, print_menus = 8;
}

// Shows the pages from first_page (page 0 when there is no such page): Up and
// PgUp go back, Down and PgDn on, any other key ends. The screen is saved
// before and restored after; a missing or short file beeps.
void show_help(console::Console& con, const platform::DosFs& fs, std::string_view file, int first_page);

}  // namespace report
