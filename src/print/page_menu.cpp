/*
 * Shows the titled pages of a PAK under letters, lets the user mark them, and prints the marked
 * ones or hands them to the PAK builder. dopmenu2() loads the PAK, builds a PageList from it and
 * then loops: draw the screen, read a key, change the marks or act. The list's vectors run
 * parallel to the PAK's blocks, so one index serves for the letter, the marks and the block
 * itself. Hidden blocks have no letter but stay marked for printing, and they go along with
 * whatever is selected.
 */
#include "print/page_menu.h"

#include <cctype>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "platform/key_codes.h"
#include "print/build_a_pak.h"
#include "print/docommand.h"
#include "print/interpreter.h"
#include "print/messages.h"
#include "print/pak_setup.h"
#include "print/print_menus.h"
#include "report/help_viewer.h"

namespace print {

namespace {

// `page` counts from 1. `path` is the item's path when the menu was opened. Page set 0 belongs to
// ctx.items[0] and page set 1 to ctx.items[2].
struct Menu {
  PageList list;
  int page = 1;
  std::string path;
  int page_set = 0;
};

int count(const std::vector<bool>& v) {
  int n = 0;
  for (bool b : v) n += b;
  return n;
}

// The same letter occurs on several screens, so the screen must match too. Hidden blocks hold
// letter 0 and are not found; -1 means no such page.
int block_of(const Menu& m, char letter) {
  for (size_t j = 0; j < m.list.letter.size(); ++j)
    if (m.list.letter[j] == letter && m.list.screen[j] == m.page) return static_cast<int>(j);
  return -1;
}

void draw(PrintContext& ctx, const Menu& m) {
  console::Console& con = ctx.con();
  ctx.st.menu = 2;
  console::clear_screen(con, console::colour::background);
  console::draw_box(con, {2, 0, 23, 79});
  console::draw_divider(con, {5, 0, 1, 79});
  console::draw_divider(con, {20, 0, 1, 79});
  const char end = menu_end(m.list, m.page);
  const int on_screen = end - 'A' + 1;
  // Letters start at row 6, so a fifteenth in one column would land on row 20, where the divider
  // is.
  const bool two_columns = on_screen >= 15;
  if (two_columns) console::draw_divider(con, {5, 40, 0, 16});
  console::put_centered(con, 0, "*** SINGLE PAGE PRINT-MENU [1025 Form] ***", 0);
  console::put_text(con, 0, 73, kReleaseText, 0);
  console::put_centered(con, 4, ctx.pak.title, 4);
  show_status_line(ctx, 3);
  // The last letter of the left column. For Z it is 25 / 2 = 12, thus M: A to M take rows 6 to 18
  // on the left, and N to Z the same rows on the right (N is 78 - 77 + 5 = 6).
  const char split = static_cast<char>((end - 'A') / 2 + 'A');
  for (size_t j = 0; j < m.list.letter.size(); ++j) {
    const char l = m.list.letter[j];
    if (!l || m.list.screen[j] != m.page) continue;
    const int colour = m.list.selected[j] ? 5 : 1;
    const std::string& title = ctx.pak.blocks[j].title;
    int row = l - 59, col = 14;
    size_t width = 63;
    if (two_columns) {
      width = 35;
      col = l <= split ? 2 : 42;
      row = l <= split ? l - 59 : l - split + 5;
    }
    console::put_char_at(con, row, col, static_cast<uint8_t>(l), colour);
    console::put_text(con, row, col + 2, title.substr(0, width), colour);
  }
  const PakItem& source = ctx.items[m.page_set == 0 ? 0 : 2];
  static const char* const prompts[] = {
      "Press RETURN to process selected PAK.", "When file media ready, press RETURN to process selected PAK.",
      "When printer ready, press RETURN to process selected PAK.",
      "When LASER printer ready, press RETURN to process selected PAK."};
  if (std::toupper(static_cast<unsigned char>(ctx.st.config_check)) == 'F') {
    console::put_text(con, 21, 10, prompts[0], 6);
  } else if (source.printer_match < 1) {
    console::put_text(con, 21, 10, "!!! No match up printer to this PAKs' first page !!!", 10);
  } else {
    // A kind outside 0 to 3 falls back to the first prompt, which keeps the index inside the
    // table.
    const int kind = ctx.pcd.config(source.printer_match).kind;
    console::put_text(con, 21, 10, prompts[kind >= 0 && kind <= 3 ? kind : 0], 6);
  }
  show_top_line(ctx);
  const bool many = m.list.shown >= 27;
  if (many) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Menu screen %d of %d", m.page, m.list.maxpage);
    console::put_text(con, 19, 19, buf, 8);
    std::snprintf(buf, sizeof buf, "Selected: %3d out of %3d", count(m.list.selected), m.list.shown);
    console::put_text(con, 19, 44, buf, 8);
  }
  console::put_text(con, 22, 1,
                    many ? "Enter: _  A-  PgUp/Dn Select   RETURN Execute   ESC Exit"
                         : "Enter: _  A-  Select   RETURN Execute   ESC Exit",
                    6);
  // Column 13 is the blank behind "A-" in the text above, so a full screen reads "A-Z"; the cursor
  // then goes to the underscore in column 8.
  console::put_char_at(con, 22, 13, static_cast<uint8_t>(end), 6);
  console::put_text(con, 22, 68, "ALT-H HELP", 2);
  console::set_cursor(con, 22, 8);
}

// `copies` must be a digit character, as the loop takes its value from it. The start and end slots
// run once around all copies, inside the open port, and the end slot also runs after a stop.
void print_pages(PrintContext& ctx, Menu& m, char copies) {
  PrintState& st = ctx.st;
  st.copies_key = copies;
  const PageList& l = m.list;
  // The configuration is fitted to the first selected page only; hidden blocks do not count here.
  for (size_t j = 0; j < l.selected.size(); ++j) {
    if (l.selected[j]) {
      fit_config(ctx, ctx.pak.blocks[j]);
      break;
    }
  }
  port_open(ctx);
  run_slot(ctx, start_cmd);
  console::clear_cells(ctx.con(), 21, 1, 78);
  console::clear_cells(ctx.con(), 22, 1, 78);
  const bool any = count(l.selected) > 0;
  bool stopped = false;
  for (int c = 1; c <= copies - '0' && !stopped; ++c) {
    if (stop_printing_key(ctx)) break;
    const char shown = static_cast<char>('0' + c);
    show_copy_status(ctx, shown, copies);
    // Endless copies: c goes back to 0 and the loop makes it 1, so the digit shown runs 1 to 9 and
    // around again. This needs `copies` to be '9', since a smaller number ends the loop before c
    // gets there.
    if (std::toupper(static_cast<unsigned char>(st.infinite_copies)) == 'N' && c == 9) c = 0;
    for (size_t j = 0; j < l.to_print.size() && !stopped; ++j) {
      st.page_copy = shown;
      st.page_index = static_cast<int>(j);
      st.align_prompt = true;
      // Hidden blocks are marked from the start, so without `any` they would print with no page
      // selected.
      if (!l.to_print[j] || !any) continue;
      show_copy_status(ctx, shown, copies, l.letter[j] ? l.letter[j] : '*');
      if (run_job(ctx, 21, 3, m.path, static_cast<int>(j) + 1) == key::Esc) stopped = true;
    }
  }
  ctx.stop_printing = false;
  run_slot(ctx, end_cmd);
  port_close(ctx);
  // The override and the endless mode hold for one run; left set, they would carry over into the
  // next one.
  ctx.device_override.clear();
  st.dev_block = st.dev_command = kNoBlock;
  st.infinite_copies = 'F';
}

}  // namespace

