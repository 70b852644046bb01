/*
 * Runs the menu that lists the single pages of a PAK, lets the user mark them, and prints the
 * marked ones or builds a custom PAK from them. dopmenu2 loads the printer and the PAK, then
 * redraws the whole screen for each key and acts on the PageMenu it holds. Before each key it
 * copies the selection and screen number into ctx.st, from which a resumed run takes them up
 * again. print_pages runs a whole job, from opening the printer to close_job, noting the copy and
 * block reached as it goes.
 */
#include "tamsu/menus/page_menu.h"

#include <cctype>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "report/help_viewer.h"
#include "tamsu/menus/build_a_pak.h"
#include "tamsu/menus/messages.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

// One column runs from row 6 to row 19 and holds 14 letters; a fifteenth would fall on the divider
// in row 20.
constexpr int kTwoColumnPages = 15;
constexpr int kPromptRow = 21, kEnterRow = 22;

// The item whose PAK the page set lists: A for set 0, C for set 1.
size_t source_item(const PrintContext& ctx) { return ctx.st.page_set == 1 ? 2 : 0; }

// colour is set on every path: 10 for the missing match, 6 otherwise. A locked configuration needs
// no match, so it is tested first.
std::string page_prompt(const PrintContext& ctx, int& colour) {
  colour = 6;
  if (upper(ctx.st.config_check) == 'F') return kind_prompt(0);
  const PakItem& item = ctx.items[source_item(ctx)];
  // Configurations count from 1; the range is checked before pcd.config is asked for one.
  if (item.printer_match < 1 || item.printer_match > ctx.pcd.configs_in_use) {
    colour = 10;
    return "!!! No match up printer to this PAKs' first page !!!";
  }
  return kind_prompt(ctx.pcd.config(item.printer_match).kind);
}

void draw_page_line(PrintContext& ctx, const PageMenu& m, size_t block) {
  const PageEntry& e = m.blocks[block];
  if (!e.letter || e.screen != m.page) return;
  console::Console& con = ctx.con();
  const int colour = e.selected ? 5 : 1;
  const std::string& title = ctx.pak.blocks[block].title;
  // 'A' is 65, so it lands on row 6. The title starts at column 16 and its 63 characters end at
  // 78, inside the frame.
  int row = e.letter - 59, col = 14;
  size_t width = 63;
  if (m.num_shown >= kTwoColumnPages) {
    const char split = static_cast<char>((m.menuend - 'A') / 2 + 'A');
    width = 35;
    col = e.letter <= split ? 2 : 42;
    if (e.letter > split) row = e.letter - split + 5;
  }
  console::put_char_at(con, row, col, static_cast<uint8_t>(e.letter), colour);
  console::put_text(con, row, col + 2, title.substr(0, width), colour);
}

void draw_counts(PrintContext& ctx, const PageMenu& m) {
  // Shown only when there is a second screen. The pages are then in two columns ending at row 18
  // or above, so row 19 is free.
  if (m.num_shown < 27) return;
  char text[40];
  std::snprintf(text, sizeof text, "Menu screen %d of %d", m.page, m.maxpage);
  console::put_text(ctx.con(), 19, 19, text, 8);
  std::snprintf(text, sizeof text, "Selected: %3d out of %3d", selected_count(m), m.num_shown);
  console::put_text(ctx.con(), 19, 44, text, 8);
}

void draw_page_menu(PrintContext& ctx, const PageMenu& m) {
  console::Console& con = ctx.con();
  // Tells show_copy_status and restore_copy_status to use this menu's row and copy counter.
  ctx.st.menu = 2;
  console::clear_screen(con, console::colour::background);
  console::draw_box(con, {2, 0, 23, 79});
  console::draw_divider(con, {5, 0, 1, 79});
  console::draw_divider(con, {20, 0, 1, 79});
  if (m.num_shown >= kTwoColumnPages) console::draw_divider(con, {5, 40, 0, 16});
  console::put_centered(con, 0, "*** SINGLE PAGE PRINT-MENU [1025 Form] ***", 0);
  console::put_text(con, 0, 73, kReleaseText, 0);
  console::put_centered(con, 4, ctx.items[source_item(ctx)].title.substr(0, 76), 4);
  show_status_line(ctx, 3);
  for (size_t i = 0; i < m.blocks.size(); ++i) draw_page_line(ctx, m, i);
  draw_counts(ctx, m);
  int colour = 6;
  const std::string prompt = page_prompt(ctx, colour);
  console::put_text(con, kPromptRow, 10, prompt, colour);
  show_top_line(ctx);
  console::put_text(con, kEnterRow, 1,
                    m.num_shown >= 27 ? "Enter: _  A-  PgUp/Dn Select   RETURN Execute   ESC Exit"
                                      : "Enter: _  A-  Select   RETURN Execute   ESC Exit",
                    6);
  // Column 13 is just after "A-" in the line above, which completes the range of letters. The
  // cursor then goes to the underscore in column 8.
  console::put_char_at(con, kEnterRow, 13, static_cast<uint8_t>(m.menuend), 6);
  console::put_text(con, kEnterRow, 68, "ALT-H HELP", 2);
  console::set_cursor(con, kEnterRow, 8);
}

