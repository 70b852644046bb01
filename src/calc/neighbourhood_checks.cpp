/*
 * Adds up the land use shares, checks a low, high and predominant figure against each other, and
 * highlights rating rows marked fair or poor. The field handlers get the field the cursor is about
 * to enter and return it, a field further on, or the current field, which keeps the cursor in
 * place. The display hooks at the end only paint. The land use and range messages share one spot
 * on the screen, so a check that passes also blanks that spot.
 */
#include <array>
#include <span>
#include <string>

#include "calc/checks.h"
#include "calc/cursor_rules.h"
#include "calc/dispatch.h"
#include "calc/field_access.h"
#include "console/number_format.h"
#include "console/text_utils.h"

namespace calc {

namespace {

// B-1 field indexes.
constexpr int kFirstLandUse = 6, kOtherLandUse = 12, kOtherLandUseText = 13, kLandUseChange = 14;
constexpr int kChangeFrom = 17, kChangeTo = 18;
constexpr int kPriceLow = 28, kAgeLow = 31;
constexpr int kLandUseTotal = 52;

constexpr int kMessageRow = 24, kMessageCol = 43;
constexpr int kAttention = 9, kClearColour = 11;
constexpr int kLandUseClear = 28, kRangeClear = 31;
constexpr int kNoteCol = 43, kUnderNoteRow = 15, kExceptionsNoteRow = 16;

Field b1(int index) { return field_on(form::screen_at('B', 1), index); }

// Always adds up the fields themselves, 6 through 12 with both ends included, so the skip and
// message handlers do not depend on the stored total being up to date.
double land_use_sum(const CalcContext& ctx) {
  double sum = 0;
  for (int i = kFirstLandUse; i <= kOtherLandUse; ++i) sum += field_value(ctx, b1(i));
  return sum;
}

// Erases by overprinting, so the number of blanks has to cover the longest text that may stand
// there.
void clear_message(CalcContext& ctx, int blanks) {
  show_mark(ctx, kMessageRow, kMessageCol, std::string(static_cast<size_t>(blanks), ' '), kClearColour);
}

std::string_view trimmed(std::string_view text) {
  text = console::skip_blanks(text);
  while (!text.empty() && console::is_blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The code fields of the rating rows: B-2 has nine rows of four choices, then
// five rows of a distance text and four choices; D-3 ten rows of four.
constexpr std::array<int, 14> kNeighbourhoodCodes = {0, 4, 8, 12, 16, 20, 24, 28, 32, 37, 42, 47, 52, 57};
constexpr std::array<int, 10> kImprovementCodes = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36};

// Marked fair or poor: the third or fourth choice holds "X".
bool rated_fair_or_poor(const CalcContext& ctx, int screen, int code) {
  for (int option : {code + 2, code + 3}) {
    // Only the first character after leading blanks is looked at, and it must be a capital X.
    const std::string_view mark = console::skip_blanks(field_text(ctx, field_on(screen, option)));
    if (!mark.empty() && mark[0] == 'X') return true;
  }
  return false;
}

// Paints only rows that are rated fair or poor; any other row is left as it stands on the screen.
void mark_row(CalcContext& ctx, int screen, int code) {
  if (!rated_fair_or_poor(ctx, screen, code)) return;
  const form::FieldRecord* r = ctx.form.field(field_on(screen, code));
  if (r && !r->label.empty()) show_mark(ctx, r->label_row, r->label_col, r->label, kAttention);
}

// The row of a field: the last code field at or before it, or the code
// field just after it when that row starts with a distance text.
int row_code(std::span<const int> codes, int index) {
  int code = codes.front();
  for (size_t k = 0; k < codes.size(); ++k) {
    // A step of 5 between code fields means a distance text sits just before the second one. Index
    // 36 therefore gives row 37 (37 - 32 = 5), while index 35 still gives row 32. The codes must
    // be ascending, because the last match wins.
    const bool after_text = k > 0 && codes[k] - codes[k - 1] == 5;
    if (codes[k] <= index || (after_text && codes[k] - 1 == index)) code = codes[k];
  }
  return code;
}

void mark_all(CalcContext& ctx, char section, int number, std::span<const int> codes) {
  const int screen = form::screen_at(section, number);
  for (int code : codes) mark_row(ctx, screen, code);
}

}  // namespace

// A key of -3 recomputes the total even if the field left was not changed.
int land_use_total(CalcContext& ctx, int proposed, int key) {
  if (key != -3 && !field_changed(ctx)) return proposed;
  set_field_number(ctx, b1(kLandUseTotal), land_use_sum(ctx));
  redraw_field(ctx, b1(kLandUseTotal));
  return proposed;
}

int land_use_skip(CalcContext& ctx, int proposed, int key) {
  // Once the shares make exactly 100, the remaining ones need no visit: with 60 and 40 in the
  // first two fields, the next forward move goes straight to field 14.
  if (moving_forward(ctx, proposed, key) && land_use_sum(ctx) == 100) return kLandUseChange;
  return proposed;
}

int other_land_use_skip(CalcContext& ctx, int proposed, int key) {
  if (moving_forward(ctx, proposed, key) && field_value(ctx, b1(kOtherLandUse)) == 0) return kLandUseChange;
  return proposed;
}

int land_use_message(CalcContext& ctx, int proposed, int) {
  if (land_use_sum(ctx) <= 100) {
    clear_message(ctx, kLandUseClear);
    return proposed;
  }
  show_mark(ctx, kMessageRow, kMessageCol, kLandUseOverText, kAttention);
  // The cursor may still move among fields 6 to 13 so that the shares can be corrected. With a sum
  // of 110, going to field 8 is allowed, but going to 14 beeps and stays.
  if (proposed < kFirstLandUse || proposed > kOtherLandUseText) {
    beep_once(ctx);
    return ctx.pos.field;
  }
  return proposed;
}

int land_use_change_skip(CalcContext& ctx, int proposed, int key) {
  // A marked first choice with fields 15 and 16 empty makes the from and to fields pointless, so
  // the cursor lands on 19, behind both.
  if (moving_forward(ctx, proposed, key) && field_marked(ctx, b1(kLandUseChange)) &&
      field_empty(ctx, b1(kLandUseChange + 1)) && field_empty(ctx, b1(kLandUseChange + 2)))
    return kChangeTo + 1;
  return proposed;
}

int neighbourhood_range_checks(CalcContext& ctx, int proposed, int) {
  // The field being left selects the group: 28 to 30 below field 31, otherwise 31 to 33, each in
  // the order low, high, predominant.
  const int low = ctx.pos.field < kAgeLow ? kPriceLow : kAgeLow;
  const int high = low + 1, predominant = low + 2;
  const form::FieldRecord* r = ctx.form.field(b1(low));
  if (!r) return proposed;
  // The copy into a string matters because trimmed returns only a view of the text it is given.
  const std::string zero(trimmed(console::format_number(ctx.con, 0, r->width, r->format, r->kind)));
  for (int i = low; i <= predominant; ++i) {
    const Field f = b1(i);
    if (field_empty(ctx, f)) return proposed;
    // A text that is no valid number still counts if it is the way this format shows zero;
    // anything else ends the check without a message.
    if (!field_number(ctx, f).valid && trimmed(field_text(ctx, f)) != zero) return proposed;
  }
  const double p = field_value(ctx, b1(predominant));
  if (field_value(ctx, b1(low)) <= p && p <= field_value(ctx, b1(high))) {
    clear_message(ctx, kRangeClear);
    return proposed;
  }
  // Moves within the group stay free so that a wrong figure can be reached. With 80, 120 and a
  // predominant 130, going from field 30 to 28 is allowed, but leaving for 31 is refused.
  if (proposed >= low && proposed <= predominant) return proposed;
  beep_once(ctx);
  show_mark(ctx, kMessageRow, kMessageCol, low == kPriceLow ? kValueRangeText : kAgeRangeText, kAttention);
  return ctx.pos.field;
}

int neighbourhood_rating_marks(CalcContext& ctx, int proposed, int) {
  mark_row(ctx, form::screen_at('B', 2), row_code(kNeighbourhoodCodes, ctx.pos.field));
  return proposed;
}

// The rows of this screen lie 4 apart, so the distance text case in row_code does not arise here.
int improvement_rating_marks(CalcContext& ctx, int proposed, int) {
  mark_row(ctx, form::screen_at('D', 3), row_code(kImprovementCodes, ctx.pos.field));
  return proposed;
}

void show_neighbourhood_ratings(CalcContext& ctx, int, char) { mark_all(ctx, 'B', 2, kNeighbourhoodCodes); }

void show_improvement_ratings(CalcContext& ctx, int, char) { mark_all(ctx, 'D', 3, kImprovementCodes); }

// Reads the stored total and not the shares, so it shows the state left by the last
// land_use_total.
void land_usage_note(CalcContext& ctx, int, char) {
  if (field_value(ctx, b1(kLandUseTotal)) < 100) show_mark(ctx, kUnderNoteRow, kNoteCol, kLandUseUnderText, kAttention);
}

void neighbourhood_exceptions_note(CalcContext& ctx, int, char) {
  const int screen = form::screen_at('B', 2);
  for (int code : kNeighbourhoodCodes)
    if (!field_empty(ctx, field_on(screen, code + 2)) || !field_empty(ctx, field_on(screen, code + 3))) {
      // One filled field is enough for the note. Any content counts here, not just the X that
      // rated_fair_or_poor looks for.
      show_mark(ctx, kExceptionsNoteRow, kNoteCol, kExceptionsText, kAttention);
      return;
    }
}

}  // namespace calc
