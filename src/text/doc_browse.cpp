/*
 * Shows a document store in a paged window where documents can be picked, found, deleted, printed
 * and reordered. A BrowseView from scrap_view or field_view fixes the layout, the row widths and
 * the window width; browse_docs hands it to a Browser, whose loop draws a page and acts on one key
 * at a time. Pages are drawn from a copy in memory, so the actions that change the file load it
 * again afterwards. Documents are numbered from 1, while that copy is indexed from 0. Typed
 * numbers gather in the caller's entry, which Enter, V and Del read.
 */
#include "text/doc_browse.h"

#include <algorithm>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "form/field_types.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "platform/safe_writer.h"
#include "report/help_viewer.h"
#include "text/doc_groups.h"
#include "text/doc_print.h"
#include "text/store_rewrite.h"
#include "text/text_area.h"
#include "text/text_editor.h"

namespace text {

namespace {

// Window rows: frame at 1 and 22, title at 2, documents from 4 to 19, the
// number entry at 21.
constexpr int kTop = 1, kBottom = 22, kTitleRow = 2, kFirstRow = 4, kLastRow = 19, kPromptRow = 21;
constexpr int kContentRows = kLastRow - kFirstRow + 1;
constexpr int kMinWidth = 40, kMaxWidth = 78;
constexpr int kNumberOffset = 1, kTextOffset = 6;  // from the window's left column
// 78 - 6 - 1 = 71 columns: the number stands on the left, the frame takes the last one.
constexpr int kMaxLineWidth = kMaxWidth - kTextOffset - 1;
constexpr int kWindowColour = 11, kNumberColour = 1, kFoundColour = 2, kPromptColour = 5;
constexpr int kScrapRows = 3, kScrapWidth = 48, kScrapWindow = 62, kColumnWindow = 68;

// The store of A-1-6 in columns.
constexpr std::string_view kColumnHeads[] = {"City", "County", "State", "Zip"};
constexpr std::string_view kColumnLines[] = {"----", "------", "-----", "---"};
// Must agree with the format in doc_lines. One blank stands between columns, so draw_page steps by
// the width plus 1.
constexpr int kColumnWidths[] = {20, 17, 7, 14};

constexpr uint16_t kCtrlG = 7;

// The format must hold exactly one int conversion. Results over 47 characters are cut.
std::string format(const char* fmt, int value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, fmt, value);
  return buf;
}

// Rows of a wrapped field: the first row (or the first entry's two parts),
// then rows of the continuation width.
std::vector<int> wrap_rows(const form::WrapLayout& w) {
  // With a total of 100, a first part of 40, no first width and a continuation width of 30, the
  // rows are 40, 30 and 30.
  std::vector<int> rows;
  const int first = std::min<int>(w.first_part, w.total);
  if (w.first_width >= first || w.first_width == 0) {
    rows.push_back(first);
  } else {
    rows.push_back(w.first_width);
    rows.push_back(first - w.first_width);
  }
  // A continuation width of 0 would never use up the rest, so it ends the loop, as does a full
  // window of 16 rows.
  for (int rest = w.total - first; rest > 0 && w.cont_width > 0 && static_cast<int>(rows.size()) < kContentRows;) {
    const int n = std::min<int>(rest, w.cont_width);
    rows.push_back(n);
    rest -= n;
  }
  for (auto& r : rows) r = std::clamp(r, 1, kMaxLineWidth);
  return rows;
}

// A line of 48 needs 48 + 6 + 1 = 55 columns; one of 20 would need 27 and gets the minimum of 40.
int window_width(int line_width) { return std::clamp(line_width + kTextOffset + 1, kMinWidth, kMaxWidth); }

// Flows the text through rows of the given widths, breaking at a blank when
// one is near the end of the row.
std::vector<std::string> flow(std::string_view text, const std::vector<int>& rows) {
  // Gives one string for each row width, empty ones once the text has run out, so a document's
  // height does not depend on its length. Text beyond the last row is not shown.
  std::vector<std::string> out;
  for (int width : rows) {
    size_t take = std::min(text.size(), static_cast<size_t>(width));
    if (take < text.size() && text[take] != ' ') {
      const size_t blank = text.substr(0, take).rfind(' ');
      // With width 10, "ONE TWO THREE" would be cut inside THREE; the blank at index 7 is 3
      // columns back, so the row takes 8 characters and THREE starts the next one. A blank more
      // than 10 columns back is ignored and the word is cut.
      if (blank != std::string_view::npos && take - blank <= 10) take = blank + 1;
    }
    out.emplace_back(text.substr(0, take));
    text.remove_prefix(take);
  }
  return out;
}

// The find string, typed from empty.
std::optional<std::string> edit_find_line(console::Console& con, int row, int col, int width) {
  return edit_line(con, row, col, width, "");
}

// The session, the entry and the view are references, so they must outlive the browser. A `found`
// of 0 means no hit, and first_on_page is kept between 1 and the first number of the last page.
struct Browser {
  StoreSession& s;
  NumberEntry& entry;
  const BrowseView& view;
  std::string file;