// The end string must go out while the port is still open. Infinite copies are switched off here,
// so they hold for one job only.
void close_job(PrintContext& ctx) {
  run_printer_slot(ctx, end_cmd);
  if (Fault f = ctx.hooks.port->close()) error(ctx, *f);
  ctx.st.infinite_copies = 'F';
}

// The selected pages `copies` times (a digit); Alt-0 passes '9' with infinite copies on.
void print_pages(PrintContext& ctx, const PageMenu& m, char copies) {
  PrintState& st = ctx.st;
  const std::vector<bool> marks = to_print_marks(m);
  size_t first = 0;  // the first chosen page, not a hidden block before it
  while (first < m.blocks.size() && !m.blocks[first].selected) ++first;
  st.copies_key = copies;
  // The printer configuration is fitted to the first chosen page before the port opens, because
  // the start string is read from the loaded printer.
  if (first < m.blocks.size()) fit_menu_config(ctx, ctx.pak.blocks[first]);
  open_job_printer(ctx);
  console::clear_cells(ctx.con(), kPromptRow, 1, 78);
  console::clear_cells(ctx.con(), kEnterRow, 1, 78);
  show_copy_status(ctx, '1', copies, ' ');
  bool resumed = st.resume;
  // Leaves after the given number of copies or when run_menu_job returns ESC. With infinite copies
  // the count goes back to 0 after 9, so only ESC ends it.
  for (int c = 1; c <= copies - '0'; ++c) {
    const char shown = resumed ? st.page_copy : static_cast<char>('0' + c);
    // A resumed job starts its first copy at the recorded block; an index out of range starts at
    // block 0. Later copies start at 0 again.
    const size_t start =
        resumed && st.page_index >= 0 && st.page_index < kMaxBlocks ? static_cast<size_t>(st.page_index) : 0;
    // The count goes on from the recorded copy: with page_copy '3' and copies '5', copies 3, 4 and
    // 5 are printed.
    if (resumed) c = st.page_copy - '0';
    for (size_t j = start; j < marks.size(); ++j) {
      // Recorded before the block is printed, so an interrupted job resumes at this block. On the
      // first step of a resumed job the state already holds these values.
      if (!resumed) {
        st.page_copy = shown;
        st.page_index = static_cast<int>(j);
      }
      resumed = false;
      st.align_prompt = true;
      if (!marks[j]) continue;
      // A hidden block has no letter and shows as '*'.
      show_copy_status(ctx, shown == '0' ? '9' : shown, copies, m.blocks[j].letter ? m.blocks[j].letter : '*');
      // Blocks are passed counted from 1, so index 4 becomes 5; print_item passes -2 in the same
      // place for a whole PAK.
      if (run_menu_job(ctx, kPromptRow, 3, static_cast<int>(j) + 1) == key::Esc) {
        close_job(ctx);
        return;
      }
    }
    // Also needed here for a resume index past the last block, where the inner loop has not run.
    resumed = false;
    st.resume = false;
    // Infinite copies: the ninth is recorded as 0, so the next shows as 1 again.
    if (upper(st.infinite_copies) == 'N' && c == 9) c = 0;
  }
  close_job(ctx);
  st.dev_block = st.dev_command = kNoBlock;
}

