/*
 * Shows the reports as a paged list and turns keys into a chosen report name, or nothing when the
 * user leaves. The reports are read once; after that SelectorState holds them, and its shown list
 * of indices decides what is visible. Each pass of the loop brings the selection into range,
 * redraws, waits for a key and changes the state. The frame is redrawn only when the order or the
 * typed text has changed, the page on every pass. Questions and name entry use the message row and
 * then return to the loop.
 */
#include "kedge/file_selector.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "platform/key_codes.h"
#include "runtime/paths.h"

namespace launcher {

namespace {

// The page fills screen rows 4 to 19, just under the heading in row 3.
constexpr int kHeading = 3, kTop = 4, kRows = 16, kLeft = 2;
constexpr int kHighlight = 10;
constexpr uint16_t kCtrlN = 14;
constexpr size_t kFindMax = 20;

// What the selector shows: every report, the order, what was typed, and the
// reports that match it.
struct SelectorState {
  std::vector<ReportEntry> all;
  ReportOrder order = ReportOrder::newest_first;
  std::string find;
  // Reordering `all` makes these indices point at other reports, so narrow() must follow every
  // sort.
  std::vector<size_t> shown;  // indices into `all`, in order
  // A position in `shown`, not in `all`. Key handling may push it out of range; the loop clamps it
  // before it is used again.
  int selected = 0;