  console::Console& con = s.con;
  std::vector<Doc> docs;
  int left = 0, right = 0;
  int first_on_page = 1;  // number of the first document of the page
  int found = 0;          // number the last search found
  std::string search;

  int count() const { return static_cast<int>(docs.size()); }
  // The limits of 1 and 16 let at least one document fit on a page and keep per_page from dividing
  // by zero.
  int lines_per_doc() const {
    switch (view.layout) {
      case BrowseView::Layout::columns: return 1;
      case BrowseView::Layout::group: return std::clamp(view.strings, 1, kContentRows);
      case BrowseView::Layout::lines: break;
    }
    return std::clamp(static_cast<int>(view.rows.size()), 1, kContentRows);
  }
  // The column layout gives its first two rows to the heads and their underlines.
  int first_doc_row() const { return view.layout == BrowseView::Layout::columns ? kFirstRow + 2 : kFirstRow; }
  // Scraps take 3 of the 16 rows each, which gives 5 to a page; the column layout has 14 rows of
  // one document.
  int per_page() const { return std::max(1, (kLastRow - first_doc_row() + 1) / lines_per_doc()); }
  // With 5 to a page, document 12 gives 11 / 5 * 5 + 1 = 11, the first number of its page.
  int page_of(int n) const { return (n - 1) / per_page() * per_page() + 1; }
  int last_page() const { return count() == 0 ? 1 : page_of(count()); }

  void load() {
    bool extra = false;
    // What could be read; a bad version reads as none. Damage is told as recall tells it.
    const StoreStatus st = load_all_docs(s.fs, file, docs, &extra);
    show_read_status(con, s.fs, file, st, extra);
    // The file may hold fewer documents than at the last load, so the page and the last hit are
    // brought back into range.
    first_on_page = std::clamp(first_on_page, 1, last_page());
    if (found > count()) found = 0;
  }

  std::string title() const {
    return view.scraps ? format("VIEW SCRAPS, %d Available", count())
                       : "VIEW DOCUMENTS (" + view.field_id + format("), %d Available", count());
  }

  void blank_row(int row) { console::put_text(con, row, left + 1, std::string(right - left - 1, ' '), kWindowColour); }

  void draw_page() {
    for (int row = kTitleRow; row < kBottom; ++row) blank_row(row);
    const std::string t = title();
    console::put_text(con, kTitleRow, left + std::max(1, (right - left + 1 - static_cast<int>(t.size())) / 2), t,
                      console::colour::title);
    if (view.layout == BrowseView::Layout::columns) {
      int col = left + kTextOffset;
      for (int i = 0; i < 4; ++i) {
        console::put_text(con, kFirstRow, col, kColumnHeads[i], kWindowColour);
        console::put_text(con, kFirstRow + 1, col, kColumnLines[i], kWindowColour);
        col += kColumnWidths[i] + 1;
      }
    }
    // The text area runs from the text column up to the one before the right frame; longer lines
    // are cut to it.
    const int width = right - left - kTextOffset;
    int row = first_doc_row();
    for (int n = first_on_page; n <= count() && n < first_on_page + per_page(); ++n) {
      console::put_text(con, row, left + kNumberOffset, format("%3d:", n), n == found ? kFoundColour : kNumberColour);
      for (const std::string& line : doc_lines(view, docs[static_cast<size_t>(n - 1)]))
        console::put_text(con, row++, left + kTextOffset, line.substr(0, static_cast<size_t>(width)), kWindowColour);
      // Moves to the next document's fixed place, however many lines this one has drawn.
      row = first_doc_row() + (n - first_on_page + 1) * lines_per_doc();
    }
    // Drawn last because it also places the cursor.
    draw_entry();
  }

