#pragma once
// Short forms typed into a grid field, applied by the editor when the field
// is left with Enter, Ctrl-X, F9 or Down:
//   "="    the same row of the subject column        (comparable columns only)
//   "=d"   the same row of comparable d (1-3)        (comparable columns only)
//   a letter in a text field: the text of that key in text_keys
//   "=="   the whole column from the subject column  (comparable columns only)
//   "==d"  the whole column from comparable d
// Texts taken are upper case when upper_case is set; numbers are formatted
// again for their destination. A value that the destination cannot hold whole
// is not taken: the field keeps what it had and a message says so.
#include <string_view>

#include "calc/calc_context.h"

namespace screens {

inline constexpr std::string_view kTooWideToCopy = "Too wide - not copied";

// Works on the value just typed into `field` of the grid page on show
// (ctx.pos.screen). Changed fields are drawn again; after a whole column the
// display hooks run. True when any field changed.
bool grid_shorthand(calc::CalcContext& ctx, int field);

}  // namespace screens
