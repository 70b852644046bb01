/*
 * Runs a caller's save until it returns true or the user answers A to the prompt shown after each
 * failure.
 */
#include "report/save_retry.h"

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"

namespace report {

bool ask_retry(console::Console& con, const std::string& full_name) {
  // The prompt's trailing "\b" puts the cursor back onto its last blank.
  const std::string prompt = "Error writing " + full_name + ":  A=Abort/R=Retry ";
  console::put_text(con, console::kMessageRow, 4, prompt, console::colour::message);
  // The text starts at column 4, so its last blank is at 4 + size - 1.
  console::set_cursor(con, console::kMessageRow, 4 + static_cast<int>(prompt.size()) - 1);
  const uint16_t answer = console::get_key_in(con, "AR\r", true);
  console::clear_cells(con, console::kMessageRow, 2, 76);
  return answer != 'A';
}

bool save_with_retry(console::Console& con, const std::string& full_name, const std::function<bool()>& save) {
  // The save runs once before any question is asked.
  while (!save()) {
    if (!ask_retry(con, full_name)) return false;
  }
  return true;
}

}  // namespace report