  void draw_entry() {
    blank_row(kPromptRow);
    console::put_text(con, kPromptRow, left + 2, kNumberPrompt, kPromptColour);
    const int col = left + 2 + static_cast<int>(kNumberPrompt.size()) + 1;
    console::put_text(con, kPromptRow, col, entry.text, kWindowColour);
    console::set_cursor(con, kPromptRow, col + static_cast<int>(entry.text.size()));
  }

  // A small window with one or two lines, for messages and progress.
  struct Box {
    Browser& b;
    console::Rect rect;
    // The saved area is one row and one column larger than the frame. The destructor must name the
    // same rectangle, and boxes must close in the reverse order of opening.
    Box(Browser& browser, std::string_view title, int left = 18, int right = 62) : b(browser) {
      rect = {9, left, 14, right};
      console::save_window(b.con, {rect.top, rect.left, rect.bottom + 1, rect.right + 1});
      console::framed_window(b.con, rect.left, rect.top, rect.right, rect.bottom, title, kWindowColour);
    }
    ~Box() { console::restore_window(b.con, {rect.top, rect.left, rect.bottom + 1, rect.right + 1}); }
    void line(int i, std::string_view text) {
      // Blanks the row first, so a shorter text leaves no rest of a longer one.
      console::put_text(b.con, rect.top + 2 + i, rect.left + 2, std::string(rect.right - rect.left - 3, ' '),
                        kWindowColour);
      console::put_text(b.con, rect.top + 2 + i, rect.left + 2, text, kWindowColour);
    }
  };

  void message(std::string_view text) {
    Box box(*this, "");
    box.line(0, text);
    box.line(1, kPressToContinue);
    console::get_key(con);
  }

  // Deleting and rewriting need the session to hold this very file in a usable state; a store
  // merely being viewed is refused with a beep.
  bool held() const {
    return store_usable(s, view.scraps ? StoreKind::scraps : StoreKind::documents) &&
           s.held(view.scraps ? StoreKind::scraps : StoreKind::documents).file == file;
  }

  bool confirm(std::string_view question) {
    // The question uses the row of the number entry, which is drawn again after the answer.
    blank_row(kPromptRow);
    const bool yes = console::ask_yes_no(con, kPromptRow, left + 2, question, kPromptColour, false) == console::kYes;
    draw_entry();
    return yes;
  }

  void rewrite(bool sort) {
    if (!held()) {
      console::beep(con);
      return;
    }
    if (!confirm(sort ? kAlphabetizeQuestion : kRenumberQuestion)) return;
    const std::string_view name = sort ? "Alphabetizing, " : "Renumbering, ";
    RewriteResult r;
    {
      Box box(*this, "");
      const int total = count();
      int copied = 0;
      // Captures the box by reference, so it must not be called after the box has closed.
      auto show = [&](int value) { box.line(0, std::string(name) + "Please wait...(" + format("%4d", value) + ")"); };
      show(0);
      auto progress = [&](int pass, int number) {
        if (!sort) return show(number);
        // For 30 documents the first pass shows 10 and the second 20; the third adds one for every
        // three calls and reaches 30 after 30 calls. The number passed in is used only when
        // renumbering.
        if (pass < 3) return show(pass * total / 3);  // a third per pass
        show(2 * total / 3 + ++copied / 3);
      };
      r = sort ? alphabetize_store(s.fs, file, view.compare_length, progress) : renumber_store(s.fs, file, progress);
      if (r.error != rewrite_error::none) {
        box.line(0, std::string(name) + "Error.........(" + format("%4d", r.error) + ")");
        console::beep(con);
        console::get_key(con);
      }
    }
    if (r.error == rewrite_error::none) {
      // The documents may have new numbers now, so the old page and the last hit mean nothing.
      first_on_page = 1;
      found = 0;
      if (r.unconfirmed) console::message_line(con, platform::kUnconfirmedSaveText);
    }
    // Runs after an error too, so the page shows what the file holds now.
    load();
  }

  void remove_entry_docs() {
    // The numbers are copied out before the loop, and the entry is cleared only after it, so a
    // refused deletion leaves the typed numbers in place.
    const std::vector<int> numbers = entry.numbers(count());
    if (!held() || numbers.empty()) {
      console::beep(con);
      return;
    }
    for (int n : numbers)
      if (write_doc(con, s.fs, file, {"", "", "", ""}, n) < 0) console::beep(con);
    entry.clear();
    load();
  }

