/*
 * Turns a field's value into the text that goes on the page, chosen by a format number. formatit
 * first handles 56 and 57, which look at other fields and ignore the value, then drops empty
 * values except for format 13, and then switches on the rest. Number formats test the value with
 * is_number and leave it as typed when it is none; grouping is left to with_thousands, whose
 * nullopt also means "keep as typed".
 */
#include "tamsu/pages/formatit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "console/number_format.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {
namespace {

std::string_view trim_left(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}
std::string_view trim_right(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
std::string_view trim(std::string_view s) { return trim_right(trim_left(s)); }

bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// Text longer than the width comes back whole; nothing is cut here.
std::string right_aligned(std::string_view text, int width) {
  std::string out(text);
  if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<size_t>(width) - out.size(), ' ');
  return out;
}

// Only the left side is padded, and an odd blank is dropped: "Area" in width 7 gets one blank in
// front.
std::string centred(std::string_view value, int width) {
  std::string_view t = trim(value);
  std::string out;
  if (width <= 100 && t.size() <= 100 && static_cast<int>(t.size()) < width)
    out.assign(static_cast<size_t>(width - static_cast<int>(t.size())) / 2, ' ');
  out += t;
  return out;
}

// Zero text 1 (screen) or 2 (print) of the field's zero style; "0" is zero with the field's decimals.
std::string zero_text(const MapContext& ctx, const form::FieldRecord& field, int which) {
  std::string text = ctx.con.settings.zero_text(field.zero_style(), which);
  if (trim(text) == "0") {
    // What "%.*f" makes of 0.0, without a formatter call for every field of a page.
    int decimals = std::min(field.decimals(), 15);
    // printf treats a negative precision as left out and writes six decimals.
    if (decimals < 0) decimals = 6;
    return decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
  }
  return text;
}

// At least one digit is required, so a lone sign or point is no number. The width given to the
// parser is never less than the trimmed text.
bool is_number(std::string_view value, int width) {
  std::string_view t = trim(value);
  if (t.empty() || std::none_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return console::parse_number(t, std::max(width, static_cast<int>(t.size()))).valid;
}

bool filled(const MapContext& ctx, std::string_view id) { return !trim(ctx.values.get_by_id(id)).empty(); }

}  // namespace

// Example: "-1234567.50" is split into "-", "1234567" and ".50" and becomes "-1,234,567.50". That
// is 13 characters, so a width of 12 gives nullopt.
std::optional<std::string> with_thousands(const MapContext& ctx, std::string_view value, const form::FieldRecord& field,
                                          int width) {
  if (!is_number(value, field.width)) return std::nullopt;
  std::string work(trim(value));
  // A K must be written out first: the digit test below would turn "250K" away. If the full number
  // overflows the field, the short form stays.
  if (work.back() == 'K' || work.back() == 'k') {
    auto parsed = console::parse_number(work, std::max<int>(field.width, static_cast<int>(work.size())));
    auto full = console::format_number_checked(ctx.con, parsed.value, field.width, field.format, field.kind);
    if (full.overflow) return std::nullopt;
    work = std::string(trim(full.text));
  }
  std::string sign;
  // The sign is set aside because the digit test would reject it and it must not count toward the
  // groups of three.
  if (!work.empty() && (work[0] == '-' || work[0] == '+')) {
    sign = work.substr(0, 1);
    work.erase(0, 1);
  }
  const size_t point = work.find('.');
  std::string integer = work.substr(0, point), fraction = point == std::string::npos ? "" : work.substr(point);
  // A value that already has commas ends here and stays as typed.
  if (std::any_of(integer.begin(), integer.end(), [](char c) { return c < '0' || c > '9'; })) return std::nullopt;
  std::string grouped;
  for (size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
    grouped += integer[i];
  }
  std::string result = sign + grouped + fraction;
  if (static_cast<int>(result.size()) > width) return std::nullopt;
  return result;
}

std::string formatit(const MapContext& ctx, std::string_view value, int format, const form::FieldRecord& field,
                     int width) {
  if (format == 56) {
    // C-1-22, or C-1-20 and C-1-21 together, gives the plain "X"; one of the first two alone gives
    // its longer mark.
    const bool first = filled(ctx, "C-1-20"), second = filled(ctx, "C-1-21"), third = filled(ctx, "C-1-22");
    if ((first && second) || third) return "X";
    if (first) return "X          XXXX";
    if (second) return "X       XXXX";
    return "";
  }
  if (format == 57) {
    if (filled(ctx, "C-1-3")) return "    XXXXX";
    if (filled(ctx, "C-1-4")) return "XXXXX";
    return "";
  }
  // Format 13 goes on with an empty value because that may itself match a blank zero text.
  if (value.empty() && format != 13) return "";
  switch (format) {
    case 10: return centred(value, width);
    case 11: return value == "X" ? std::string(1, static_cast<char>(ctx.check_char)) : std::string(value);
    case 12:
    case 19: {
      std::string out(value);
      // A value equal to zero text 1 is not regrouped. Format 19 differs from 12 only in losing
      // its leading blanks.
      if (!same_text(trim_left(value), trim_left(zero_text(ctx, field, 1)))) {
        if (auto grouped = with_thousands(ctx, value, field, width)) out = right_aligned(*grouped, width);
      }
      return format == 19 ? std::string(trim_left(out)) : out;
    }
    case 13: {
      // Zero text 0 is the one looked for, zero text 1 the one written in its place.
      if (same_text(trim_left(value), trim_left(zero_text(ctx, field, 0))))
        return right_aligned(zero_text(ctx, field, 1), width);
      return std::string(value);
    }
    case 14: {
      std::string out(value);
      if (is_number(value, field.width)) {
        // Trailing blanks go first so that the sign touches the number: "75  " becomes "75%".
        out.resize(trim_right(out).size());
        if (out.size() < 103) out += '%';
      }
      return out;
    }
    case 15: {
      std::string out(value);
      if (is_number(value, field.width)) {
        const size_t first = out.find_first_not_of(' ');
        // The sign takes the last leading blank, so "  1250" becomes " $1250" and keeps its
        // length; without a blank the text grows by one.
        if (first > 0)
          out[first - 1] = '$';
        else
          out.insert(0, 1, '$');
      }
      return out;
    }
    case 16: return std::string(trim_left(value));
    case 17: return right_aligned(trim_right(value), width);
    case 18: {
      if (same_text(trim(value), "a")) return centred(ctx.con.settings.upper_case() ? "AREA" : "Area", width);
      return centred(value, width);
    }
    default: return "";
  }
}

}  // namespace tamsu
