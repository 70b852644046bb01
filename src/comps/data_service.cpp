/*
 * Shows the stored sales as a list that narrows while the user types, and posts a chosen one into
 * the report. The loop in run_data_service clamps the selection, fetches its page, draws and waits
 * for a key; the keys change ServiceState. Changes of the words or ranges go through requery,
 * which counts again and returns to the first sale. Enter leads to show_detail, where 1 to 3 pick
 * the column to fill. Only one page of sales is held at a time.
 */
#include "comps/data_service.h"

#include <algorithm>

#include "comps/sales_import.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "platform/key_codes.h"
#include "text/text_editor.h"

namespace comps {

namespace {

// The 16 rows from row 4 end at row 19, just above the box's lower edge at row 20. kRows is also
// the page size of the search and the step of PgUp and PgDn.
constexpr int kHeading = 3, kTop = 4, kRows = 16, kLeft = 2;
constexpr int kHighlight = 10;
constexpr int kKeysRow = 21, kRangesRow = 22;
constexpr size_t kFindMax = 30;
// The detail window over the list, with its shadow.
constexpr console::Rect kDetail{2, 1, 21, 79};
// Columns of a result line; one blank between each.
constexpr size_t kAddress = 18, kCity = 10, kSold = 10, kPrice = 9, kUnits = 4, kGba = 6, kSource = 13;

// Control bytes would move the cursor or reach the terminal: they show as blanks.
std::string cell(std::string_view text, size_t width, bool right = false) {
  // Blanks are trimmed on both sides first, then the text is cut or padded to the exact width:
  // "250,000" in 9 columns, set right, gets two blanks in front. The cut has to come before the
  // padding, since width - t.size() would wrap round for a longer text.
  std::string t(console::skip_blanks(text));
  console::trim_right(t);
  if (t.size() > width) t.resize(width);
  for (auto& c : t)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  if (right) t.insert(0, width - t.size(), ' ');
  t.resize(width, ' ');
  return t;
}

// No value shows as blank, so that it cannot be taken for zero.
std::string amount(const std::optional<int64_t>& n) { return n ? grouped(*n) : std::string(); }

// What the loop keeps between keys. `page` holds the sales from page_first on, and `selected`
// counts over all matches, so the selected row is page[selected - page_first]. A page_first of -1
// means that no page is loaded.
struct ServiceState {
  SearchQuery query;
  std::vector<SaleRecord> page;  // the rows on show
  int64_t total = 0, matching = 0;
  int selected = 0;  // over all matching sales
  int page_first = -1;

