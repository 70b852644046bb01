/*
 * Asks in a window whether to leave without saving. The loop ends on N, Enter, Y or a save
 * reported as saved; after any other save result the message row says so and the window waits for
 * another key.
 */
#include "screens/exit_warning.h"

#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "platform/key_codes.h"
#include "screens/question_windows.h"

namespace screens {

namespace {

constexpr int kMessageRow = 12;  // the free row between the question and the F3 line

void show_texts(console::Console& con, int left) {
  console::put_text(con, 9, left + 16, "WARNING!", kQuestionColour);
  console::put_text(con, 10, left + 2, "You Are About To Exit Without Saving", kQuestionColour);
  console::put_text(con, 11, left + 6, "Exit Without Saving? (Y/N)", kQuestionColour);
  console::put_text(con, 13, left + 8, "or F3 to Save and Exit", kQuestionColour);
}

// The row is blanked over its full inner width first, so a shorter text leaves nothing of a longer
// one; an empty text just clears it. With 40 inner cells, the 16 characters of kNotSavedText start
// 12 cells in.
void show_message(console::Console& con, const QuestionWindow& w, std::string_view text) {
  const int inner = w.right - w.left - 1;
  console::put_text(con, kMessageRow, w.left + 1, std::string(static_cast<size_t>(inner), ' '), kQuestionColour);
  if (!text.empty())
    console::put_text(con, kMessageRow, w.left + 1 + (inner - static_cast<int>(text.size())) / 2, text,
                      kQuestionColour);
}

}  // namespace

int exit_warning(console::Console& con, const SaveHook& save) {
  const QuestionWindow& w = kQuestionWindows[0];
  open_question_window(con, 0);
  show_texts(con, w.left);
  int result = 0;
  for (;;) {
    console::set_cursor(con, 11, 52);
    const uint16_t k = console::get_key(con);
    if (k == 'N' || k == 'n' || k == key::Enter) break;
    if (k == 'Y' || k == 'y') {
      result = 1;
      break;
    }
    if (k != key::F3) continue;
    show_message(con, w, "");
    // Without a hook nothing was saved, so this counts as a failed write.
    const report::SaveResult outcome = save ? save() : report::SaveResult::write_failed;
    console::clear_save_area(con);
    if (outcome == report::SaveResult::saved) {
      result = 1;
      break;
    }
    show_message(con, w, outcome == report::SaveResult::not_saved ? kNotSavedText : kSaveFailedText);
    console::beep(con);
  }
  close_question_window(con, 0);
  return result;
}

}  // namespace screens
