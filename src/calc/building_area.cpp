/*
 * Keeps the area totals of the N-1 lines in step with the dimensions and codes typed there. The
 * product of a line's dimensions, halved for a triangle and weighted per category, gives
 * whole-number shares, whose sums live only in the total fields. Leaving a changed field normally
 * adjusts those stored totals by the line's old and new shares, which relies on ctx.pre_edit_copy
 * still holding the text from before the edit. A forced call, or a total that shows an overflow,
 * sums every line afresh. Entering a line shows its shares, and leaving the lines sets them to 0.
 */
#include "calc/building_area.h"

#include <cstdio>
#include <optional>

#include "calc/cursor_rules.h"
#include "calc/dispatch.h"
#include "calc/field_access.h"
#include "calc/numeric_helpers.h"
#include "console/number_format.h"
#include "console/text_utils.h"
#include "platform/key_codes.h"

namespace calc {

namespace {

constexpr int kCategories = 5;
constexpr int kGla = 5;  // the sixth share: first + second + other
// Share and total fields, per category of "FSOBG" then GLA.
constexpr std::array<int, 6> kShareFields = {101, 103, 105, 107, 109, 121};
constexpr std::array<int, 6> kTotalFields = {102, 104, 106, 108, 110, 122};
constexpr int kGlaBox = 100;
constexpr double kTriangleFactor = 0.5;
constexpr uint8_t kWholeNumber = 0x00;
constexpr int kWorkWidth = 20;  // for rounding through the number formatter
constexpr int kAttention = 9;

using Shares = std::array<double, 6>;

int n1_screen() { return form::screen_at('N', 1); }
Field n1(int index) { return field_on(n1_screen(), index); }

// Rounded the way a field shows it: formatted and read back.
double rounded(const CalcContext& ctx, double value, uint8_t format) {
  // Going through the formatter makes a share equal to what its field shows, so update_line later
  // subtracts exactly what was added.
  return console::parse_number(console::format_number(ctx.con, value, kWorkWidth, format, 0), kWorkWidth).value;
}

bool is_weight_char(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// The texts of one line; the field left may stand in with its old text.
struct LineTexts {
  // These views borrow their texts, so they must be used before any of the line's fields is
  // written.
  std::string_view first, second, code;
};

LineTexts line_texts(const CalcContext& ctx, int line) {
  const int at = line * kLineFields;
  return {field_text(ctx, n1(at)), field_text(ctx, n1(at + 1)), field_text(ctx, n1(at + 2))};
}

class Recount {
 public:
  // A forced recount does not beep; one without attention neither paints nor
  // beeps (texts that were counted before).
  Recount(CalcContext& ctx, bool forced, bool attention = true) : ctx_(ctx), forced_(forced), attention_(attention) {}

  // The shares of a line; a dimension that is no plain number counts the line
  // as 0 and is painted for attention.
  Shares shares(int line, const LineTexts& t) {
    // For example, 10 by 20 with code "FB.5/T" has area 100 and gives F 100, B 50 and GLA 100,
    // since B and G do not count towards GLA.
    Shares s{};
    const int at = line * kLineFields;
    // Both dimensions are read before either is tested, so that two bad ones are both painted.
    const std::optional<double> d1 = dimension(at, t.first);
    const std::optional<double> d2 = dimension(at + 1, t.second);
    if (!d1 || !d2) return s;
    const AreaCode code = read_area_code(t.code);
    const double area = *d1 * *d2 * (code.triangle ? kTriangleFactor : 1.0);
    if (area == 0) return s;
    for (int c = 0; c < kCategories; ++c) s[c] = rounded(ctx_, code.weight[c] * area, kWholeNumber);
    s[kGla] = s[0] + s[1] + s[2];
    return s;
  }

 private:
  std::optional<double> dimension(int index, std::string_view text) {
    const form::FieldRecord* r = ctx_.form.field(n1(index));
    const console::ParsedNumber n = console::parse_number(text, r ? r->width : 0);
    if (n.valid) return n.value;
    if (!attention_) return std::nullopt;
    // Marks go only to the screen on show; a recount called from elsewhere still counts the line
    // as 0. The underscores fill the full width before the text is laid over them.
    if (r && ctx_.shown_table == n1(index).table) {
      show_mark(ctx_, r->value_row, r->value_col, std::string(r->width, '_'), kAttention);
      show_mark(ctx_, r->value_row, r->value_col, text, kAttention);
    }
    // Only the field being left beeps; other bad dimensions met in the same recount are painted
    // silently.
    if (!forced_ && index == ctx_.pos.field) beep_once(ctx_);
    return std::nullopt;
  }

  CalcContext& ctx_;
  bool forced_;
  bool attention_;
};

void write_fields(CalcContext& ctx, const std::array<int, 6>& fields, const Shares& values) {
  for (size_t k = 0; k < fields.size(); ++k) {
    set_field_number(ctx, n1(fields[k]), values[k]);
    redraw_field(ctx, n1(fields[k]));
  }
}

bool a_total_overflowed(const CalcContext& ctx) {
  // A total starting with '*' holds no number that update_line could adjust, so area_lines sums
  // the lines again.
  for (int f : kTotalFields)
    if (field_text(ctx, n1(f)).starts_with('*')) return true;
  return false;
}

Shares recount_all(CalcContext& ctx, bool forced) {
  Recount recount(ctx, forced);
  Shares totals{};
  for (int line = 0; line < kAreaLines; ++line) {
    const Shares s = recount.shares(line, line_texts(ctx, line));
    for (size_t k = 0; k < totals.size(); ++k) totals[k] += s[k];
  }
  return totals;
}

// The totals less the line's old shares (its field left as it was before the
// edit), plus its new ones.
Shares update_line(CalcContext& ctx, int here) {
  const int line = here / kLineFields;
  LineTexts before = line_texts(ctx, line);
  // Only the field being left can differ from its text before the edit, so swapping in that one
  // copy restores the old line.
  std::string_view* left[] = {&before.first, &before.second, &before.code};
  *left[here % kLineFields] = ctx.pre_edit_copy;
  // The old texts are counted without attention; otherwise a bad old dimension would be painted
  // over the new text.
  const Shares old_shares = Recount(ctx, false, false).shares(line, before);
  const Shares new_shares = Recount(ctx, false).shares(line, line_texts(ctx, line));
  Shares totals{};
  // With a stored F total of 500, changing 10 by 20 to 12 by 20 under code "F" gives 500 - 200 +
  // 240 = 540.
  for (size_t k = 0; k < totals.size(); ++k)
    totals[k] = field_value(ctx, n1(kTotalFields[k])) - old_shares[k] + new_shares[k];
  return totals;
}

void rewrite_code(CalcContext& ctx, int index) {
  const Field f = n1(index);
  const form::FieldRecord* r = ctx.form.field(f);
  set_field_text(ctx, f, rewritten_area_code(field_text(ctx, f), r ? r->width : 0));
  redraw_field(ctx, f);
}

bool line_empty(const CalcContext& ctx, int line) {
  const int at = line * kLineFields;
  return field_empty(ctx, n1(at)) && field_empty(ctx, n1(at + 1)) && field_empty(ctx, n1(at + 2));
}

}  // namespace

AreaCode read_area_code(std::string_view code) {
  // Characters that start neither a category nor "/T" are skipped, and a category written twice
  // keeps its last weight.
  AreaCode out;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '/' && i + 1 < code.size() && (code[i + 1] == 'T' || code[i + 1] == 't')) {
      out.triangle = true;
      ++i;
      continue;
    }
    const size_t category = kAreaCategories.find(c);
    if (category == std::string_view::npos) continue;
    size_t end = i + 1;
    while (end < code.size() && is_weight_char(code[end])) ++end;
    const std::string_view written = code.substr(i + 1, end - i - 1);
    double weight = 1.0;
    if (!written.empty()) {
      // Formatting to two decimals and reading back rounds the weight: 1.256 counts as 1.26.
      const double typed = console::parse_number(written, static_cast<int>(written.size())).value;
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", typed);
      weight = console::parse_number(text, static_cast<int>(std::string_view(text).size())).value;
    }
    out.weight[category] = weight;
    // In "F1.5S" the weight ends before index 4; stepping back to 3 lets the loop's increment land
    // on the S.
    i = end - 1;
  }
  return out;
}

