#pragma once
// The single page menu: the pages of the A or the C PAK, to print a selection
// of them or save it as a custom PAK.
#include <cstdint>

#include "tamsu/menus/page_list.h"
#include "tamsu/print_context.h"

namespace tamsu {

// `dopmenu2`: the menu for item B (pages of the A PAK) or D (of the C PAK).
// ESC, or F3 when the user ends the print run.
uint16_t dopmenu2(PrintContext& ctx);

}  // namespace tamsu
