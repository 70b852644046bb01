/*
 * Fills the console with a paged list of report names and returns the one to open. The names and
 * their in-use marks are gathered once on entry, share one index and stay as they are until the
 * selector returns. Each pass of the key loop brings the selection back into range, works out its
 * page, redraws that page and waits for a key. Typing a new name and the yes/no questions run
 * inside that loop and either return a result or fall back to the list.
 */
#include "launcher/file_selector.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "console/yes_no.h"
#include "frame/paths.h"
#include "platform/key_codes.h"
#include "report/report_claim.h"

namespace launcher {

namespace {

// Columns start at 3, 22, 41 and 60, and a cell is kColWidth - 1 = 18 wide, so the last one ends
// in column 77, just inside the frame. A page holds 16 * 4 = 64 names.
constexpr int kTop = 3, kRows = 16, kCols = 4, kColWidth = 19, kPage = kRows * kCols;
constexpr int kHighlight = 10;
constexpr uint16_t kCtrlN = 14;

// The cast to unsigned char keeps bytes above 127 from reaching to_upper as negative numbers.
std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(console::to_upper(static_cast<unsigned char>(c)));
  return s;
}

void draw_frame(console::Console& con, const std::vector<std::string>& names) {
  using namespace console;
  clear_screen(con, colour::background);
  put_centered(con, 0, "KEDGE - Select a Report", colour::title);
  draw_box(con, Rect{2, 1, 20, 78});
  put_text(con, 21, 3, "Enter Open   Ins/Ctrl-N New Report   PgUp/PgDn Page   F3/Esc Leave KEDGE", 1);
  put_text(con, 2, 3, " " + std::to_string(names.size()) + " report(s) ", colour::frame);
}

// Reports that another program has open (another station on the same data).
std::vector<bool> reports_in_use(const console::Console& con, const platform::DosFs& fs,
                                 const std::vector<std::string>& names) {
  std::vector<bool> out;
  for (const std::string& name : names) {
    auto path = frame::make_path(con.settings, fs, frame::report_dir_slot(name),
                                 frame::report_file_name(name, con.settings.report_ext()));
    // One entry is pushed for each name, even when no path can be made (then false), so that both
    // lists keep the same index.
    out.push_back(path && report::report_in_use(fs, *path));
  }
  return out;
}

void draw_page(console::Console& con, const std::vector<std::string>& names, const std::vector<bool>& in_use,
               int first, int selected) {
  using namespace console;
  for (int i = 0; i < kPage; ++i) {
    // Names run down a column before going on to the next: i = 17 gives row 4, column 22.
    int row = kTop + i % kRows, col = 3 + (i / kRows) * kColWidth;
    int index = first + i;
    // Places past the end of the list are still drawn, as blanks, or names of a longer page would
    // remain on the screen.
    std::string cell = index < static_cast<int>(names.size()) ? " " + names[static_cast<size_t>(index)] : "";
    // The mark starts at offset 10 of the cell. The subtraction is unsigned, so a name may have at
    // most nine characters here.
    if (index < static_cast<int>(in_use.size()) && in_use[static_cast<size_t>(index)])
      cell += std::string(10 - cell.size(), ' ') + "in use";
    cell.resize(kColWidth - 1, ' ');
    put_text(con, row, col, cell, index == selected ? kHighlight : colour::background);
  }
  if (names.empty()) put_text(con, kTop + 1, 4, "No reports yet. Press Ins to start a new one.", 1);
}

// One-line entry of a new report name; nullopt on Esc.
std::optional<std::string> ask_name(console::Console& con) {
  using namespace console;
  const std::string prompt = "New report name: ";
  std::string name;
  for (;;) {
    clear_cells(con, kMessageRow, 0, 79);
    put_text(con, kMessageRow, 1, prompt, colour::message);
    // 8 - name.size() cannot wrap, because the loop below takes no ninth character.
    put_text(con, kMessageRow, 1 + static_cast<int>(prompt.size()), name + std::string(8 - name.size(), '_'), colour::prompt);
    set_cursor(con, kMessageRow, 1 + static_cast<int>(prompt.size() + name.size()));
    uint16_t k = get_key(con);
    if (k == key::Esc) {
      clear_cells(con, kMessageRow, 0, 79);
      return std::nullopt;
    }
    if (k == key::Backspace) {
      if (!name.empty()) name.pop_back();
    } else if (k == key::Enter) {
      if (frame::valid_report_name(name)) {
        clear_cells(con, kMessageRow, 0, 79);
        return upper(name);
      }
      // A key is tried as a one-character name, and the whole name is checked again at Enter. The
      // limit of 128 comes first so that a larger key code is not cut down to some other
      // character.
      beep(con);
    } else if (k < 128 && name.size() < 8 && frame::valid_report_name(std::string(1, static_cast<char>(k)))) {
      name += static_cast<char>(k);
    } else {
      beep(con);
    }
  }
}

}  // namespace

