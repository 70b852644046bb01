/*
 * Shows a failed write as a DOS style critical error and returns the user's choice.
 * critical_error_code maps the errno to a DOS code, critical_error_name gives its text, and
 * critical_error_box derives the other figures from that code and the kind of device. The box
 * saves the screen and the cursor before it draws and puts both back before it returns or ends the
 * program.
 */
#include "tamsu/menus/critical_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "runtime/program.h"

namespace tamsu {

namespace {

// The values inside the box are placed by absolute rows and columns, so moving the box means
// moving those too.
constexpr console::Rect kBox{3, 18, 21, 58};

// Seventeen lines for rows 4 to 20, a count the drawing loop repeats as a number. The first blank
// one falls on row 5, where the error name goes.
const char* const kBoxLines[] = {
    " The following error has occurred:",
    "",
    "",
    " Device name.............",
    " DOS critical error......",
    " Device attribute word...",
    " Extended error..........",
    " Error class.............",
    " Action..................",
    " Locus...................",
    "",
    " Please correct problem and press [R],",
    " or press [F] if problem cannot be",
    " fixed, or press [Q] to abort program.",
    " NOTE: Pressing [Q] may leave any work",
    " in an unknown state.",
    "        (R)etry (F)ail (Q)uit?",
};

}  // namespace

int critical_error_code(int err) {
  if (err == EROFS) return 0;
  if (err == ENOSPC || err == EIO) return 10;
  return 12;
}

std::string_view critical_error_name(int code) {
  static const char* const names[] = {"WRITE-PROTECTED",      "UNKNOWN UNIT",        "DEVICE NOT READY",
                                      "UNKNOWN COMMAND",      "(CRC) ERROR IN DATA", "BAD REQUEST STRUCTURE LENGTH",
                                      "SEEK ERROR",           "UNKNOWN MEDIA TYPE",  "SECTOR NOT FOUND",
                                      "PRINTER OUT OF PAPER", "WRITE FAULT",         "READ FAULT",
                                      "GENERAL FAILURE",      "INVALID DISK CHANGE"};
  // Codes outside 0 to 13 get the general text, which keeps the index within the table.
  return code >= 0 && code < 14 ? names[code] : "DOS ERROR";
}

char critical_error_box(PrintContext& ctx, int err, std::string_view device, bool character_device) {
  // Leaves before anything is drawn, since the key loop below would have nobody to answer it.
  if (ctx.options.headless) return 'F';
  console::Console& con = ctx.con();
  const int code = critical_error_code(err);
  const console::Cursor cursor = console::get_logical_cursor(con);
  console::save_window(con, {0, 0, 24, 79});
  console::clear_window(con, 9, kBox.top, kBox.left, kBox.bottom, kBox.right);
  console::draw_box(con, kBox);
  for (int i = 0; i < 17; ++i) console::put_text(con, kBox.top + 1 + i, kBox.left + 1, kBoxLines[i], 9);
  console::put_text(con, 5, 23, critical_error_name(code), 8);
  // A character device shows up to eight characters of its name. A file shows only its drive:
  // "D:\X" gives "Drive D:", and a name without a drive letter gives "Drive C:".
  const std::string name =
      character_device ? std::string(device.substr(0, 8))
                       : "Drive " + std::string(1, device.size() > 1 && device[1] == ':' ? device[0] : 'C') + ":";
  console::put_text(con, 7, 44, name, 8);
  const unsigned attribute = character_device ? 0x8000u : 0u;
  // The extended error is the critical error code plus 19, so a write fault of 10 shows as 29.
  const unsigned extended = 19u + static_cast<unsigned>(code), error_class = 11, action = 4,
                 locus = character_device ? 4u : 2u;
  char buf[16];
  const unsigned values[] = {static_cast<unsigned>(code), attribute, extended, error_class, action, locus};
  for (int i = 0; i < 6; ++i) {
    // Rows 8 to 13 follow the order of kBoxLines; only the attribute word, at index 1, is shown in
    // hexadecimal.
    std::snprintf(buf, sizeof buf, i == 1 ? "0x%x" : "%u", values[i]);
    console::put_text(con, 8 + i, 44, buf, 8);
  }
  console::beep(con);
  console::set_cursor(con, 20, 50);
  for (;;) {
    const uint16_t k = console::get_key(con);
    const char c = static_cast<char>(k & 0xFF);
    if (c == 'R' || c == 'r' || c == 'F' || c == 'f' || c == 'Q' || c == 'q') {
      console::restore_window(con, {0, 0, 24, 79});
      console::set_cursor(con, cursor.row, cursor.col);
      // The screen is restored before the program ends, so the box is not left behind.
      if (c == 'Q' || c == 'q') frame::exit_program(ctx.program, 1, "");
      return c == 'R' || c == 'r' ? 'R' : 'F';
    }
    console::beep(con);
  }
}

}  // namespace tamsu
