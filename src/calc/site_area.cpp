/*
 * Turns the lot dimensions into the site area text and carries it into C-1-2. The handler first
 * drops out when nothing changed, then counts the numbers and separators in the text to choose a
 * method, asking in boxes when there are three or four sides. The area is then calculated twice
 * with that method, once for an emptied text and once for the typed one, and both results go to
 * carry_forward. An empty optional from the boxes means leaving C-1-2 alone, while an empty area
 * text means the dimensions gave no area.
 */
#include "calc/site_area.h"

#include <cmath>
#include <optional>

#include "calc/carry_forward.h"
#include "calc/expression_evaluator.h"
#include "calc/field_access.h"
#include "calc/numeric_helpers.h"
#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "text/text_editor.h"

namespace calc {

namespace {

constexpr console::Rect kWholeScreen{0, 0, 24, 79};
constexpr int kBoxColour = 9;
constexpr int kEntryWidth = 7;
constexpr uint8_t kTwoDecimals = 0x20;
constexpr std::string_view kAboutText = "+/-";
constexpr size_t kAboutUpTo = 4;  // texts this short get "+/-"

// Columns come first here, while put_text takes the row first: kQuestionBox covers columns 11 to
// 69 and rows 10 to 14.
struct Box {
  int left, top, right, bottom;
};
constexpr Box kQuestionBox{11, 10, 69, 14};
constexpr Box kMenuBox{8, 7, 72, 16};

constexpr std::string_view kMenuLines[] = {
    "1. Opposite Side Averaging Method",
    "2. Assume First and Last Dimensions Specify a 90 Degree Angle",
    "3. Enter First and Last Dimension Angle",
    "4. Enter First and Last Dimension Intersecting Diagonal",
    "5. Irregular",
};

// The question of an entered angle or diagonal, on one line of the menu box.
struct EntryPrompt {
  std::string_view text;
  std::string_view unit;
  int unit_col;
  int entry_col;
};
// The text starts at column 10 and is 40 characters long, so the entry begins at 51, fills 7
// columns up to 57, and the unit follows at 59. A longer text or entry needs both columns moved.
constexpr EntryPrompt kAnglePrompt{"Enter Angle of First and Last Dimension:", "Degrees", 59, 51};
constexpr EntryPrompt kDiagonalPrompt{"Enter Diagonal of First and Last Dimension:", "Feet", 62, 54};

struct Choice {
  SiteAreaMethod method;
  std::string extra;  // the entered angle or diagonal
};

void open_box(CalcContext& ctx, const Box& b) {
  console::framed_window(ctx.con, b.left, b.top, b.right, b.bottom, "", kBoxColour);
}

// Waits for a clear answer: every other key, Esc included, is ignored.
bool yes_or_no(CalcContext& ctx) {
  for (;;) {
    const uint16_t k = console::get_key(ctx.con);
    if (k == 'Y' || k == 'y') return true;
    if (k == 'N' || k == 'n') return false;
  }
}

bool triangle_wanted(CalcContext& ctx) {
  open_box(ctx, kQuestionBox);
  console::put_text(ctx.con, 12, 13, "Calculate 3-Dimension Site Area as Triangular (y/n):", kBoxColour);
  console::set_cursor(ctx.con, 12, 66);
  return yes_or_no(ctx);
}

// The entry read back as a number in 2 decimals; nothing for Esc or a 0.
std::optional<std::string> entered_value(CalcContext& ctx, const EntryPrompt& p) {
  open_box(ctx, kMenuBox);
  console::put_text(ctx.con, 11, 10, p.text, kBoxColour);
  console::put_text(ctx.con, 11, p.unit_col, p.unit, kBoxColour);
  const std::optional<std::string> typed = text::edit_line(ctx.con, 11, p.entry_col, kEntryWidth, "");
  if (!typed) return std::nullopt;
  // The value is rounded by formatting it and reading it back, so an entry such as 0.001 becomes
  // zero and counts as no entry. The rounded text is also what the area is later calculated from.
  const double value = console::parse_number(std::string_view(*typed).substr(0, kEntryWidth), kEntryWidth).value;
  std::string shown = console::format_number(ctx.con, value, kEntryWidth, kTwoDecimals, 0);
  if (console::parse_number(shown, kEntryWidth).value == 0) return std::nullopt;
  return shown;
}

// Draws over the form without saving it; site_area saves the screen before the method is chosen
// and restores it afterwards, whichever way the menu ends.
std::optional<Choice> four_sides_menu(CalcContext& ctx) {
  open_box(ctx, kMenuBox);
  console::put_text(ctx.con, 8, 10, "Calculate 4-Dimension Site Area as", kBoxColour);
  int row = 10;
  for (std::string_view line : kMenuLines) console::put_text(ctx.con, row++, 10, line, kBoxColour);
  console::put_text(ctx.con, 15, 35, "(1,2,3,4,N):", kBoxColour);
  console::set_cursor(ctx.con, 15, 48);
  for (;;) {
    switch (console::get_key(ctx.con)) {
      case '1': return Choice{SiteAreaMethod::opposite_sides, {}};
      case '2': return Choice{SiteAreaMethod::right_angle, {}};
      case '3': {
        std::optional<std::string> angle = entered_value(ctx, kAnglePrompt);
        // Giving up the entry gives up the whole calculation; it does not lead back to the menu.
        if (!angle) return std::nullopt;
        return Choice{SiteAreaMethod::entered_angle, *angle};
      }
      case '4': {
        std::optional<std::string> diagonal = entered_value(ctx, kDiagonalPrompt);
        if (!diagonal) return std::nullopt;
        return Choice{SiteAreaMethod::entered_diagonal, *diagonal};
      }
      case '5': return Choice{SiteAreaMethod::irregular, {}};
      case 'n':
      case 'N':
      case key::Esc:
      case key::Enter: return std::nullopt;
      default: break;
    }
  }
}

// A plain list of numbers joined by "X" is read as sides: three may be a
// triangle, four are asked about, five or more are left alone.
std::optional<Choice> choose_method(CalcContext& ctx, const Evaluation& scan) {
  const int n = scan.numbers;
  // A list of n numbers has n - 1 separators. Any other balance, or one or two numbers such as
  // 50X100, goes to the expression evaluator without a question.
  if (n - 1 != scan.separators || n <= 2) return Choice{SiteAreaMethod::expression, {}};
  if (n == 3) {
    if (!triangle_wanted(ctx)) return std::nullopt;
    return Choice{SiteAreaMethod::triangle, {}};
  }
  if (n == 4) return four_sides_menu(ctx);
  return std::nullopt;
}

// Heron's formula; nothing when the sides make no triangle.
std::optional<double> heron(double a, double b, double c) {
  // Sides 3, 4, 5 give s = 6 and p = 6 * 3 * 2 * 1 = 36, so the area is 6. Sides 1, 2, 5 give p =
  // 4 * 3 * 2 * -1 = -24, which has no root and means no triangle.
  const double s = (a + b + c) / 2;
  const double p = s * (s - a) * (s - b) * (s - c);
  if (p < 0) return std::nullopt;
  return std::sqrt(p);
}

// A four-sided lot is split into two triangles; when either one is impossible there is no area at
// all.
std::optional<double> sum(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  return *a + *b;
}

std::optional<double> area_of(std::string_view dimensions, SiteAreaMethod method, std::string_view extra) {
  // The array starts at zero, so a side that parse_numbers does not write counts as 0.
  double d[4] = {0, 0, 0, 0};
  auto sides = [&](size_t count) { parse_numbers(std::span<double>(d, count), dimensions); };
  auto extra_value = [&] { return console::parse_number(extra, static_cast<int>(extra.size())).value; };
  switch (method) {
    case SiteAreaMethod::expression: return evaluate(dimensions).value;
    case SiteAreaMethod::triangle: sides(3); return heron(d[0], d[1], d[2]);
    // Sides 100, 50, 80, 60 average to 90 and 55, which gives 4950.
    case SiteAreaMethod::opposite_sides: sides(4); return ((d[0] + d[2]) / 2 * (d[1] + d[3])) / 2;
    case SiteAreaMethod::right_angle: {
      sides(4);
      // The right angle between the first and last sides makes g the hypotenuse that closes the
      // other triangle. Sides 30, 40, 30, 40 give g = 50 and two triangles of 600, together 1200.
      const double g = std::sqrt(d[0] * d[0] + d[3] * d[3]);
      const std::optional<double> rest = heron(d[1], d[2], g);
      if (!rest) return std::nullopt;
      return *rest + d[0] * d[3] * 0.5;
    }
    case SiteAreaMethod::entered_angle: {
      sides(4);
      const double theta = extra_value() * kRadiansPerDegree;
      // The law of cosines gives the square of the line across the entered corner: sides 10 and 10
      // at 60 degrees give 100 - 100 + 100 = 100, so g is 10. A negative square is refused before
      // the root is taken.
      const double g2 = d[0] * d[0] - 2 * d[0] * d[3] * std::cos(theta) + d[3] * d[3];
      if (g2 < 0) return std::nullopt;
      const double g = std::sqrt(g2);
      return sum(heron(d[1], d[2], g), heron(d[0], d[3], g));
    }
    case SiteAreaMethod::entered_diagonal: {
      sides(4);
      const double g = extra_value();
      // This diagonal starts at the corner where the first and last sides meet, so it pairs sides
      // 1 with 2 and 3 with 4. The angle methods cut the lot the other way and pair 2 with 3 and 1
      // with 4.
      return sum(heron(d[0], d[1], g), heron(d[2], d[3], g));
    }
    default: return std::nullopt;
  }
}

// Needs its own save and restore, because site_area has already put the form back when this box
// opens.
void show_no_area(CalcContext& ctx) {
  console::save_window(ctx.con, kWholeScreen);
  open_box(ctx, kQuestionBox);
  console::put_text(ctx.con, 12, 18, kNoAreaText, kBoxColour);
  console::beep(ctx.con);
  console::get_key(ctx.con);
  console::restore_window(ctx.con, kWholeScreen);
}

}  // namespace

std::string compute_site_area(CalcContext& ctx, std::string_view dimensions, SiteAreaMethod method,
                              std::string_view extra) {
  // Answered before any number is read, so neither the dimensions nor the acre mark affect it.
  if (method == SiteAreaMethod::irregular) return std::string(kIrregularText);
  // The test below is written as not greater than zero so that a NaN, which fails every
  // comparison, is refused too; isfinite then stops an infinite result.
  std::optional<double> area = area_of(dimensions, method, extra);
  // A negative area (100-120) is no more an area than a zero one.
  if (!area || !(*area > 0) || !std::isfinite(*area)) return {};
  const Field area_field = field_named("C-1-2");
  const form::FieldRecord* r = ctx.form.field(area_field);
  if (!r) return {};
  const bool acres = !field_empty(ctx, field_named("C-1-4"));
  // The methods all work in square feet, so the division comes last: 21780 becomes half an acre.
  if (acres) *area /= kSquareFeetPerAcre;
  // The trailing-text flag makes the working width 0: no leading blanks.
  console::NumberFlags flags;
  flags.trailing_text = true;
  std::string text = console::format_number(ctx.con, *area, r->width, acres ? kTwoDecimals : 0, r->kind, flags);
  // The length is that of the formatted text: 900 has three characters and becomes 900+/-.
  if (text.size() <= kAboutUpTo) text += kAboutText;
  return text;
}

int site_area(CalcContext& ctx, int proposed, int) {
  const Field dimensions = field_named("C-1-1"), area = field_named("C-1-2");
  const Field square_feet = field_named("C-1-3"), acres = field_named("C-1-4");
  const int here = ctx.pos.field;
  if (here == 0 && field_text(ctx, dimensions) == ctx.pre_edit_copy) return proposed;
  // The unit choice spans two fields, so both must be unchanged before the calculation is skipped.
  if (here == 2 && field_text(ctx, square_feet) == ctx.pre_edit_copy && field_text(ctx, acres) == ctx.pre_edit_group[0])
    return proposed;

  // Must come after the comparisons above, which need the old copy, and before old_area, which
  // takes this emptied copy as its dimension text.
  ctx.pre_edit_copy.clear();
  console::save_window(ctx.con, kWholeScreen);
  const std::string typed = field_text(ctx, dimensions);
  const std::optional<Choice> choice = choose_method(ctx, evaluate(typed));
  console::restore_window(ctx.con, kWholeScreen);
  if (!choice) return proposed;

  // What an empty dimension text gives: a destination holding anything
  // else was typed by hand.
  const std::string old_area = compute_site_area(ctx, ctx.pre_edit_copy, choice->method, choice->extra);
  const std::string new_area = compute_site_area(ctx, typed, choice->method, choice->extra);
  // The message does not end the handler: the empty text still goes on to carry_forward.
  if (new_area.empty()) show_no_area(ctx);
  // Read before the carry, so the copy holds the area as it stood until now.
  ctx.pre_edit_copy = field_text(ctx, area);
  const form::FieldRecord* r = ctx.form.field(area);
  carry_forward(ctx, area, new_area, old_area, "C-1-2", "**** SITE ****", r ? r->label : std::string_view{});
  return proposed;
}

}  // namespace calc
