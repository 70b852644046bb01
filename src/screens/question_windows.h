#pragma once
// The small question windows that guard the form-level commands: the
// import/export question before a hand-over, the on-screen review window and
// the ZAP questions. Their results tell the caller whether to go on.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/dosfs.h"

namespace screens {

// Window rectangles, bounds inclusive; the shadow lies one row below and one
// column right of them.
struct QuestionWindow {
  int top;
  int left;
  int bottom;
  int right;
};

inline constexpr int kQuestionColour = 10;  // frame fill and every text of a question window

inline constexpr std::array<QuestionWindow, 2> kQuestionWindows = {{
    {8, 20, 14, 59},  // 0: exit warning, on-screen review, ZAP
    {9, 15, 13, 64},  // 1: import/export question
}};

// Saves the window with its shadow and draws it empty; close restores it.
void open_question_window(console::Console& con, int which);
void close_question_window(console::Console& con, int which);

// Alt-C, Alt-E, Alt-I or Alt-M: 1 for yes (Enter takes the shown "Y"), 0 for no.
// Any other key returns 0 without asking.
int exchange_question(console::Console& con, uint16_t key);

// "NAME.$R$": the file that the review analysis program leaves for a report.
// The caller places it in dat_path.
std::string review_file_name(std::string_view report_name);

// 1 to go on with the review hand-over, 0 to stay. view_flag is set when the
// user chose to view a finished analysis (only possible when the review file
// exists).
int review_window(console::Console& con, const platform::DosFs& fs, std::string_view review_path, bool& view_flag);

enum class ZapTarget { screen, comp, addendum };

// 1 for yes; Enter answers the shown "N".
int zap_question(console::Console& con, ZapTarget target);

}  // namespace screens
