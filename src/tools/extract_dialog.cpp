/*
 * Keeps one small window open for as long as an ExtractDialog lives: the constructor saves the
 * screen and draws the frame, and the destructor puts the screen back, so a caller can return at
 * any point. Answers and errors share two rows, and each call wipes what it needs before or after
 * writing. ask_report builds on both, repeating the question until it gets an existing file or no
 * answer.
 */
#include "tools/extract_dialog.h"

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "text/text_editor.h"
#include "tools/extract.h"

namespace tools {

namespace {

constexpr int kTop = 9, kLeft = 11, kBottom = 15, kRight = 67;
constexpr int kPromptRow = 12, kPromptCol = 13, kErrorRow = 13;
constexpr int kFrameColour = 11, kPromptColour = 5, kErrorColour = 10;
constexpr int kNameWidth = 40;
constexpr console::Rect kSaved{kTop, kLeft, kBottom + 1, kRight + 1};

}  // namespace

ExtractDialog::ExtractDialog(console::Console& con, std::string_view title) : con_(con) {
  console::save_window(con_, kSaved);
  console::framed_window(con_, kLeft, kTop, kRight, kBottom, title, kFrameColour);
}

ExtractDialog::~ExtractDialog() { console::restore_window(con_, kSaved); }

std::optional<std::string> ExtractDialog::ask(std::string_view prompt, int width) {
  // Blanks columns 13 to 66, which is 67 - 13 = 54 characters, and so spares the right edge of the
  // frame.
  console::put_text(con_, kPromptRow, kPromptCol, std::string(kRight - kPromptCol, ' '), kFrameColour);
  console::put_text(con_, kPromptRow, kPromptCol, prompt, kPromptColour);
  console::put_text(con_, 24, 74, " TEXT ", 1);
  // One blank after the prompt: "Report Name:" has 12 characters, so its answer starts at 13 + 12
  // + 1 = 26 and its 40 columns end at 65, inside the frame.
  const int col = kPromptCol + static_cast<int>(prompt.size()) + 1;
  auto answer = text::edit_line(con_, kPromptRow, col, width, "");
  console::put_text(con_, 24, 1, std::string(79, ' '), console::colour::background);
  if (!answer) return std::nullopt;
  std::string a(console::skip_blanks(*answer));
  console::trim_right(a);
  // Callers read the first character of the answer without a test, so an empty one must never be
  // returned.
  if (a.empty()) return std::nullopt;
  return a;
}

void ExtractDialog::error(std::string_view text) {
  const int col = text == kFileNotFound ? 28 : 22;
  const int row = text == kBadReport ? kPromptRow : kErrorRow;
  // This error takes the prompt's own row, so the prompt and answer are wiped first or they would
  // show around it.
  if (row == kPromptRow) console::put_text(con_, row, kPromptCol, std::string(kRight - kPromptCol, ' '), kFrameColour);
  console::put_text(con_, row, col, text, kErrorColour);
  console::beep(con_);
  console::get_key(con_);
  console::put_text(con_, row, col, std::string(kRight - col, ' '), kFrameColour);
}

std::optional<std::string> ask_report(const ExtractContext& x, ExtractDialog& d) {
  for (;;) {
    const auto typed = d.ask(kReportNamePrompt, kNameWidth);
    if (!typed) return std::nullopt;
    // An unset function counts as a name that leads nowhere. That case, a missing file and a
    // directory all give the same error and a new question.
    auto path = x.report_path ? x.report_path(*typed) : std::nullopt;
    if (path && x.fs.exists(*path) && !x.fs.is_directory(*path)) return path;
    d.error(kFileNotFound);
  }
}

}  // namespace tools