  // `wanted` must already be in upper case. All strings of the document are searched, also those
  // that the line layout does not show.
  bool matches(const Doc& doc, const std::string& wanted) const {
    return std::any_of(doc.begin(), doc.end(), [&](const std::string& str) {
      return console::upper_text(str).find(wanted) != std::string::npos;
    });
  }

  void find(bool ask) {
    if (ask || search.empty()) {
      Box box(*this, "", 10, 69);  // room for the prompt and 40 characters
      box.line(0, kFindPrompt);
      const int row = box.rect.top + 2, col = box.rect.left + 3 + static_cast<int>(kFindPrompt.size());
      const int width = static_cast<int>(kFindLength);
      // An installed line editor takes precedence over the built-in one.
      const auto typed =
          s.services.edit_line ? s.services.edit_line(con, row, col, width) : edit_find_line(con, row, col, width);
      // Leaving the prompt without text also forgets the earlier search, so the next N asks again.
      search = typed ? typed->substr(0, kFindLength) : std::string();
      if (search.empty()) return;
    }
    const std::string wanted = console::upper_text(search);
    int hit = 0;
    {
      Box box(*this, "");
      // Starts behind the last hit, for a new string as well, and does not wrap around within one
      // search.
      for (int n = found + 1; n <= count() && !hit; ++n) {
        box.line(0, "Searching...(" + format("%3d", n) + ")");
        if (matches(docs[static_cast<size_t>(n - 1)], wanted)) hit = n;
      }
    }
    if (!hit) {
      console::beep(con);  // the page stays; the next search starts from the top
      found = 0;
      return;
    }
    found = hit;
    first_on_page = page_of(hit);
  }

  void print() {
    const PrintRun r = print_store(s, file);
    if (r == PrintRun::cannot_start)
      message(kCannotSpawn);
    else if (r == PrintRun::failed)
      message("Error...PRTDX.COM could not print the documents.");
  }

  int run() {
    load();
    const int width = view.width;
    left = (platform::kColumns - width) / 2;
    right = left + width - 1;
    const console::Rect saved{kTop, left, kBottom + 1, right + 1};
    console::save_window(con, saved);
    // The loop returns from several places; the destructor puts the screen back on each of them.
    struct Restore {
      console::Console& con;
      console::Rect r;
      ~Restore() { console::restore_window(con, r); }
    } restore{con, saved};
    console::framed_window(con, left, kTop, right, kBottom, "", kWindowColour);
    for (;;) {
      // Tested on each round, since a deletion can empty the list while the window is open.
      if (count() == 0) {
        for (int row = kTitleRow; row < kBottom; ++row) blank_row(row);
        console::put_text(con, kTitleRow, left + 2, title(), console::colour::title);
        console::put_text(con, 10, left + (width - static_cast<int>(kNoDocuments.size())) / 2, kNoDocuments,
                          kWindowColour);
        console::put_text(con, 12, left + (width - static_cast<int>(kPressToExit.size())) / 2, kPressToExit,
                          kWindowColour);
        console::get_key(con);
        return 0;
      }
      draw_page();
      // The variable does not hide the key codes: before `::` the compiler looks only for
      // namespaces and types.
      const uint16_t key = console::get_key(con);
      switch (key) {
        case key::CtrlE:
        case key::F5:
        case key::Up:
        case key::PgUp: first_on_page = std::max(1, first_on_page - per_page()); break;
        case key::F9:
        case key::Down:
        case key::CtrlX:
        case key::PgDn:
          // Moves only when the next page has a document, so the list does not scroll into
          // emptiness.
          if (first_on_page + per_page() <= count()) first_on_page += per_page();
          break;
        case key::Home: first_on_page = 1; break;
        case key::End: first_on_page = last_page(); break;
        case key::Enter: entry.selected = entry.first(); return entry.selected;
        case key::Esc:
          entry.clear();
          // Returns 0 like an empty list does; the mark in the entry tells the caller that the
          // user left with Esc.
          entry.selected = kSelectedLeft;
          return 0;
        case key::Backspace:
          if (!entry.backspace()) console::beep(con);
          break;
        case 'V':
        case 'v': {
          const int n = entry.first();
          // Turns to the page of the first typed number and keeps the entry, so Enter can still
          // take it.
          if (n >= 1 && n <= count())
            first_on_page = page_of(n);
          else
            console::beep(con);
          break;
        }
        case key::Del:
        case kCtrlG: remove_entry_docs(); break;
        case key::AltP: print(); break;
        case 'R':
        case 'r': rewrite(false); break;
        case 'A':
        case 'a': rewrite(true); break;
        case 'F':
        case 'f': find(true); break;
        case 'N':
        case 'n': find(false); break;
        case key::AltH: report::show_help(con, s.fs, report::kHelpFile, report::help_page::document_lists); break;
        default:
          if ((key >= '0' && key <= '9') || key == ',') {
            if (!entry.add(static_cast<char>(key))) console::beep(con);
          } else {
            console::beep(con);
          }
      }
      if (count() > 0) first_on_page = std::clamp(first_on_page, 1, last_page());
    }
  }
};

}  // namespace