// The list ends at the first block without a title. Letter and screen come from the count of
// visible pages so far: the 27th gets 26 % 26 = 0, thus A, on screen 26 / 26 + 1 = 2.
PageList page_list(const Pak& pak) {
  PageList l;
  for (const PakBlock& b : pak.blocks) {
    if (b.title.empty()) break;
    l.letter.push_back(b.hidden ? 0 : static_cast<char>('A' + l.shown % 26));
    l.screen.push_back(b.hidden ? 0 : l.shown / 26 + 1);
    l.selected.push_back(false);
    l.to_print.push_back(b.hidden);
    if (!b.hidden) ++l.shown;
  }
  // Taking one off first keeps 26 pages on one screen (25 / 26 + 1 = 1), while 27 need two.
  l.maxpage = l.shown > 0 ? (l.shown - 1) / 26 + 1 : 1;
  return l;
}

char menu_end(const PageList& list, int page) {
  if (page < list.maxpage) return 'Z';
  // With 30 pages on two screens, 30 - 26 = 4 remain and the last letter is D. An empty list gives
  // A.
  const int last = list.shown - (list.maxpage - 1) * 26;
  return static_cast<char>('A' + (last > 0 ? last - 1 : 0));
}

uint16_t dopmenu2(PrintContext& ctx, char item) {
  console::Console& con = ctx.con();
  PrintState& st = ctx.st;
  if (item != 'B' && item != 'D') error(ctx, "dopmenu2()");
  Menu m;
  m.page_set = item == 'B' ? 0 : 1;
  st.page_set = m.page_set;
  console::put_centered(con, 11, "....Loading....", 8);
  m.path = ctx.items[m.page_set == 0 ? 0 : 2].path;
  load_printer(ctx, ctx.pcd.config(st.cur_config).printer);
  printer_order(st, ctx.printer, 2, ctx.remembered_order);
  printer_order(st, ctx.printer, 0, ctx.remembered_order);
  doprint(ctx, m.path, 0, false, 0, 0);
  // The list is read from ctx.pak, so it has to follow the doprint() call.
  m.list = page_list(ctx.pak);
  if (m.list.shown == 0) {
    warning(ctx, "No single pages to select from this PAK");
    printer_order(st, ctx.printer, 1, ctx.remembered_order);
    return key::Esc;
  }
  for (;;) {
    ctx.stop_printing = false;
    draw(ctx, m);
    uint16_t k = menu_key(ctx);
    if (k >= 32 && k <= 126) console::put_char_at(con, 22, 8, static_cast<uint8_t>(k), 7);
    // The key codes of special keys exceed what islower() accepts, so the range is tested first.
    if (k < 128 && std::islower(static_cast<int>(k))) k = static_cast<uint16_t>(std::toupper(static_cast<int>(k)));
    const char end = menu_end(m.list, m.page);
    if (k >= 'A' && k <= end) {
      const int j = block_of(m, static_cast<char>(k));
      if (j >= 0) {
        m.list.selected[static_cast<size_t>(j)] = !m.list.selected[static_cast<size_t>(j)];
        // For a page with a letter, to_print follows selected; the two differ only for hidden
        // blocks.
        m.list.to_print[static_cast<size_t>(j)] = m.list.selected[static_cast<size_t>(j)];
      }
    } else if ((k == key::PgDn || k == key::PgUp) && m.list.maxpage > 1) {
      // Both directions wrap. Of three screens, PgDn on 3 gives 3 % 3 + 1 = 1, and PgUp on 1 gives
      // (1 + 3 - 2) % 3 + 1 = 3.
      m.page = k == key::PgDn ? m.page % m.list.maxpage + 1 : (m.page + m.list.maxpage - 2) % m.list.maxpage + 1;
    } else if (k == key::ShiftF9 || k == key::ShiftF10) {
      // Shift-F10 marks every lettered page and Shift-F9 clears them. Hidden blocks are passed
      // over, or clearing would lose their print mark.
      for (size_t j = 0; j < m.list.letter.size(); ++j) {
        if (!m.list.letter[j]) continue;
        m.list.selected[j] = k == key::ShiftF10;
        m.list.to_print[j] = k == key::ShiftF10;
      }
    } else if (k == key::AltB) {
      if (count(m.list.selected) == 0) {
        info(ctx, "You must have at least one page selected for BUILD A PAK");
      } else if (build_a_pak(ctx, m.page_set, m.list.to_print)) {
        const PakItem& source = ctx.items[m.page_set == 0 ? 0 : 2];
        if (source.path != m.path) continue;
        // The PAK being shown was replaced: open the menu again on the new file.
        console::push_keys(con, {key::Esc, key::Enter});
        for (size_t j = 0; j < m.list.selected.size(); ++j) m.list.selected[j] = false;
      }
    } else if (k == key::Alt0) {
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
      // If the user declines, the loop goes on with the marks unchanged.
      if (ask_stop(ctx)) return key::F3;
    } else if (k == key::AltH) {
      report::show_help(con, ctx.program.fs, report::kHelpFile, report::help_page::print_menus);
    } else {
      console::beep(con);
    }
  }
}

}  // namespace print