std::string standard_area_code(const AreaCode& code) {
  // Weights of 1 for F and 0.5 for O with a triangle come out as "FO.5/T"; a weight of -0.5 is
  // written "-.5".
  std::string out;
  for (int c = 0; c < kCategories; ++c) {
    const double w = code.weight[c];
    if (w == 0) continue;
    out += kAreaCategories[c];
    if (w == 1) continue;
    std::string weight = shortest_decimals(w);
    if (weight.starts_with("0."))
      weight.erase(0, 1);
    else if (weight.starts_with("-0."))
      weight.erase(1, 1);
    out += weight;
  }
  if (code.triangle) out += "/T";
  return out;
}

std::string rewritten_area_code(std::string_view typed, int width) {
  const std::string upper_typed = console::upper_text(typed);
  std::string standard = standard_area_code(read_area_code(upper_typed));
  // Cut to the field, the standard form would lose a weight or "/T".
  return static_cast<int>(standard.size()) <= width ? standard : upper_typed;
}

int area_lines(CalcContext& ctx, int proposed, int key) {
  const bool forced = key == kForcedRecount || key == kImportRecount;
  const int here = ctx.pos.field;
  const bool on_line = here >= 0 && here <= kLastLineField;
  if (!forced && on_line) {
    // An empty line ends the entry of the screen.
    if (here % kLineFields == 0 && moving_forward(ctx, proposed, key) && line_empty(ctx, here / kLineFields)) return -1;
    const Field f = n1(here);
    // Enter on a readable dimension stores its number again, so the text takes the field's number
    // form. An empty or unreadable one stays as typed.
    if (here % kLineFields != 2 && key == key::Enter && !field_empty(ctx, f) && field_number(ctx, f).valid) {
      set_field_number(ctx, f, field_value(ctx, f));
      redraw_field(ctx, f);
    }
    // This must come before the recount, because read_area_code knows only upper-case letters and
    // would count a typed "f" as nothing. It also lets field_changed compare the rewritten text.
    if (here % kLineFields == 2) rewrite_code(ctx, here);
  }
  if (forced || (on_line && field_changed(ctx))) {
    const Shares totals = forced || a_total_overflowed(ctx) ? recount_all(ctx, forced) : update_line(ctx, here);
    write_fields(ctx, kTotalFields, totals);
  }
  if (proposed < 0 || proposed > kLastLineField) write_fields(ctx, kShareFields, Shares{});
  return proposed;
}

