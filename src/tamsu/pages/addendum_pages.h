#pragma once
// The addendum of the report, printed after the form: every section that
// holds text, in the order of the sections menu, under its heading. A
// PostScript job gets pages with the report's head, the headings as bars and
// the lines as the section editor keeps them (its tab alignment and paragraph
// ends); a text job gets the same lines under plain headings.
#include <string>
#include <vector>

#include "tamsu/print_context.h"

namespace tamsu {

struct PrintedSection {
  std::string heading;             // "Legal Description"; "Addendum" for the two free sections
  std::vector<std::string> lines;  // without the rulers, up to the last line with text
};

// The sections of the report's addendum file that hold text.
std::vector<PrintedSection> printed_sections(const PrintContext& ctx);

// The P command of the addendum; false when the stop key ended it.
bool print_addendum(PrintContext& ctx, int extra_left);

}  // namespace tamsu
