/*
 * Draws the section menu and turns key presses into a choice for the caller. section_menu returns
 * a section letter or a key that leaves the menu; the other keys are handled in its loop through
 * the hooks, after which it waits again. The save flag is not kept here but set through a hook,
 * and the caller's final save depends on it. Most screens opened from the loop cover the menu, so
 * it is drawn again after them.
 */
#include "velda/section_menu.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "console/text_utils.h"
#include "console/windows.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "platform/memory_figures.h"
#include "screens/form_session.h"

namespace frame {

namespace {

struct MenuText {
  int row, col, colour;
  const char* text;
};

// Only what is shown is kept here. Which letters are accepted is decided by is_menu_letter, so a
// section added or moved must be changed in both places.
constexpr MenuText kMenuTexts[] = {
    {0, 18, 0, kFormTitle},
    {1, 26, 5, "Please Make a Selection < >"},
    {2, 17, 1, "Page 1."},
    {2, 27, 1, "F3 to Exit"},
    {2, 40, 1, "<ALT-H> Help"},
    {2, 56, 1, "Page 2."},
    {4, 3, 1, "A. Lender Information"},
    {4, 44, 1, "F. Comparable Rental Data"},
    {6, 3, 1, "B. Neighborhood"},
    {7, 44, 1, "G. Rent Schedule"},
    {9, 50, 0, "Market Data Analysis"},
    {10, 3, 1, "C. Site"},
    {10, 44, 1, "Subject"},
    {10, 53, 1, "Comp #1"},
    {10, 62, 1, "Comp #2"},
    {10, 71, 1, "Comp #3"},
    {11, 46, 1, "H."},
    {11, 55, 1, "I."},
    {11, 64, 1, "J."},
    {11, 73, 1, "K."},
    {13, 3, 1, "D. Description of Improvements"},
    {13, 44, 1, "L. Comments on Market Data/"},
    {14, 47, 1, "Indicated Value"},
    {16, 44, 1, "M. Expense Analysis"},
    {17, 3, 1, "E. Cost Approach"},
    {18, 44, 1, "O. Reconciliation"},
    {21, 3, 1, "N. Dimensions List"},
    {21, 32, 1, "P. Invoice"},
    {21, 53, 1, "Q. Letter of Transmittal"},
    {22, 3, 1, "R. Extra Photo Pages"},
    {22, 32, 1, "S. Options"},
    {22, 53, 1, "T. Custom"},
    {24, 3, 1, "<Alt> P - PRINT"},
    {24, 32, 1, "<Alt> D - DRAW"},
    {24, 53, 1, "<Alt> A - ADDENDUM"},
};

// Top, left, bottom and right of the boxes for page 1, page 2 and the extra sections below them.
constexpr console::Rect kMenuFrames[] = {{3, 1, 19, 37}, {3, 42, 19, 78}, {20, 1, 23, 78}};

// Lines between the sections of each page, and the grid's columns.
constexpr console::Divider kMenuDividers[] = {
    {5, 1, 1, 36},  {8, 1, 1, 36},  {12, 1, 1, 36},  {15, 1, 1, 36},                    // page 1
    {5, 42, 1, 36}, {9, 42, 1, 36}, {12, 42, 1, 36}, {15, 42, 1, 36}, {17, 42, 1, 36},  // page 2
    {9, 52, 2, 4},  {9, 61, 2, 4},  {9, 70, 2, 4},                                      // grid columns
};

bool is_menu_letter(uint16_t k) {
  return form::in_sections(form::kReportSections, k) || form::in_sections(form::kExtraSections, k);
}

void draw_texts(console::Console& con) {
  for (const MenuText& t : kMenuTexts) console::put_text(con, t.row, t.col, t.text, t.colour);
}

}  // namespace

void draw_section_menu(console::Console& con, const std::string& version_stamp) {
  using namespace console;
  clear_screen(con, colour::background);
  for (const Rect& r : kMenuFrames) draw_box(con, r);
  for (const Divider& d : kMenuDividers) draw_divider(con, d);
  // The stamp lies in the bottom border of the lowest frame, so it must be drawn after the boxes.
  // It ends at column 77, just before the corner at 78: a stamp of 6 characters starts at column
  // 72.
  put_text(con, 23, 78 - static_cast<int>(version_stamp.size()), version_stamp, colour::frame);
  draw_texts(con);
}

void program_information(console::Console& con, const std::string& version_stamp) {
  using namespace console;
  clear_screen(con, colour::background);
  const platform::HeapFigures heap = platform::heap_figures();
  char text[512];
  // The stack and segment figures are printed as fixed zeros; only the heap and free memory
  // figures are measured.
  std::snprintf(text, sizeof text,
                "Form: %s\nCompile version: %s\nRelease version: %s\n\nHeap: \n_memavl()=%zu \nstackavail()=%u "
                "\nsbrk(0)=%zu\n\nFree system memory: %ld   \nds=%u \ncs=%u",
                kFormTitle, kCompileVersion, version_stamp.c_str(), heap.free_bytes, 0u, heap.arena_bytes,
                platform::available_memory_kb() * 1024, 0u, 0u);
  // Each line from column 0 of its own row, as printed on a cleared screen.
  int row = 0;
  std::string line;
  // The end of the text is handled like a line break, so the last line is printed too. Two breaks
  // in a row give an empty line that still takes a row, which spreads the text over rows 0 to 11.
  for (const char* p = text;; ++p) {
    if (*p == '\n' || *p == 0) {
      put_text(con, row++, 0, line, 1);
      line.clear();
      if (*p == 0) break;
    } else {
      line += *p;
    }
  }
  get_key(con);
}

uint16_t section_menu(console::Console& con, const std::string& version_stamp, const SectionMenuHooks& hooks) {
  using namespace console;
  draw_section_menu(con, version_stamp);
  for (;;) {
    // Column 51 is the gap between < and > in the prompt, which starts at column 26 with the gap
    // 25 characters in. It is set on every round because the hooks may have moved the cursor.
    set_cursor(con, 1, 51);
    set_cursor_shape(con, 0, 7);
    uint16_t k = get_key(con);
    // Only codes below 128 are folded to upper case, so 'a' selects section A while the codes of
    // special keys stay as they are.
    if (k < 128 && is_letter(k)) k = static_cast<uint16_t>(to_upper(k));
    if (is_menu_letter(k)) return k;
    switch (k) {
      case key::AltP:
        // The flag is turned on so that the final save writes the report before the print program
        // is loaded.
        if (hooks.set_save_flag) hooks.set_save_flag(true);
        return k;
      case key::F3:
      case key::F4: return k;
      case key::Esc:
        // A confirmed warning turns the save flag off and leaves as F3, so the final save is
        // skipped. A declined one, or no hook at all, turns the flag on and returns to the menu.
        if (hooks.exit_warning && hooks.exit_warning()) {
          if (hooks.set_save_flag) hooks.set_save_flag(false);
          return key::F3;
        }
        if (hooks.set_save_flag) hooks.set_save_flag(true);
        draw_section_menu(con, version_stamp);
        break;
      case key::AltT:
        program_information(con, version_stamp);
        draw_section_menu(con, version_stamp);
        break;
      case key::AltA:
        if (hooks.addendum_writer)
          hooks.addendum_writer();
        else
          beep(con);
        draw_section_menu(con, version_stamp);
        break;
      case key::AltD:
        if (hooks.set_save_flag) hooks.set_save_flag(true);
        if (hooks.draw_menu)
          hooks.draw_menu();
        else
          beep(con);
        draw_section_menu(con, version_stamp);
        break;
      case key::AltH:
        // The menu is not drawn again here, so the hook must put back what it covers.
        if (hooks.help) hooks.help();
        break;
      case key::F2: {
        // An empty text means success, and a missing hook counts the same. The hint texts are
        // drawn again before a failure is shown, as they would otherwise overwrite the message.
        const std::string failed = hooks.save_now ? hooks.save_now() : std::string();
        clear_save_area(con);
        draw_texts(con);
        // A save that did not happen says so over the redrawn hints.
        if (!failed.empty()) screens::show_save_message(con, failed);
        break;
      }
      default: break;
    }
  }
}

}  // namespace frame
