// F6 and Shift-F6 in the section editor: documents and scraps put in at the
// cursor.
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "platform/key_codes.h"
#include "text/addendum_editor.h"
#include "text/doc_browse.h"

namespace text {

namespace {

// The label and the "none" message start at the same column; at most 57 characters of the entry
// are shown.
constexpr int kNoDocsCol = 10, kAvailableCol = 10, kEntryShown = 57;

// The numbers typed on the top border; nullopt for Esc.
std::optional<NumberEntry> read_numbers(SectionEditor& e, std::string_view label) {
  console::Console& con = e.con();
  NumberEntry entry;
  const int at = kAvailableCol + static_cast<int>(label.size());
  for (;;) {
    console::put_text(con, kWindowTop, kAvailableCol, label, 5);
    std::string shown = entry.text.substr(0, kEntryShown);
    console::put_text(con, kWindowTop, at, shown + ' ', 7);
    console::set_cursor(con, kWindowTop, at + static_cast<int>(shown.size()));
    const uint16_t k = console::get_key(con);
    if (k == key::Esc) return std::nullopt;
    if (k == key::Enter) return entry;
    if (k == key::Backspace ? !entry.backspace() : !(k < 128 && entry.add(static_cast<char>(k)))) console::beep(con);
  }
}

}  // namespace

bool insert_text(SectionEditor& e, std::string_view text) {
  AddendumPool& pool = e.pool();
  std::string& t = e.cur().text;
  const size_t at = std::min<size_t>(static_cast<size_t>(e.col), t.size());
  int stop = pool.next(e.line);
  // With the cursor inside the text, the tail moves to a line of its own and takes the flags
  // along, hard end included, since the paragraph now ends there. Later lines go in right after
  // the current one, so the tail stays below them. Claiming this line first means a full pool
  // returns before the text is changed.
  if (at < t.size()) {
    stop = pool.insert_after(e.section, e.line);
    if (stop < 0) {
      no_free_lines(e.con());
      return false;
    }
    pool.line(stop).text = t.substr(at);
    pool.line(stop).flags = e.cur().flags;
    e.cur().flags &= static_cast<uint8_t>(~line_flag::hard_end);
    t.resize(at);
  }
  std::string all = t + std::string(text);
  int line = e.line, col = static_cast<int>(all.size());
  bool complete = true;
  // The first pass runs even when there is no text, because the current line must still get its
  // content.
  for (bool first = true; !all.empty() || first; first = false) {
    size_t cut = all.size();
    if (cut > static_cast<size_t>(kLineWidth)) {
      cut = fitting_part(std::string_view(all).substr(0, kLineWidth), kLineWidth - 1);
      // A cut of 0 would take nothing off the text and the loop would never end.
      if (cut == 0) cut = kLineWidth;
    }
    if (!first) {
      const int l = pool.insert_after(e.section, line);
      if (l < 0) {
        no_free_lines(e.con());
        complete = false;
        break;
      }
      line = l;
    }
    pool.line(line).text = all.substr(0, cut);
    col = static_cast<int>(cut);
    all.erase(0, cut);
  }
  set_line(e, line, col);
  // The refill may move the cursor or drop its line, so the end of the inserted text is restored
  // if that line is still in the section.
  const int keep_line = e.line, keep_col = e.col;
  refill_paragraph(e);
  if (ordinal_of(pool, e.section, keep_line) >= 0) set_line(e, keep_line, keep_col);
  return complete;
}

void insert_documents(SectionEditor& e, bool scraps) {
  console::Console& con = e.con();
  const std::string_view name = kAddendumSections[static_cast<size_t>(e.section)].name;
  const std::string file = scraps ? scrap_store_path(e.w.stores) : doc_store_path(e.w.stores, name);
  if (file.empty() || !e.w.fs.exists(file)) {
    console::put_text(con, kWindowTop, kNoDocsCol, "No Documents Available", console::colour::message);
    console::beep(con);
    console::get_key(con);  // the border is drawn again after the key
    return;
  }
  auto entry = read_numbers(e, scraps ? "   Scraps Available: " : "Documents Available: ");
  if (!entry) return;
  if (entry->text.empty()) {
    const BrowseView view = scraps || !e.w.form ? scrap_view() : field_view(*e.w.form, name);
    const int chosen = browse_docs(e.w.stores, *entry, view, file);
    if (chosen <= 0) return;
    // The browsed choice is put in as if it had been typed, so one loop serves both ways.
    entry->clear();
    entry->text = std::to_string(chosen);
  }
  bool first = true;
  for (int n : entry->numbers(count_docs(e.w.fs, file))) {
    const auto doc = read_doc(con, e.w.fs, file, n);
    if (!doc || doc->empty()) continue;
    // The separating blank starts with the second document that goes in; skipped ones do not
    // count.
    if (!insert_text(e, (first ? std::string() : std::string(" ")) + (*doc)[0])) break;
    first = false;
  }
}

}  // namespace text
