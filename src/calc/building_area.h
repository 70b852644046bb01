#pragma once
// The building area lines of N-1: up to 30 rectangles or triangles, each two
// dimensions and a code of area categories, with the total of every category
// and the share of the line the cursor is on.
#include <array>
#include <string>
#include <string_view>

#include "calc/handler_tables.h"

namespace calc {

inline constexpr int kAreaLines = 30;
inline constexpr int kLineFields = 3;  // first dimension, second dimension, code
inline constexpr int kLastLineField = kAreaLines * kLineFields - 1;
// Keys of a forced recount: from another handler or a display hook, and
// from the sketch imports.
inline constexpr int kForcedRecount = -3;
inline constexpr int kImportRecount = -4;

inline constexpr std::string_view kAreaCategories = "FSOBG";

// A line's code read: a weight per category of "FSOBG" (0 when absent) and
// the triangle mark "/T".
struct AreaCode {
  std::array<double, 5> weight{};
  bool triangle = false;
};

// Recognises the category letters in upper case only; "/t" marks a triangle
// too. A letter without a number weighs 1; weights are read to 2 decimals.
AreaCode read_area_code(std::string_view code);
// The standard form: each category with a weight other than 0 in "FSOBG"
// order, its weight unless 1 in the fewest decimals (".5" for 0.5), then "/T".
std::string standard_area_code(const AreaCode& code);

// What a code field left holds: the typed code upper-cased, in the standard
// form when that fits the width.
std::string rewritten_area_code(std::string_view typed, int width);

// After-field handler of the lines (0-89), also called with kForcedRecount
// or kImportRecount to recount every line.
int area_lines(CalcContext& ctx, int proposed, int key);
// The boxes next to the categories (90-100): D, I, S or empty; L also on GLA.
int category_box_check(CalcContext& ctx, int proposed, int key);
// Field entry of the lines: the shares of the line entered.
int area_line_entry(CalcContext& ctx, int proposed, int key);
// N-1 drawn: every line recounted.
void show_building_areas(CalcContext& ctx, int page, char section);

}  // namespace calc