std::vector<std::string> list_reports(platform::Settings settings, const platform::DosFs& fs) {
  std::vector<std::string> names;
  const std::string ext = settings.report_ext();
  auto add_from = [&](platform::PathSlot slot) {
    auto pattern = frame::make_path(settings, fs, slot, "*." + ext);
    if (!pattern) return;
    for (auto& e : fs.find(*pattern)) {
      if (e.directory) continue;
      std::string base = upper(e.name.substr(0, e.name.find('.')));
      if (!frame::valid_report_name(base)) continue;  // not a name VELDA would open
      // Skipped here because the name is put in front below; otherwise it would be listed twice.
      if (frame::is_defaults_report(base)) continue;  // DEFAULTS lives in def_path
      names.push_back(base);
    }
  };
  add_from(platform::PathSlot::dat);
  // unique drops only neighbours, so the sort must come first. Names can become equal once they
  // are cut at the dot and put in upper case.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // Inserted after the sort, which would otherwise move it to its place in the alphabet.
  names.insert(names.begin(), "DEFAULTS");
  return names;
}

std::optional<std::string> run_file_selector(console::Console& con, const platform::DosFs& fs) {
  using namespace console;
  std::vector<std::string> names = list_reports(con.settings, fs);
  const std::vector<bool> in_use = reports_in_use(con, fs, names);
  int selected = 0, first = 0;
  draw_frame(con, names);
  for (;;) {
    const int count = static_cast<int>(names.size());
    // The movement keys may step outside the list and rely on this: Left from 5 gives -11, which
    // becomes 0.
    selected = std::clamp(selected, 0, std::max(0, count - 1));
    // Rounds down to the start of the page: 70 gives 64.
    first = (selected / kPage) * kPage;
    draw_page(con, names, in_use, first, selected);
    set_cursor_shape(con, 15, 0);
    uint16_t k = get_key(con);
    switch (k) {
      case key::Up: --selected; break;
      case key::Down: ++selected; break;
      case key::Left: selected -= kRows; break;
      // Without the test the clamp would throw the selection onto the last name. With 20 names,
      // Right from 10 stays put, as 26 is past the end.
      case key::Right: if (selected + kRows < count) selected += kRows; break;
      case key::PgUp: selected -= kPage; break;
      case key::PgDn: selected = std::min(count - 1, selected + kPage); break;
      case key::Home: selected = 0; break;
      case key::End: selected = count - 1; break;
      case key::Enter:
        // A report marked in use is returned like the others; the mark only informs.
        if (count > 0) return names[static_cast<size_t>(selected)];
        break;
      case key::Ins:
      case kCtrlN: {
        // The shape for typing needs no undoing here, since the loop sets the list's shape again
        // before its next key.
        set_cursor_shape(con, 6, 7);
        auto name = ask_name(con);
        if (!name) break;
        // An exact comparison is enough, as ask_name and list_reports both give upper case. The
        // name goes back to the caller without a file being made here.
        if (std::find(names.begin(), names.end(), *name) == names.end()) return name;
        // A new report under an existing name would open that report instead.
        const uint16_t answer =
            ask_yes_no(con, 23, 1, *name + " exists. Open it <Y/N>? N", colour::prompt, false, {key::Esc});
        put_text(con, 23, 0, std::string(79, ' '), colour::background);
        if (answer == kYes) return name;
        break;
      }
      case key::F3:
      case key::Esc: {
        set_cursor_shape(con, 6, 7);
        uint16_t answer = ask_yes_no(con, kMessageRow, 1, "Leave KEDGE <Y/N>? Y", colour::prompt, true, {key::Esc});
        clear_cells(con, kMessageRow, 0, 79);
        if (answer == kYes) return std::nullopt;
        break;
      }
      default:
        // A letter jumps to the first report that starts with it.
        if (k < 128 && is_printable(k)) {
          // The search starts at the top each time, so D finds DEFAULTS at index 0 and pressing it
          // again does not move on to another D.
          auto it = std::find_if(names.begin(), names.end(),
                                 [&](const std::string& n) { return n[0] == to_upper(k); });
          if (it != names.end()) selected = static_cast<int>(it - names.begin());
          else beep(con);
        } else {
          beep(con);
        }
    }
  }
}

}  // namespace launcher
