/*
 * Copies a marked block of the edited text into the scrap store, and a stored scrap back into the
 * text. Saving relies on the file and usable flag the session already holds for scraps; inserting
 * needs only a path and composes one when none is in view.
 */
#include "text/scrap_store.h"

#include <algorithm>

#include "console/keyboard.h"

namespace text {

int save_scrap(StoreSession& s, const std::string& text, long mark_a, long mark_b) {
  StoreSession::Held& h = s.scraps;
  const long size = static_cast<long>(text.size());
  // A block with one mark only is not defined: store nothing.
  if (!h.usable || h.file.empty() || mark_a < 0 || mark_b < 0 || size == 0) {
    console::beep(s.con);
    return 0;
  }
  const long first = std::min(mark_a, mark_b);
  // With a text of 5 characters and marks 7 and 3, first is 3 and last is 4, so two characters are
  // saved.
  const long last = std::min(std::max(mark_a, mark_b), size - 1);  // a mark may stand after the last character
  if (first > last) {
    console::beep(s.con);
    return 0;
  }
  const int n = s.entry.selected > 0 ? s.entry.selected : 0;
  const int index = write_doc(s.con, s.fs, h.file, {text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1))}, n);
  if (index < 0) {
    console::beep(s.con);
    return 0;
  }
  show_saved(s.con, StoreKind::scraps, index + 1);
  return index + 1;
}

bool insert_scrap(StoreSession& s, int n, std::string& text, size_t& cursor) {
  // Either arm yields a temporary string, which the reference keeps alive until the function
  // returns.
  const std::string& file = s.scraps.file.empty() ? scrap_store_path(s) : s.scraps.file;
  auto doc = file.empty() ? std::nullopt : read_doc(s.con, s.fs, file, n);
  if (!doc || doc->empty() || text.size() + (*doc)[0].size() > kEditTextMax) {
    console::beep(s.con);
    return false;
  }
  const std::string& scrap = (*doc)[0];
  cursor = std::min(cursor, text.size());
  text.insert(cursor, scrap);
  cursor += scrap.size();
  return true;
}

}  // namespace text
