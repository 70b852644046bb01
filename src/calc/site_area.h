#pragma once
// The site area (C-1-2) from the lot dimensions (C-1-1) and the unit choice
// (C-1-3 "SF", C-1-4 "AC"). Three or four dimensions can be read several
// ways, so the handler asks how in small boxes over the form.
#include <string>
#include <string_view>

#include "calc/calc_context.h"

namespace calc {

// How the dimension text is read; chosen per calculation, never stored.
enum class SiteAreaMethod {
  expression = 0,        // the text as an arithmetic expression
  triangle = 1,          // three sides
  opposite_sides = 2,    // four sides, opposite sides averaged
  right_angle = 3,       // four sides, first and last meet at 90 degrees
  entered_angle = 4,     // four sides, the angle between first and last entered
  entered_diagonal = 5,  // four sides, the diagonal from where first and last meet entered
  irregular = 6,         // no number: "Irreg."
};

inline constexpr double kSquareFeetPerAcre = 43560.0;
inline constexpr double kRadiansPerDegree = 0.0174532925;
inline constexpr std::string_view kIrregularText = "Irreg.";
inline constexpr std::string_view kNoAreaText = "Cannot calculate area from given dimensions.";

// The area as C-1-2 shows it: acres with 2 decimals while C-1-4 is marked,
// else square feet; "+/-" after a text of 4 characters or fewer. Empty when
// the dimensions give no area (zero or negative). `extra` is the entered
// angle or diagonal of methods 4 and 5.
std::string compute_site_area(CalcContext& ctx, std::string_view dimensions, SiteAreaMethod method,
                              std::string_view extra);

// After-field handler of C-1-1 and C-1-3: works out the method, asking when
// the text is a list of 3 or 4 numbers joined by "X", and carries the area
// into C-1-2. Never moves the cursor.
int site_area(CalcContext& ctx, int proposed, int key);

}  // namespace calc
