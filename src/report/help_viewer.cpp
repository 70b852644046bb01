/*
 * Shows help pages straight from the file, one page at a time, and puts the user's screen back
 * afterwards. show_help saves the whole screen first, then loops: seek to a page, copy it to the
 * video cells, wait for a key. A failed open or read beeps, and both the error paths and a normal
 * exit pass through the same restore at the end.
 */
#include "report/help_viewer.h"

#include <cstdio>
#include <vector>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/file_handle.h"
#include "platform/key_codes.h"

namespace report {

namespace {

bool read_page(FILE* f, long page, std::vector<uint8_t>& buf) {
  if (std::fseek(f, page * static_cast<long>(kHelpPageSize), SEEK_SET) != 0) return false;
  return std::fread(buf.data(), 1, kHelpPageSize, f) == kHelpPageSize;
}

}  // namespace

void show_help(console::Console& con, const platform::DosFs& fs, std::string_view file, int first_page) {
  const console::Rect screen{0, 0, platform::kRows - 1, platform::kColumns - 1};
  console::save_window(con, screen);
  console::set_cursor_shape(con, 15, 0);

  platform::FileHandle f(fs.open(file, "rb"));
  if (!f) {
    console::beep(con);
  } else {
    // A missing size counts as 0 pages, and the division drops a partial last page.
    long pages = static_cast<long>(fs.file_size(file).value_or(0) / kHelpPageSize);
    // Only a page beyond the count falls back to the first; the page just past
    // the end is tried, and its failed read beeps.
    long page = first_page >= 0 && first_page <= pages ? first_page : 0;
    std::vector<uint8_t> buf(kHelpPageSize);
    for (;;) {
      if (!read_page(f.get(), page, buf)) {
        console::beep(con);
        break;
      }
      auto& cells = con.video.cells;
      for (size_t i = 0; i < cells.size(); i += 2) {
        cells[i] = buf[kHelpPageSkip + i];
        // The file holds a colour index, not a screen attribute; the console turns its low four
        // bits into one at each showing.
        cells[i + 1] = console::attribute(con, buf[kHelpPageSkip + i + 1] & 0x0F);
      }
      uint16_t key = console::get_key(con);
      if (key == key::Up || key == key::PgUp)
        page = page > 0 ? page - 1 : 0;
      else if (key == key::Down || key == key::PgDn)
        page = page + 1 < pages ? page + 1 : page;
      else
        break;
    }
  }
  f.reset();
  console::restore_window(con, screen);
  console::set_cursor_shape(con, 0, 7);
}

}  // namespace report