// Alt-B: a custom PAK from the selection; a build into the PAK on show reopens the menu on it.
void build_from_selection(PrintContext& ctx, PageMenu& m) {
  if (selected_count(m) == 0) {
    info(ctx, "You must have at least one page selected for BUILD A PAK");
    return;
  }
  const char target = build_a_pak(ctx, to_print_marks(m));
  // Only the set on show keeps selections: a build into its own PAK clears them
  // and leaves the menu, so that it opens again on the new file.
  if (target == (ctx.st.page_set == 1 ? 'C' : 'A')) {
    select_all(m, false);
    // ESC ends dopmenu2 and RETURN makes main_menu open it again, as menu_item still names the
    // same item. That reloads the PAK with the new contents.
    console::push_keys(ctx.con(), {key::Esc, key::Enter});
  }
}

}  // namespace

// menu_item must be B or D; anything else ends the program. ESC goes back to the main menu, while
// F3 ends that one as well.
uint16_t dopmenu2(PrintContext& ctx) {
  console::Console& con = ctx.con();
  PrintState& st = ctx.st;
  console::put_centered(con, 11, "....Loading....", 8);
  const char item = upper(st.menu_item);
  if (item != 'B' && item != 'D') error(ctx, "dopmenu2()");
  st.page_set = item == 'B' ? 0 : 1;
  load_printer(ctx, ctx.pcd.config(st.cur_config).printer);
  printer_order(st, ctx.printer, 2, ctx.remembered_order);
  printer_order(st, ctx.printer, 0, ctx.remembered_order);
  load_pak_file(ctx, ctx.items[source_item(ctx)].path);
  PageMenu m = build_page_list(ctx.pak);
  // Must come before the loop, whose first lines overwrite page_bits and page_screen. The list has
  // to exist already, since the bits are matched to its letters.
  if (st.resume) {
    apply_page_bits(m, st.page_bits);
    go_to_screen(m, st.page_screen);
  }
  if (m.num_shown == 0) {
    warning(ctx, "No single pages to select from this PAK");
    printer_order(st, ctx.printer, 1, ctx.remembered_order);
    return key::Esc;
  }
  for (;;) {
    st.page_bits = page_bits(m);
    st.page_screen = m.page;
    draw_page_menu(ctx, m);
    uint16_t k = menu_key(ctx);
    if (k >= 32 && k <= 126) console::put_char_at(con, kEnterRow, 8, static_cast<uint8_t>(k), 7);
    if (k == '^') k = key::Enter;
    // The bound comes first because isalpha is defined only for unsigned char values and EOF, and
    // key codes can be larger.
    if (k < 128 && std::isalpha(static_cast<int>(k))) k = static_cast<uint16_t>(upper(static_cast<char>(k)));
    if (k >= 'A' && k <= 'Z') {
      const int block = block_of_letter(m, static_cast<char>(k));
      if (block < 0)
        console::beep(con);
      else
        toggle_page(m, static_cast<size_t>(block));
    } else if ((k == key::PgDn || k == key::PgUp) && m.maxpage > 1) {
      const int step = k == key::PgDn ? 1 : -1;
      // Wraps at both ends. With 3 screens, PgUp on 1 gives (0 - 1 + 3) % 3 + 1 = 3, and PgDn on 3
      // gives 1. Adding maxpage keeps the remainder from going negative.
      go_to_screen(m, (m.page - 1 + step + m.maxpage) % m.maxpage + 1);
    } else if (k == key::ShiftF9 || k == key::ShiftF10) {
      select_all(m, k == key::ShiftF10);
    } else if (k == key::AltB) {
      build_from_selection(ctx, m);
    } else if (k == key::Alt0) {
      // '9' only sets the loop's limit; print_pages restarts the count there while this flag is
      // 'N'.
      st.infinite_copies = 'N';
      print_pages(ctx, m, '9');
    } else if (k >= '1' && k <= '9') {
      print_pages(ctx, m, static_cast<char>(k));
    } else if (k == key::Enter) {
      print_pages(ctx, m, st.default_copies);
    } else if (k == key::Esc) {
      printer_order(st, ctx.printer, 1, ctx.remembered_order);
      return key::Esc;
    } else if (k == key::F3) {
      if (ask_stop(ctx)) return key::F3;
    } else if (k == key::AltH) {
      report::show_help(con, ctx.program.fs, report::kHelpFile, report::help_page::print_menus);
    } else {
      console::beep(con);
    }
  }
}

}  // namespace tamsu
