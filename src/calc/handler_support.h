#pragma once
// What the section handlers share: naming a field by section, page and index,
// the forced-recalculation key, and reading options and numbers.
#include <string>
#include <string_view>

#include "calc/field_access.h"

namespace calc {

// The key of a recalculation that one handler forces on another.
inline constexpr int kForced = -3;

// Field index of page (from 0) of a section; a section without that page
// gives a Field that reads empty and takes no writes.
Field field_of(char section, int page, int index);
// The market grid's one table, by absolute index (33 per column).
Field grid_field(int index);

// The field just left differs from its pre-edit copy, or the call is forced.
bool changed_or_forced(const CalcContext& ctx, int key);
// The field just left, on the screen on show.
inline Field field_left(const CalcContext& ctx) { return field_here(ctx, ctx.pos.field); }

// An option is on when its text starts with Y or y, off with N or n.
bool option_on(const CalcContext& ctx, Field f);
bool option_off(const CalcContext& ctx, Field f);

// The value as the field would show it (its width, format and zero style).
std::string formatted_for(const CalcContext& ctx, Field f, double value);
// The same, but empty for 0: a computed value that carry-forward offers.
std::string offered_for(const CalcContext& ctx, Field f, double value);

// The field's own label, for the carry-forward question.
std::string label_of(const CalcContext& ctx, Field f);
// The number a whole text holds (0 when none): an old value kept as text.
double number_in(std::string_view text);

// a / b, or 0 when b is 0: a zero divisor never gives inf or NaN.
inline double ratio_or_zero(double a, double b) { return b == 0 ? 0 : a / b; }

// Writes the number and repaints the field (when its screen is on show).
void put_number(CalcContext& ctx, Field f, double value);

inline constexpr int kAttention = 9;
// Paints a field of the screen on show in the attention colour, or again in
// its own; nothing for a field of another screen or with the display off.
void mark_field(CalcContext& ctx, Field f, bool attention);

}  // namespace calc
