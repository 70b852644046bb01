/*
 * Writes a value from one field into another without silently losing what the user typed there. A
 * destination that is empty or still holds the previously carried text is overwritten at once; for
 * other contents the carry-forward mode decides, and in one mode a question box does. The values
 * are worked on as scratch copies, which have to be released on every path after they are taken.
 * The box saves the screen beneath it, waits for a yes or no and restores the screen before the
 * field is written.
 */
#include "calc/carry_forward.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"

namespace calc {

namespace {

constexpr int kCopySize = 200;
constexpr int kBoxHeight = 14;
constexpr int kQuestionColour = 9;
constexpr int kValueColour = 1;
constexpr int kMaxBoxWidth = platform::kColumns;
constexpr std::string_view kContainsText = "Carry forward destination field contains:";
constexpr std::string_view kReplaceText = "Do you wish to replace with:";
constexpr std::string_view kAnswerText = "(Y/N)? _";

// Case-insensitive comparison of at most n characters, the end of a text
// counting as a character below all others.
bool same_ignoring_case(std::string_view a, std::string_view b, int n) {
  for (int i = 0; i < n; ++i) {
    const bool a_end = i >= static_cast<int>(a.size());
    const bool b_end = i >= static_cast<int>(b.size());
    if (a_end || b_end) return a_end == b_end;
    if (console::to_upper(static_cast<unsigned char>(a[i])) != console::to_upper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// A copy into a scratch piece, cut to the piece, upper case when set.
std::string_view scratch_copy(CalcContext& ctx, std::span<char> piece, std::string_view text) {
  // One place is kept for the closing zero, so a 200-character piece takes at most 199 characters,
  // and a piece must never be empty.
  const size_t n = std::min(text.size(), piece.size() - 1);
  std::copy_n(text.data(), n, piece.data());
  piece[n] = 0;
  if (ctx.con.settings.upper_case())
    for (size_t i = 0; i < n; ++i)
      piece[i] = static_cast<char>(console::to_upper(static_cast<unsigned char>(piece[i])));
  return std::string_view(piece.data(), n);
}

std::string_view cut(std::string_view text, int width) {
  // A negative width counts as 0; cast directly, it would become a huge length and cut nothing.
  return text.substr(0, static_cast<size_t>(std::max(width, 0)));
}

}  // namespace

std::string strip_star_runs(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // j runs to the end of the stars starting at i. No star copies one ordinary character, a
    // single star is kept and a longer run is dropped, so "A*B**C" becomes "A*BC". Blanks around a
    // run stay.
    size_t j = i;
    while (j < text.size() && text[j] == '*') ++j;
    if (j - i == 1) out += '*';
    if (j == i) out += text[j++];
    i = j;
  }
  return out;
}

int carry_forward(CalcContext& ctx, Field destination, std::string_view new_value, std::string_view old_value,
                  std::string_view destination_id, std::string_view section_title, std::string_view destination_label) {
  const form::FieldRecord* record = ctx.form.field(destination);
  if (!record) return 0;
  const int width = record->width;
  const std::string& current = field_text(ctx, destination);
  // Comparing only the field's width means that a value too long for the field still matches its
  // cut form. A difference in case or leading blanks alone writes nothing.
  if (same_ignoring_case(console::skip_blanks(current), console::skip_blanks(new_value), width)) return 0;

  std::span<char> new_piece = scratch_alloc(ctx, kCopySize);
  std::span<char> old_piece = scratch_alloc(ctx, kCopySize);
  const std::string_view new_copy = scratch_copy(ctx, new_piece, new_value);
  const std::string_view old_copy = scratch_copy(ctx, old_piece, old_value);
  // new_copy and old_copy point into the scratch pieces, so this may run only after their last
  // use.
  auto give_back = [&] { scratch_release(ctx, new_piece); };

  // If "Smith" was carried before and the field still holds it, "Jones" replaces it without a
  // question. If the field holds "Brown", it was changed since and the mode decides.
  if (!field_empty(ctx, destination) && !same_ignoring_case(current, old_copy, width)) {
    const uint8_t mode = ctx.con.settings.carry_forward_mode();
    // The short-circuit opens the box only in mode 1; mode 2 replaces unasked.
    const bool replace = mode == 2 || (mode == 1 && confirm_carry_forward(ctx, new_copy, current, width, destination_id,
                                                                          section_title, destination_label));
    if (!replace) {
      give_back();
      return 0;
    }
  }
  set_field_text(ctx, destination, new_copy);
  // An id such as "A-1-22" gives section 'A' and page '1' - '1' = 0, as pos counts pages from 0.
  // Elsewhere the value is stored but not drawn.
  if (destination_id.size() > 2 && destination_id[0] == ctx.pos.section && destination_id[2] - '1' == ctx.pos.page)
    redraw_field(ctx, destination);
  give_back();
  return 1;
}

bool confirm_carry_forward(CalcContext& ctx, std::string_view new_value, std::string_view destination_text, int width,
                           std::string_view destination_id, std::string_view section_title,
                           std::string_view destination_label) {
  // A box wider than the screen would start left of column 0: every line is
  // cut so the box fits.
  const int room = kMaxBoxWidth - 4;
  // The lines below are views, so these stripped texts must live until the box is drawn.
  const std::string title = strip_star_runs(section_title);
  const std::string label = strip_star_runs(destination_label);
  const std::array<std::string_view, 7> lines = {
      cut(kContainsText, room),  cut(destination_text, std::min(width, room)),
      cut(kReplaceText, room),   cut(new_value, std::min(width, room)),
      cut(title, room),          cut(label, room),
      cut(destination_id, room),
  };
  size_t longest = 0;
  // The id is not measured: the fixed first line has 41 characters, far more than an id like
  // "A-1-22" needs.
  for (size_t i = 0; i < 6; ++i) longest = std::max(longest, lines[i].size());
  const int w = static_cast<int>(longest) + 4;
  const int top = (platform::kRows - kBoxHeight) / 2;
  const int left = (platform::kColumns - w) / 2;
  const int right = left + w - 1, bottom = top + kBoxHeight - 1;
  // The saved area reaches one row and column past the frame, held within the screen. It must be
  // saved before the frame is drawn, and the same rectangle is restored.
  const console::Rect under{top, left, std::min(bottom + 1, platform::kRows - 1),
                            std::min(right + 1, platform::kColumns - 1)};

  console::save_window(ctx.con, under);
  console::framed_window(ctx.con, left, top, right, bottom, "", kQuestionColour);
  auto centred = [&](int row, std::string_view text, int colour) {
    const int col = left + (w - static_cast<int>(text.size())) / 2;
    console::put_text(ctx.con, row, col, text, colour);
    return col;
  };
  centred(top + 2, lines[0], kQuestionColour);
  centred(top + 3, lines[1], kValueColour);
  centred(top + 4, lines[2], kQuestionColour);
  centred(top + 5, lines[3], kValueColour);
  centred(top + 7, lines[4], kQuestionColour);
  centred(top + 8, lines[5], kQuestionColour);
  centred(top + 9, lines[6], kQuestionColour);
  const int answer_col = centred(top + 11, kAnswerText, kQuestionColour);
  // The cursor is placed on the underscore that ends the answer text.
  console::set_cursor(ctx.con, top + 11, answer_col + static_cast<int>(kAnswerText.size()) - 1);

  console::beep(ctx.con);
  uint16_t key = 0;
  // Any key other than Y or N, in either case, beeps and waits again, so the box cannot be left
  // without an answer.
  for (;;) {
    key = console::get_key(ctx.con);
    if (key == 'Y' || key == 'y' || key == 'N' || key == 'n') break;
    console::beep(ctx.con);
  }
  console::restore_window(ctx.con, under);
  return key == 'Y' || key == 'y';
}

}  // namespace calc
