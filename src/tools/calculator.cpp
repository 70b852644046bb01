/*
 * Runs one edit line in a window over the screen and shows its total again after each key that
 * ends the edit. Each pass of the loop works out and draws the total before it tests that key, so
 * the total judged on leaving belongs to the text last edited. The covered part of the screen
 * comes back before the result is judged, and the caller's text and cursor change only in paste.
 */
#include "tools/calculator.h"

#include <algorithm>
#include <string_view>

#include "calc/expression_evaluator.h"
#include "console/keyboard.h"
#include "console/number_format.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "text/text_editor.h"

namespace tools {

namespace {

// One row and one column larger than the frame below: 18 + 1 = 19 and 66 + 1 = 67. Move the two
// together, or part of the window stays on the screen.
constexpr console::Rect kSaved{6, 13, 19, 67};  // the window with its shadow
constexpr int kLeft = 13, kTop = 6, kRight = 66, kBottom = 18;
constexpr int kWindowColour = 11, kLabelColour = 1, kTotalColour = 8;
constexpr int kExpressionRow = 9, kExpressionCol = 15, kExpressionWidth = 50;
constexpr int kTotalRow = 10, kTotalCol = 25;

struct Label {
  int row, col;
  std::string_view text;
};

// The operator letter is the one the evaluator reads: upper-case X.
constexpr Label kLabels[] = {
    {10, 15, "TOTAL ="},
    {12, 15, "+ : Add"},
    {13, 15, "- : Subtract"},
    {14, 15, "X : Multiply"},
    {15, 15, "/ : Divide"},
    {12, 33, "(): Order of Calculation"},
    {14, 33, "Example: ((120+150)/2)X200"},
    {17, 15, "RETURN to TOTAL,  ESC return,  F3 return with value"},
};

// The total in 10 columns with as many decimals as the most precise number
// typed (at most 8).
console::FormattedNumber total_text(const console::Console& con, std::string_view expression) {
  // The count goes into the high four bits of the format byte: 2 decimals give 2 * 16 = 32, or
  // 0x20. The cap of 8 gives 128, which still fits a uint8_t.
  const int decimals = std::min(calc::expression_decimals(expression), kMostDecimals);
  const double total = calc::evaluate(expression).value;
  return console::format_number_checked(con, total, kTotalWidth, static_cast<uint8_t>(decimals * 16), 0);
}

// A cursor past the end counts as the end, and a negative one as the start. With the cursor at 3,
// "abcdef" and a total of "12" give "abc12def" and a cursor of 5.
void paste(std::string& text, int& cursor, std::string_view total) {
  const size_t at = cursor <= 0 ? 0 : std::min(static_cast<size_t>(cursor), text.size());
  if (at == 0)
    text.assign(total);
  else
    text.insert(at, total);
  cursor = static_cast<int>(at + total.size());
}

}  // namespace

bool calculator(console::Console& con, std::string& text, int& cursor) {
  console::save_window(con, kSaved);
  console::framed_window(con, kLeft, kTop, kRight, kBottom, "ORV CALCULATOR", kWindowColour);
  console::put_text(con, kExpressionRow, kExpressionCol, std::string(kExpressionWidth, '_'),
                    console::colour::underline);
  for (const Label& l : kLabels) console::put_text(con, l.row, l.col, l.text, kLabelColour);

  // An editor of its own, so the field's text and cursor wait untouched.
  text::Editor ed;
  constexpr auto w = static_cast<uint16_t>(kExpressionWidth);
  text::SCREEN_CONVERT(con, ed.area, form::WrapLayout{w, kExpressionRow, kExpressionCol, w, w, 0, 0, 0, 0});
  text::INIT_TEXT(con, ed.area, "");

  // No key yet, so the first pass shows the total of the empty expression and goes on to the edit.
  uint16_t last = 0;
  console::FormattedNumber total;
  for (;;) {
    total = total_text(con, ed.area.text);
    // The underscores wipe the old total first, as a shorter new one would leave its digits
    // standing.
    console::put_text(con, kTotalRow, kTotalCol, std::string(kTotalWidth, '_'), kTotalColour);
    console::put_text(con, kTotalRow, kTotalCol, total.text, kTotalColour);
    if (last == key::Esc || last == key::F3) break;
    text::edit_text(con, ed, ed.area.cursor, true);
    last = console::get_key(con);
  }
  console::restore_window(con, kSaved);

  if (last != key::F3) return false;
  if (total.overflow) {
    console::beep(con);  // a total too wide for its columns is no value
    return false;
  }
  // Leading blanks in the formatted total are padding and must not get into the field.
  paste(text, cursor, console::skip_blanks(total.text));
  return true;
}

}  // namespace tools