BrowseView scrap_view() {
  BrowseView v;
  v.scraps = true;
  v.rows.assign(kScrapRows, kScrapWidth);
  v.width = kScrapWindow;
  // Scraps belong to no field, so sorting compares up to the full string length.
  v.compare_length = kMaxDocString;
  return v;
}

BrowseView field_view(const form::Form& form, std::string_view field_id) {
  BrowseView v;
  v.field_id = std::string(field_id);
  const auto ref = form::find_field(field_id);
  const form::FieldRecord* rec = ref ? form.field(*ref) : nullptr;
  if (!rec) {
    // An unknown field still gets a usable view: one row of 40 - 6 - 1 = 33 columns.
    v.rows = {kMinWidth - kTextOffset - 1};
    return v;
  }
  v.compare_length = rec->width;
  // Tested before the group case, which would otherwise claim any field with a group size over 1.
  if (field_id == kColumnStore) {
    v.layout = BrowseView::Layout::columns;
    v.strings = doc_group_size(field_id);
    v.width = kColumnWindow;
    return v;
  }
  if (const int n = doc_group_size(field_id); n > 1) {
    v.layout = BrowseView::Layout::group;
    v.strings = n;
    int widest = 0;
    // The group's fields follow one another in the same table; the widest sets the line width, and
    // missing ones are skipped.
    for (int i = 0; i < n; ++i)
      if (const form::FieldRecord* r = form.field({ref->table, ref->field + i}))
        widest = std::max<int>(widest, r->width);
    v.line_width = std::clamp(widest, 1, kMaxLineWidth);
    v.width = window_width(v.line_width);
    return v;
  }
  const auto wraps = form::wrap_layouts(form::screen_of_id(field_id));
  // The field's aux value is an index into the wrap table of its screen. 0 means no wrapping, and
  // a value past the table falls back to a single row.
  if (form::is_text_like_type(rec->type()) && rec->aux > 0 && rec->aux < wraps.size()) {
    v.rows = wrap_rows(wraps[rec->aux]);
  } else {
    v.rows = {std::clamp<int>(rec->width, 1, kMaxLineWidth)};
  }
  // Both branches leave at least one row, so there is a maximum to read.
  v.width = window_width(*std::max_element(v.rows.begin(), v.rows.end()));
  return v;
}

std::vector<std::string> doc_lines(const BrowseView& view, const Doc& doc) {
  // A document may have fewer strings than the layout asks for; the missing ones read as empty.
  auto str = [&](size_t i) { return i < doc.size() ? std::string_view(doc[i]) : std::string_view(); };
  switch (view.layout) {
    case BrowseView::Layout::columns: {
      // The format gives 20 + 17 + 7 + 14 and three blanks, 61 characters, which is just the text
      // width of the 68-column window. Longer strings are cut by the precision.
      char line[80];
      // Copies are needed because a string_view need not end in a zero byte, which %s relies on.
      const std::string c0(str(0)), c1(str(1)), c2(str(2)), c3(str(3));
      std::snprintf(line, sizeof line, "%-20.20s %-17.17s %-7.7s %-14.14s", c0.c_str(), c1.c_str(), c2.c_str(),
                    c3.c_str());
      return {line};
    }
    case BrowseView::Layout::group: {
      std::vector<std::string> out;
      for (int i = 0; i < view.strings; ++i)
        out.emplace_back(str(static_cast<size_t>(i)).substr(0, static_cast<size_t>(view.line_width)));
      return out;
    }
    case BrowseView::Layout::lines: break;
  }
  return flow(str(0), view.rows);
}

// Returns the number taken with Enter, or 0 after Esc or when the store is empty.
int browse_docs(StoreSession& s, NumberEntry& entry, const BrowseView& view, std::string_view file) {
  Browser b{s, entry, view, std::string(file)};
  return b.run();
}

}  // namespace text