  // Leaves the state alone, so a longer search text can be tried before it is accepted.
  std::vector<size_t> matching(const std::string& text) const {
    std::vector<size_t> out;
    for (size_t i = 0; i < all.size(); ++i)
      if (report_matches(all[i], text)) out.push_back(i);
    return out;
  }
  void narrow() { shown = matching(find); }
  void sort() {
    // The name is taken before sorting because positions change, so the highlight stays on the
    // same report. On the first call `shown` is still empty and there is no entry to read.
    const std::string current = shown.empty() ? std::string() : entry(selected).name;
    sort_reports(all, order);
    narrow();
    select(current);
  }
  void select(const std::string& name) {
    // Falls back to the first row when the name is not in the list.
    selected = 0;
    for (size_t i = 0; i < shown.size(); ++i)
      if (all[shown[i]].name == name) selected = static_cast<int>(i);
  }
  int count() const { return static_cast<int>(shown.size()); }
  const ReportEntry& entry(int i) const { return all[shown[static_cast<size_t>(i)]]; }
  bool exists(const std::string& name) const {
    return std::any_of(all.begin(), all.end(), [&](const ReportEntry& e) { return e.name == name; });
  }
};

void draw_frame(console::Console& con, const SelectorState& s) {
  using namespace console;
  clear_screen(con, colour::background);
  put_centered(con, 0, "KEDGE - Select a Report", colour::title);
  draw_box(con, Rect{2, 1, 20, 78});
  put_text(con, kHeading, kLeft, report_list_heading(), colour::frame);
  put_text(con, 2, 3, " " + std::to_string(s.count()) + " of " + std::to_string(s.all.size()) + " ", colour::frame);
  if (!s.find.empty()) {
    const std::string find = " Find: " + s.find + " ";
    // Right-aligned to end at column 76: finding SMITH makes 13 characters, starting at column 64.
    // The longest search, 20 characters, starts at column 49.
    put_text(con, 2, 77 - static_cast<int>(find.size()), find, colour::frame);
  }
  // The bottom line says which order is on show, and what F4 switches to.
  const bool newest = s.order == ReportOrder::newest_first;
  clear_cells(con, 21, 0, 80);
  put_text(con, 21, 2,
           std::string(newest ? "Newest first  F4 By name     " : "By name       F4 Newest first") +
               "  Type to find  Enter Open  Ins New  Esc Leave",
           1);
}

void draw_page(console::Console& con, const SelectorState& s) {
  using namespace console;
  // Rounds down to a whole page: with 18 selected the page starts at 16 and the highlight is on
  // its third row.
  const int first = (s.selected / kRows) * kRows;
  for (int i = 0; i < kRows; ++i) {
    const int index = first + i;
    std::string line = index < s.count() ? report_line(s.entry(index)) : std::string();
    // Padding to full width lets short or empty lines overwrite what the previous page left there.
    line.resize(kReportLineWidth, ' ');
    put_text(con, kTop + i, kLeft, line, index == s.selected ? kHighlight : colour::background);
  }
  if (s.all.empty()) put_text(con, kTop + 1, 4, "No reports yet. Press Ins to start a new one.", 1);
}

// One-line entry of a new report name; nullopt on Esc.
std::optional<std::string> ask_name(console::Console& con) {
  using namespace console;
  const std::string prompt = "New report name: ";
  std::string name;
  for (;;) {
    clear_cells(con, kMessageRow, 0, 79);
    put_text(con, kMessageRow, 1, prompt, colour::message);
    // Shows the free places as underscores, SMI as SMI_____. The subtraction relies on the limit
    // of 8 characters enforced below.
    put_text(con, kMessageRow, 1 + static_cast<int>(prompt.size()), name + std::string(8 - name.size(), '_'),
             colour::prompt);
    set_cursor(con, kMessageRow, 1 + static_cast<int>(prompt.size() + name.size()));
    uint16_t k = get_key(con);
    if (k == key::Esc) {
      clear_cells(con, kMessageRow, 0, 79);
      return std::nullopt;
    }
    if (k == key::Backspace) {
      if (!name.empty()) name.pop_back();
    } else if (k == key::Enter) {
      // Single characters were checked as they were typed, but the name as a whole, which may
      // still be empty, is judged only here.
      if (frame::valid_report_name(name)) {
        clear_cells(con, kMessageRow, 0, 79);
        return console::upper_text(name);
      }
      beep(con);
    } else if (k < 128 && name.size() < 8 && frame::valid_report_name(std::string(1, static_cast<char>(k)))) {
      name += static_cast<char>(k);
    } else {
      beep(con);
    }
  }
}

// A question on the message row, cleared after the answer.
bool confirm(console::Console& con, const std::string& question) {
  using namespace console;
  set_cursor_shape(con, 6, 7);
  const uint16_t answer = ask_yes_no(con, kMessageRow, 1, question, colour::prompt, false, {key::Esc});
  clear_cells(con, kMessageRow, 0, 79);
  // Anything but a plain yes, Esc included, counts as no.
  return answer == kYes;
}

}  // namespace

std::optional<std::string> run_file_selector(console::Console& con, const platform::DosFs& fs,
                                             std::string_view notice) {
  using namespace console;
  SelectorState s;
  s.all = read_report_entries(con.settings, fs);
  // Also fills `shown` for the first time; without it the list would start out empty.
  s.sort();
  bool frame_stale = true;
  for (;;) {
    // Lets the keys below move without checking bounds. For an empty list End gives -1, and the
    // inner max keeps the upper limit at 0, as clamp needs.
    s.selected = std::clamp(s.selected, 0, std::max(0, s.count() - 1));
    if (frame_stale) draw_frame(con, s);
    frame_stale = false;
    draw_page(con, s);
    set_cursor_shape(con, 15, 0);
    if (!notice.empty()) {
      message_line(con, std::string(notice) + "  Press any key.");
      // Emptied so that the notice appears once and not on every pass.
      notice = {};
    }
    const int count = s.count();
    uint16_t k = get_key(con);
    switch (k) {
      case key::Up: --s.selected; break;
      case key::Down: ++s.selected; break;
      case key::Left:
      case key::PgUp: s.selected -= kRows; break;
      case key::Right:
      // With 30 reports and 20 selected, 36 is cut to 29, the last one.
      case key::PgDn: s.selected = std::min(count - 1, s.selected + kRows); break;
      case key::Home: s.selected = 0; break;
      case key::End: s.selected = count - 1; break;
      case key::F4:
        s.order = s.order == ReportOrder::newest_first ? ReportOrder::by_name : ReportOrder::newest_first;
        s.sort();
        frame_stale = true;
        break;
      case key::Enter: {
        if (count == 0) {
          beep(con);
          break;
        }
        const ReportEntry& e = s.entry(s.selected);
        // Another program has it open: VELDA will refuse it unless that one ends first.
        if (e.in_use && !confirm(con, e.name + " is in use. Open it <Y/N>? N")) break;
        // Still held: VELDA would only refuse it, so say so here and stay.
        if (e.in_use && report_now_in_use(con.settings, fs, e.name)) {
          beep(con);
          // frame_stale stays false, so the next pass does not clear the screen and this text with
          // it.
          put_text(con, kMessageRow, 1, "Report " + e.name + " is in use", colour::message);
          break;
        }
        return e.name;
      }
      case key::Ins:
      case kCtrlN: {
        set_cursor_shape(con, 6, 7);
        auto name = ask_name(con);
        if (!name) break;
        if (!s.exists(*name)) return name;
        // A new report under an existing name would open that report instead.
        if (confirm(con, *name + " exists. Open it <Y/N>? N")) return name;
        break;
      }
      case key::Backspace:
        if (s.find.empty()) {
          beep(con);
          break;
        }
        s.find.pop_back();
        s.narrow();
        // The old position would now mean a different report in the changed list, so the highlight
        // goes back to the top.
        s.selected = 0;
        frame_stale = true;
        break;
      case key::Esc:
        if (!s.find.empty()) {  // first Esc widens the list again
          s.find.clear();
          s.narrow();
          s.selected = 0;
          frame_stale = true;
          break;
        }
        // With no search text left, Esc asks the same question as F3.
        [[fallthrough]];
      case key::F3: {
        set_cursor_shape(con, 6, 7);
        uint16_t answer = ask_yes_no(con, kMessageRow, 1, "Leave KEDGE <Y/N>? Y", colour::prompt, true, {key::Esc});
        clear_cells(con, kMessageRow, 0, 79);
        if (answer == kYes) return std::nullopt;
        break;
      }
      default: {
        // Typing narrows the list to the reports that hold what was typed.
        if (k >= 128 || !is_printable(k) || s.find.size() >= kFindMax) {
          beep(con);
          break;
        }
        // Built as a trial: if no report matches, the key is refused and both the search text and
        // the list stay as they were.
        const std::string find = s.find + static_cast<char>(k);
        std::vector<size_t> found = s.matching(find);
        if (found.empty()) {
          beep(con);
          break;
        }
        s.find = find;
        // `found` was computed for this very text, so it can be moved in without another narrow().
        s.shown = std::move(found);
        s.selected = 0;
        frame_stale = true;
      }
    }
  }
}

}  // namespace launcher
