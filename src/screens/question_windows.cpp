/*
 * Asks the questions that come before a form-level command and reduces each answer to 1 or 0. Each
 * question saves the screen under its window, draws the frame, asks, and restores the screen
 * before it returns, so an open must be paired with a close of the same index. The texts and their
 * columns come from small tables searched by key or by target.
 */
#include "screens/question_windows.h"

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "platform/key_codes.h"

namespace screens {

namespace {

// Save and restore both use this rectangle, so the shadow goes away with the window: {8, 20, 14,
// 59} becomes {8, 20, 15, 60}.
console::Rect shadowed(const QuestionWindow& w) { return {w.top, w.left, w.bottom + 1, w.right + 1}; }

struct ExchangeText {
  uint16_t key;
  std::string_view text;
  int offset;  // from the window's left column; the cursor stands on the last letter
};

// The offsets centre each text in the 50 columns of window 1: "Scan Data Into Form? Y" has 22
// characters, and (50 - 22) / 2 = 14. A changed text needs a new offset.
constexpr std::array<ExchangeText, 4> kExchangeTexts = {{
    {key::AltC, "Import Market Grid Data from Comps? Y", 6},
    {key::AltE, "Export Market Grid Data to Comps? Y", 7},
    {key::AltI, "Scan Data Into Form? Y", 14},
    {key::AltM, "Import Market Grid Data from Data Service? Y", 3},
}};

struct ZapText {
  ZapTarget target;
  std::string_view text;
  int offset;
};

// Centred the same way in the 40 columns of window 0: 17 characters give 11.
constexpr std::array<ZapText, 3> kZapTexts = {{
    {ZapTarget::comp, "ZAP Comp <Y/N>? N", 11},
    {ZapTarget::addendum, "ZAP Addendum <Y/N>? N", 9},
    {ZapTarget::screen, "ZAP Screen <Y/N>? N", 10},
}};

}  // namespace

void open_question_window(console::Console& con, int which) {
  const QuestionWindow& w = kQuestionWindows.at(static_cast<size_t>(which));
  console::save_window(con, shadowed(w));
  console::framed_window(con, w.left, w.top, w.right, w.bottom, "", kQuestionColour);
}

void close_question_window(console::Console& con, int which) {
  console::restore_window(con, shadowed(kQuestionWindows.at(static_cast<size_t>(which))));
}

int exchange_question(console::Console& con, uint16_t key) {
  const ExchangeText* found = nullptr;
  for (const auto& e : kExchangeTexts)
    if (e.key == key) found = &e;
  // Leaves before a window is opened, so nothing needs restoring.
  if (!found) return 0;
  const QuestionWindow& w = kQuestionWindows[1];
  open_question_window(con, 1);
  const uint16_t answer = console::ask_yes_no(con, 11, w.left + found->offset, found->text, kQuestionColour, true);
  close_question_window(con, 1);
  return answer == console::kYes ? 1 : 0;
}

// Cuts at the first dot, so "HOUSE.RPT" gives "HOUSE.$R$"; a name without a dot is kept whole.
std::string review_file_name(std::string_view report_name) {
  std::string name(report_name.substr(0, report_name.find('.')));
  return name + ".$R$";
}

int review_window(console::Console& con, const platform::DosFs& fs, std::string_view review_path, bool& view_flag) {
  using console::put_text;
  const QuestionWindow& w = kQuestionWindows[0];
  console::set_cursor_shape(con, 15, 0);
  open_question_window(con, 0);
  view_flag = false;
  // Looked up once, so the text shown and the meaning of Enter below agree even if the file
  // appears meanwhile.
  const bool finished = fs.exists(review_path);
  if (finished) {
    put_text(con, 9, w.left + 8, "On-Screen Quilvane", kQuestionColour);
    put_text(con, 10, w.left + 11, "Analysis Complete", kQuestionColour);
    put_text(con, 12, w.left + 7, "Press <Return> to View or", kQuestionColour);
    put_text(con, 13, w.left + 7, "Press A to begin Analysis", kQuestionColour);
  } else {
    put_text(con, 10, w.left + 8, "On-Screen Quilvane", kQuestionColour);
    put_text(con, 12, w.left + 7, "Press A to begin Analysis", kQuestionColour);
  }
  const uint16_t k = console::get_key(con);
  int result = 0;
  if (k == 'A' || k == 'a') {
    result = 1;
  } else if (finished && k == key::Enter) {
    view_flag = true;
    result = 1;
  }
  close_question_window(con, 0);
  console::set_cursor_shape(con, 0, 7);
  return result;
}

int zap_question(console::Console& con, ZapTarget target) {
  // Starts on the last row, the screen question, so that a target without a row still has a text.
  const ZapText* found = &kZapTexts.back();
  for (const auto& z : kZapTexts)
    if (z.target == target) found = &z;
  open_question_window(con, 0);
  const uint16_t answer =
      console::ask_yes_no(con, 11, kQuestionWindows[0].left + found->offset, found->text, kQuestionColour, false);
  close_question_window(con, 0);
  return answer == console::kYes ? 1 : 0;
}

}  // namespace screens
