#pragma once
// Taking a sketch program's areas into the dimension rows of N-1 when VELDA
// starts again after it.
#include <string>
#include <string_view>

#include "calc/calc_context.h"
#include "platform/dosfs.h"

namespace tools {

inline constexpr std::string_view kBadPicture = "Error...Bad Picture File!";

// The picture file (full DOS path): the LASER DRAW question, then the rows and,
// with P, the print controls. Without the file nothing is asked.
void load_laser_draw_areas(calc::CalcContext& ctx, const platform::DosFs& fs, std::string_view picture);
// XCHANGE.API: the APEX II question, then one row per area above 0. The file
// is deleted after every import that opened it.
void load_apex_areas(calc::CalcContext& ctx, const platform::DosFs& fs, std::string_view xchange);

}  // namespace tools