int category_box_check(CalcContext& ctx, int proposed, int) {
  const int here = ctx.pos.field;
  const Field f = n1(here);
  const std::string box = console::upper_text(field_text(ctx, f));
  set_field_text(ctx, f, box);
  // A blank box counts as empty and is accepted. The mark points into the local copy, so writing
  // the field does not disturb it.
  const std::string_view mark = console::skip_blanks(box);
  const std::string_view allowed = here == kGlaBox ? "DISL" : "DIS";
  if (mark.empty() || (mark.size() == 1 && allowed.find(mark[0]) != std::string_view::npos)) {
    redraw_field(ctx, f);
    return proposed;
  }
  // A refused mark is erased, and returning the field's own index keeps the cursor on it.
  set_field_text(ctx, f, "");
  redraw_field(ctx, f);
  beep_once(ctx);
  return here;
}

int area_line_entry(CalcContext& ctx, int proposed, int) {
  if (proposed < 0 || proposed > kLastLineField) return proposed;
  // During field entry pos.field still names the field the cursor comes from, so the line is taken
  // from proposed.
  const int line = proposed / kLineFields;
  // Only the shares: the attention marks belong to leaving a field.
  write_fields(ctx, kShareFields, Recount(ctx, true, false).shares(line, line_texts(ctx, line)));
  return proposed;
}

void show_building_areas(CalcContext& ctx, int, char) {
  // Proposing field 0 keeps area_lines from zeroing the shares, as it does for a target outside
  // the lines. The position is the session's, so it is put back afterwards.
  const int left = ctx.pos.field;
  ctx.pos.field = 0;
  area_lines(ctx, 0, kForcedRecount);
  ctx.pos.field = left;
}

}  // namespace calc