  void fetch(ComparablesStore& store) {
    // Pages start at multiples of 16: selection 37 lies on the page that starts at 32. Moving
    // within a page asks the database nothing.
    const int first = (selected / kRows) * kRows;
    if (first == page_first) return;
    page = store.search(query, kRows, first);
    page_first = first;
  }
  // `known` is the count when the caller has just taken it.
  void requery(ComparablesStore& store, std::optional<int64_t> known = std::nullopt) {
    // page_first is reset below because the new list may start at the same number with other
    // sales, and fetch would then keep the old rows.
    matching = known ? *known : store.count(query);
    selected = 0;
    page_first = -1;
    fetch(store);
  }
};

// A range with neither bound is left out; one with a lower bound alone, such as 2 units, reads
// "Units 2..".
std::string ranges_text(const SearchQuery& q) {
  std::string out;
  auto range = [&](const char* what, const std::string& lo, const std::string& hi) {
    if (lo.empty() && hi.empty()) return;
    out += std::string(out.empty() ? "" : "  ") + what + " " + lo + ".." + hi;
  };
  range("Sold", q.date_from, q.date_to);
  range("Price", amount(q.price_min), amount(q.price_max));
  range("Units", amount(q.units_min), amount(q.units_max));
  range("GBA", amount(q.gba_min), amount(q.gba_max));
  return out;
}

void draw_frame(DataService& ds, const ServiceState& s) {
  using namespace console;
  console::Console& con = ds.con;
  clear_screen(con, colour::background);
  const bool rental = ds.section == 'F';
  put_centered(con, 0, "DATA SERVICE - Comparable Sales for " + ds.report + (rental ? " (Rental Grid)" : ""),
               colour::title);
  draw_box(con, Rect{2, 1, 20, 78});
  put_text(con, kHeading, kLeft, sale_list_heading(), colour::frame);
  put_text(con, 2, 3, " " + grouped(s.matching) + " of " + grouped(s.total) + " ", colour::frame);
  if (!s.query.words.empty()) {
    const std::string find = " Find: " + s.query.words + " ";
    // Set against the right edge: the text ends in column 76, inside the frame. With at most 30
    // characters typed it starts no further left than column 39.
    put_text(con, 2, 77 - static_cast<int>(find.size()), find, colour::frame);
  }
  put_text(con, kKeysRow, 2, "Type to find  F2 Ranges  Enter Detail and post  F3 Done  Esc Leave", 1);
  const std::string ranges = ranges_text(s.query);
  if (!ranges.empty()) put_text(con, kRangesRow, 2, "Ranges: " + ranges, 1);
}

void draw_page(DataService& ds, const ServiceState& s) {
  using namespace console;
  for (int i = 0; i < kRows; ++i) {
    const int index = s.page_first + i;
    // Rows past the end of the page are drawn as blanks, which wipes what a longer list left
    // there.
    std::string line = i < static_cast<int>(s.page.size()) ? sale_line(s.page[static_cast<size_t>(i)]) : std::string();
    line.resize(kSaleLineWidth, ' ');
    put_text(ds.con, kTop + i, kLeft, line, index == s.selected ? kHighlight : colour::background);
  }
  if (s.total == 0)
    put_text(ds.con, kTop + 1, 4, "No sales yet. Save reports with comparables, or import a sales export.", 1);
}

// A whole number typed into a range ("250,000"), or blank for none.
bool read_bound(std::string_view typed, std::optional<int64_t>& out) {
  if (console::skip_blanks(typed).empty()) {
    out.reset();
    return true;
  }
  // A text that cannot be read returns false, and ask_ranges asks again. Blank is a valid answer
  // and removes the bound.
  out = parse_money(typed);
  return out.has_value();
}

bool read_day(std::string_view typed, std::string& out) {
  if (console::skip_blanks(typed).empty()) {
    out.clear();
    return true;
  }
  out = parse_sale_date(typed);
  return !out.empty();
}

// F2: each bound on the message row, the current one to start from. Esc
// leaves the ranges as they were.
bool ask_ranges(DataService& ds, SearchQuery& q) {
  using namespace console;
  // The answers go into this copy, which replaces q after the last bound; that is how Esc at the
  // fifth question also drops the first four.
  SearchQuery edited = q;
  struct Bound {
    const char* prompt;
    std::string shown;
    std::function<bool(std::string_view)> take;
  };
  // Asked in this order, each starting from the value in force. The lambdas hold `edited` by
  // reference and so must not outlive this call.
  std::vector<Bound> bounds = {
      {"Sold from (6/14/2024):", grid_date(q.date_from),
       [&](std::string_view t) { return read_day(t, edited.date_from); }},
      {"Sold to:", grid_date(q.date_to), [&](std::string_view t) { return read_day(t, edited.date_to); }},
      {"Price from:", amount(q.price_min), [&](std::string_view t) { return read_bound(t, edited.price_min); }},
      {"Price to:", amount(q.price_max), [&](std::string_view t) { return read_bound(t, edited.price_max); }},
      {"Units from:", amount(q.units_min), [&](std::string_view t) { return read_bound(t, edited.units_min); }},
      {"Units to:", amount(q.units_max), [&](std::string_view t) { return read_bound(t, edited.units_max); }},
      {"GBA from:", amount(q.gba_min), [&](std::string_view t) { return read_bound(t, edited.gba_min); }},
      {"GBA to:", amount(q.gba_max), [&](std::string_view t) { return read_bound(t, edited.gba_max); }},
  };
  set_cursor_shape(ds.con, 6, 7);
  for (Bound& b : bounds) {
    for (;;) {
      clear_cells(ds.con, kMessageRow, 0, 80);
      const std::string prompt = std::string(b.prompt) + " ";
      put_text(ds.con, kMessageRow, 1, prompt, colour::message);
      auto typed = text::edit_line(ds.con, kMessageRow, 1 + static_cast<int>(prompt.size()), 12, b.shown);
      if (!typed) {
        clear_cells(ds.con, kMessageRow, 0, 80);
        return false;
      }
      if (b.take(*typed)) break;
      beep(ds.con);
      // The refused text becomes the starting text, so that a slip can be mended without typing it
      // all again.
      b.shown = *typed;
    }
  }
  clear_cells(ds.con, kMessageRow, 0, 80);
  q = edited;
  return true;
}

// The row moves on only when something was drawn, so blank fields leave no gaps. A value fills
// columns 24 to 75, inside the window.
void detail_line(console::Console& con, int& row, const std::string& label, const std::string& value) {
  if (console::skip_blanks(value).empty()) return;
  console::put_text(con, row, 4, label, console::colour::frame);
  console::put_text(con, row, 24, cell(value, 52), console::colour::background);
  ++row;
}

void draw_detail(console::Console& con, const SaleRecord& s, bool rental) {
  using namespace console;
  framed_window(con, kDetail.left, kDetail.top, kDetail.right - 1, kDetail.bottom - 1, "Comparable Sale",
                colour::background);
  int row = kDetail.top + 3;
  detail_line(con, row, "Address", s.address);
  detail_line(con, row, "City, State, Zip", city_state_zip(s));
  detail_line(con, row, "Proximity", s.proximity);
  // The parsed price is shown where there is one, otherwise the text as it was stored.
  detail_line(con, row, "Price", amount(s.price_value).empty() ? s.price : "$" + amount(s.price_value));
  detail_line(con, row, "Date of Sale", s.sale_date);
  detail_line(con, row, "Year Built", s.year_built);
  for (size_t k = 0; k < s.unit_lines.size(); ++k) {
    const UnitLine& u = s.unit_lines[k];
    if (console::skip_blanks(u.units + u.rooms + u.bedrooms + u.baths).empty()) continue;
    // Gives the trimmed text with its word, or nothing at all when blank. Units "2" and baths
    // "1.5" with the rest blank make "2 units 1.5 baths".
    auto part = [](const std::string& t, const char* what) {
      const std::string v = cell(t, t.size());
      const size_t end = v.find_last_not_of(' ');
      return end == std::string::npos ? std::string() : v.substr(0, end + 1) + what;
    };
    std::string line =
        part(u.units, " units ") + part(u.rooms, " rooms ") + part(u.bedrooms, " bedrooms ") + part(u.baths, " baths");
    detail_line(con, row, "Unit line " + std::to_string(k + 1), line);
  }
  for (const std::string& c : s.compare) detail_line(con, row, "Compare", c);
  detail_line(con, row, "GBA", s.gba);
  detail_line(con, row, "Gross Monthly Rent", s.gross_rent);
  detail_line(con, row, "Source", s.source);
  put_text(con, kDetail.bottom - 2, 4,
           std::string("1 2 3 Post into ") + (rental ? "rental " : "") + "comparable #1, #2 or #3   Esc Back", 1);
}

// Enter on a result: its detail; 1-3 posts it, counted in `posted`.
void show_detail(DataService& ds, const SaleRecord& sale, int& posted) {
  using namespace console;
  console::Console& con = ds.con;
  save_window(con, kDetail);
  bool done = false;
  // Refusals and failures come back here and draw the detail again, so that another column can be
  // tried. Esc and a successful post both leave through restore_window.
  while (!done) {
    draw_detail(con, sale, ds.section == 'F');
    set_cursor_shape(con, 15, 0);
    const uint16_t k = get_key(con);
    if (k == key::Esc) break;
    if (k < '1' || k > '3') {
      beep(con);
      continue;
    }
    const int n = k - '0';
    // No column means that the report's section takes no comparables; the sale can still be looked
    // at.
    auto column = comparable_column(ds.section, n);
    if (!column) {
      beep(con);
      message_line(con, "Only the market grid (H-K) and the rental grid (F) take comparables.  Press any key.");
      continue;
    }
    const PostTarget target{ds.report, ds.report_path, *column};
    std::string why;
    // Three results: none when the column could not be examined, with the reason in `why`; an
    // empty text when it is free; otherwise what it holds now, and the user is asked before it is
    // replaced.
    auto holder = column_holder(ds.fs, target, why);
    if (!holder) {
      beep(con);
      message_line(con, why + "  Press any key.");
      continue;
    }
    if (!holder->empty()) {
      set_cursor_shape(con, 6, 7);
      // With the holder cut to 30 characters the question is at most 71 long and fits on its row.
      const std::string question =
          "Comparable #" + std::to_string(n) + " holds " + holder->substr(0, 30) + ". Replace it <Y/N>? N";
      const uint16_t a = ask_yes_no(con, kMessageRow, 1, question, colour::prompt, false, {key::Esc});
      clear_cells(con, kMessageRow, 0, 80);
      if (a != kYes) continue;
    }
    const PostOutcome out = post_sale(con, ds.fs, target, sale);
    if (out.status != PostStatus::posted)
      beep(con);
    else
      ++posted;
    message_line(con, out.message + (out.status == PostStatus::posted ? ". F3 returns to the report." : "") +
                          "  Press any key.");
    // Only a successful post closes the window; after another outcome the message is shown and the
    // detail stays.
    done = out.status == PostStatus::posted;
  }
  restore_window(con, kDetail);
}

}  // namespace

// Uses the same widths as sale_line, so headings stand over their columns. The seven columns take
// 70 and the six blanks between them make it 76, the inside of the box.
std::string sale_list_heading() {
  return cell("Address", kAddress) + " " + cell("City", kCity) + " " + cell("Sold", kSold) + " " +
         cell("Price", kPrice, true) + " " + cell("Unts", kUnits, true) + " " + cell("GBA", kGba, true) + " " +
         cell("Source", kSource);
}

std::string sale_line(const SaleRecord& s) {
  // Date and price show the parsed value when there is one, otherwise the text as stored, so that
  // an unreadable entry can still be seen.
  const std::string sold = s.sale_day.empty() ? s.sale_date : grid_date(s.sale_day);
  const std::string price = s.price_value ? grouped(*s.price_value) : s.price;
  // "SALES.CSV line 17" as "SALES.CSV:17", so that the line fits.
  std::string source = s.source;
  // The last " line " is the one replaced, so that a file name holding the same word stays whole.
  if (const size_t at = source.rfind(" line "); at != std::string::npos) source.replace(at, 6, ":");
  return cell(s.address, kAddress) + " " + cell(s.city, kCity) + " " + cell(sold, kSold) + " " +
         cell(price, kPrice, true) + " " + cell(amount(s.units_total), kUnits, true) + " " +
         cell(amount(s.gba_value), kGba, true) + " " + cell(source, kSource);
}

ServiceResult run_data_service(DataService& ds, std::string_view notice) {
  using namespace console;
  ServiceResult result;
  ServiceState s;
  // Counted once: posting writes to the report and not to the store, so the total stays right for
  // the session.
  s.total = ds.store.count_all();
  s.requery(ds.store);
  bool frame_stale = true;
  for (;;) {
    const int count = static_cast<int>(s.matching);
    // The keys below may push the selection past either end, and End on an empty list sets it to
    // -1; this brings it back. It has to come before fetch, so that the page loaded is the one
    // with the selected sale.
    s.selected = std::clamp(s.selected, 0, std::max(0, count - 1));
    s.fetch(ds.store);
    // The frame is drawn again when the query or a window has changed it; the rows are drawn on
    // each pass, as the highlight may have moved.
    if (frame_stale) draw_frame(ds, s);
    frame_stale = false;
    draw_page(ds, s);
    set_cursor_shape(ds.con, 15, 0);
    if (!notice.empty()) {
      // 64 characters and the 16 of the added text fill the 80 columns. Clearing the notice keeps
      // it from coming back after the next key.
      message_line(ds.con, std::string(notice.substr(0, 64)) + "  Press any key.");
      notice = {};
    }
    const uint16_t k = get_key(ds.con);
    switch (k) {
      case key::Up: --s.selected; break;
      case key::Down: ++s.selected; break;
      case key::PgUp: s.selected -= kRows; break;
      case key::PgDn: s.selected = std::min(count - 1, s.selected + kRows); break;
      case key::Home: s.selected = 0; break;
      case key::End: s.selected = count - 1; break;
      case key::Enter: {
        if (count == 0) {
          beep(ds.con);
          break;
        }
        // Safe to index because the list is not empty here and the clamp and fetch above have put
        // the selection on this page.
        const SaleRecord sale = s.page[static_cast<size_t>(s.selected - s.page_first)];
        show_detail(ds, sale, result.posted);
        frame_stale = true;
        break;
      }
      case key::F2:
        if (ask_ranges(ds, s.query)) s.requery(ds.store);
        frame_stale = true;
        break;
      case key::F3: result.end = ServiceEnd::done; return result;
      case key::Backspace:
        if (s.query.words.empty()) {
          beep(ds.con);
          break;
        }
        // One byte is one typed character, as the words are kept in PC characters until
        // search_params converts them.
        s.query.words.pop_back();
        s.requery(ds.store);
        frame_stale = true;
        break;
      // Clears the words but keeps the ranges; with no words left, Esc ends the screen.
      case key::Esc:
        if (!s.query.words.empty()) {  // first Esc widens the list again
          s.query.words.clear();
          s.requery(ds.store);
          frame_stale = true;
          break;
        }
        result.end = ServiceEnd::left;
        return result;
      // Refused with a beep: keys that are no characters, anything past 30 characters, and a blank
      // at the start or after another blank. Characters from 128 to 255 are let through, for
      // accented letters.
      default: {
        // Typing narrows the list to the sales whose words begin so.
        if (k >= 256 || !(is_printable(k) || k >= 128) || s.query.words.size() >= kFindMax ||
            (k == ' ' && (s.query.words.empty() || s.query.words.back() == ' '))) {
          beep(ds.con);
          break;
        }
        // The new character is tried on a copy first. If no sale would be left, the query stays as
        // it was, so typing cannot empty the list.
        SearchQuery narrowed = s.query;
        narrowed.words += static_cast<char>(k);
        const int64_t found = ds.store.count(narrowed);
        if (found == 0) {
          beep(ds.con);
          break;
        }
        s.query = narrowed;
        // Hands over the count just taken, so that it is not asked of the database twice.
        s.requery(ds.store, found);
        frame_stale = true;
      }
    }
  }
}

}  // namespace comps
