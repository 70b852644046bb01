// The single page menu on an installation: its screens of 26 letters, the
// selections, the print loop with its copies, and the custom PAK builder.
#include "tamsu/menus/page_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "tamsu_install.h"

namespace {

using tamsu_test::TamsuInstall;

// The hidden block goes first, ahead of Page 1, so it takes block index 0 and shifts the pages up
// by one.
std::string pak_of(int pages, bool with_hidden = false) {
  std::string s = "V 071387\nT Many pages\n";
  if (with_hidden) s += "H Set up\nN 0 1 0 0 0\nC 27\n*\n";
  for (int i = 1; i <= pages; ++i) s += "T Page " + std::to_string(i) + "\nN 1 1 0 0 0\nP 1 0\n*\n";
  return s;
}

// Single characters cut from row 22 of the screen while a job runs: the copy being printed, the
// number of copies and the letter of the page.
struct Shown {
  char copy, copies, page;
};

// Runs the menu of item B on report SMITH; each screen is kept as a key is read.
struct PageMenuRun {
  // The callback holds this, so the object must stay where it was built. A test that sets its own
  // on_read replaces this one, and screens then stays empty.
  explicit PageMenuRun(const std::string& pak) : install("page_menu") {
    install.write("PAK/1025-A.PAK", pak);
    install.write_report("SMITH");
    install.keys->on_read = [this](long) { screens.push_back(install.keys->dump()); };
  }
  // Swaps the main menu loop for one direct call of dopmenu2 on item B and replaces the print job
  // with a recorder. Results are copied into members while the context is at hand, so that the
  // tests can look at them once run_tamsu has returned.
  void run(tamsu::RunOptions options = {}) {
    install.run_tamsu(
        {"SMITH"},
        [this](tamsu::PrintContext& ctx) {
          ctx.hooks.port = std::make_unique<tamsu::NoPrinter>();  // no device in the test installation
          // The count includes the job just recorded, so stop_after = 12 makes the twelfth job
          // answer Esc. The default of -1 matches no count, and the jobs then run to their end.
          ctx.hooks.run_job = [this](tamsu::PrintContext&, int, int, int mode) {
            // The copy status as it stands while the page prints.
            shown.push_back({at(22, 17, 1)[0], at(22, 22, 1)[0], at(22, 24, 1)[0]});
            modes.push_back(mode);
            return static_cast<int>(modes.size()) == stop_after ? key::Esc : 0;
          };
          ctx.hooks.menu_loop = [this](tamsu::PrintContext& c) {
            c.st.menu_item = 'B';
            result = tamsu::dopmenu2(c);
            infinite_after = c.st.infinite_copies;
            pushed_after = console::peek_pushed_key(c.con());
            items = std::vector<tamsu::PakItem>(c.items.begin(), c.items.end());
          };
        },
        options);
  }
  std::string at(int row, int col, int n) const { return install.keys->text_at(row, col, n); }

  TamsuInstall install;
  std::vector<std::string> screens;
  std::vector<int> modes;
  std::vector<Shown> shown;
  int stop_after = -1;
  uint16_t result = 0, pushed_after = 0;
  char infinite_after = 0;
  std::vector<tamsu::PakItem> items;
};

TEST(PageList, ThirtyPagesMakeTwoScreensOfLetters) {
  tamsu::Pak pak;
  // 31 blocks less one hidden leave 30 pages; at 26 letters a screen, that makes two screens, the
  // second holding four.
  pak.blocks.resize(31);
  pak.blocks[3].hidden = true;
  tamsu::PageMenu m = tamsu::build_page_list(pak);
  EXPECT_EQ(m.num_shown, 30);
  EXPECT_EQ(m.maxpage, 2);
  EXPECT_EQ(m.menuend, 'Z');
  // A hidden block gets no letter and cannot be chosen, yet it is marked for printing from the
  // start.
  EXPECT_EQ(m.blocks[3].letter, 0);
  EXPECT_TRUE(m.blocks[3].to_print);
  // Indexes 0 to 26 without the hidden 3 use up the 26 letters of the first screen, so index 27
  // starts again at A.
  EXPECT_EQ(m.blocks[27].letter, 'A');
  EXPECT_EQ(m.blocks[27].screen, 2);
  tamsu::go_to_screen(m, 2);
  EXPECT_EQ(m.menuend, 'D');
  EXPECT_EQ(m.ablock, 27);
  // Letters are looked up on the current screen: D is block 27 + 3 = 30 here, and E, past the last
  // page, gives -1.
  EXPECT_EQ(tamsu::block_of_letter(m, 'D'), 30);
  EXPECT_EQ(tamsu::block_of_letter(m, 'E'), -1);
  tamsu::toggle_page(m, 30);
  tamsu::toggle_page(m, 0);
  // One character for each of the 26 letters, with a bit for each screen added to '@'. Block 0 is
  // A on screen 1, so the first character is '@' + 1 = 'A'. Block 30 is D on screen 2, so the
  // fourth is '@' + 2 = 'B'.
  EXPECT_EQ(tamsu::page_bits(m), std::string("A") + "@@B" + std::string(22, '@'));
  tamsu::PageMenu back = tamsu::build_page_list(pak);
  // The bits are applied to a freshly built list, so the selections found there can have come only
  // from the string.
  tamsu::apply_page_bits(back, tamsu::page_bits(m));
  EXPECT_TRUE(back.blocks[0].selected && back.blocks[30].selected);
  EXPECT_EQ(tamsu::selected_count(back), 2);
}

TEST(PageMenu, ThirtyPagesShowOnTwoScreensInTwoColumns) {
  PageMenuRun r(pak_of(30));
  // The keys leave one dump before each is read: screens[0] is the opening screen, [1] follows
  // PgUp, [2] the refused e, and [3] the c that selects Page 29.
  r.install.keys->push_keys({key::PgUp, 'e', 'c', key::Esc});
  r.run();
  ASSERT_GE(r.screens.size(), 4u);
  const std::string& first = r.screens[0];
  // A dump holds 81 characters per row, 80 columns and a line end. Rows and columns count from 0.
  auto row = [](const std::string& dump, int n) { return dump.substr(static_cast<size_t>(n) * 81, 80); };
  EXPECT_NE(row(first, 0).find("*** SINGLE PAGE PRINT-MENU [1025 Form] ***"), std::string::npos);
  EXPECT_EQ(row(first, 6).substr(2, 10), "A Page 1  ");
  // A full screen splits 13 and 13: A to M on the left, N to Z on the right, both in rows 6 to 18.
  EXPECT_EQ(row(first, 6).substr(42, 10), "N Page 14 ");
  EXPECT_EQ(row(first, 18).substr(42, 10), "Z Page 26 ");
  EXPECT_EQ(row(first, 19).substr(19, 18), "Menu screen 1 of 2");
  EXPECT_EQ(row(first, 19).substr(44, 24), "Selected:   0 out of  30");
  EXPECT_EQ(row(first, 22).substr(1, 56), "Enter: _  A-Z PgUp/Dn Select   RETURN Execute   ESC Exit");
  // PgUp on the first screen shows the last: A-D, split after B.
  const std::string& second = r.screens[1];
  EXPECT_EQ(row(second, 6).substr(2, 9), "A Page 27");
  EXPECT_EQ(row(second, 7).substr(2, 9), "B Page 28");
  EXPECT_EQ(row(second, 6).substr(42, 9), "C Page 29");
  EXPECT_EQ(row(second, 7).substr(42, 9), "D Page 30");
  EXPECT_EQ(row(second, 22)[13], 'D');
  EXPECT_EQ(r.install.keys->beeps(), 1);  // E is beyond the last letter
  // The total covers both screens, not just the four pages in view.
  EXPECT_EQ(row(r.screens[3], 19).substr(44, 24), "Selected:   1 out of  30");
  EXPECT_EQ(r.result, key::Esc);
}

TEST(PageMenu, FewPagesShowInOneColumn) {
  PageMenuRun r(pak_of(3));
  r.install.keys->push_keys({key::Esc});
  r.run();
  ASSERT_GE(r.screens.size(), 1u);
  const std::string row6 = r.screens[0].substr(6 * 81, 80);
  EXPECT_EQ(row6.substr(14, 8), "A Page 1");
  // With a single screen, the prompt leaves out PgUp/Dn and ends its letter range at the last
  // page.
  EXPECT_EQ(r.screens[0].substr(22 * 81 + 1, 48), "Enter: _  A-C Select   RETURN Execute   ESC Exit");
}

TEST(PageMenu, PrintsTheSelectedPagesAndHiddenBlocksForEachCopy) {
  PageMenuRun r(pak_of(3, true));
  r.install.keys->push_keys({'a', 'C', '2', key::Esc});
  r.run();
  // Copies repeat the whole set rather than each page: hidden block, A, C, then the same three
  // again. The hidden block is printed although no key selected it, and shows * in place of a page
  // letter.
  EXPECT_EQ(r.modes, (std::vector<int>{1, 2, 4, 1, 2, 4}));
  std::string pages, copies;
  for (const Shown& s : r.shown) {
    pages += s.page;
    copies += s.copy;
  }
  EXPECT_EQ(pages, "*AC*AC");
  EXPECT_EQ(copies, "111222");
}

TEST(PageMenu, AltZeroCountsOneToNineOverAndOverUntilStopped) {
  PageMenuRun r(pak_of(2));
  // Twelve jobs are enough to see the copy digit pass 9 and start again at 1. The Esc from the
  // last job is what ends the endless run.
  r.stop_after = 12;
  r.install.keys->push_keys({'B', key::Alt0, key::Esc});
  r.run();
  std::string copies;
  for (const Shown& s : r.shown) copies += s.copy;
  EXPECT_EQ(copies, "123456789123");
  EXPECT_EQ(r.modes, std::vector<int>(12, 2));
  // The endless flag must be off again when the menu returns.
  EXPECT_EQ(r.infinite_after, 'F');
}

TEST(PageMenu, APakWithoutPagesWarnsAndReturns) {
  PageMenuRun r("V 071387\nT Hidden only\nH Set up\nN 0 1 0 0 0\nC 27\n*\n");
  std::vector<std::string> boxes;
  // Takes over from the callback of the constructor, recording the text of the message box instead
  // of the whole screen.
  r.install.keys->on_read = [&](long) { boxes.push_back(r.install.box_text()); };
  r.install.keys->push_keys({key::Enter});
  r.run();
  EXPECT_EQ(r.result, key::Esc);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], "WARNING: No single pages to select from this PAK.");
}

TEST(PageMenu, WithoutAKeyboardItEnds) {
  PageMenuRun r(pak_of(3));
  tamsu::RunOptions headless;
  headless.headless = true;
  r.run(headless);
  // F3 tells the caller that no keyboard was there, as distinct from the Esc of a user leaving the
  // menu.
  EXPECT_EQ(r.result, key::F3);
}

TEST(PageMenu, BuildAPakNeedsASelection) {
  PageMenuRun r(pak_of(3));
  std::vector<std::string> boxes;
  r.install.keys->on_read = [&](long) { boxes.push_back(r.install.box_text()); };
  r.install.keys->push_keys({key::AltB, key::Enter, key::Esc});
  r.run();
  ASSERT_GE(boxes.size(), 2u);
  // The first read happens at the menu, before Alt-B, so the message is in the second entry. Enter
  // dismisses it and Esc leaves.
  EXPECT_EQ(boxes[1], "INFORMATIONAL: You must have at least one page selected for BUILD A PAK.");
}

TEST(PageMenu, BuildAPakIntoCMakesItemsCAndD) {
  PageMenuRun r(pak_of(3));
  // B selects Page 2, Alt-B starts the build, Y confirms and the text becomes the title. Only the
  // selected page may reach the new file.
  r.install.keys->push_keys({'B', key::AltB, 'Y'});
  r.install.keys->push_text("Mine");
  r.install.keys->push_keys({key::Enter, key::Esc});
  r.run();
  const std::string bytes = r.install.read("PAK/1025-C.PAK");
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.find("] Mine\n\nT Page 2\nN 1 1 0 0 0\nP 1 0\n*\n\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("Page 1"), std::string::npos);
  // Checked as an assertion because the lines below index items C and D.
  ASSERT_EQ(r.items.size(), tamsu::kPakItems);
  EXPECT_TRUE(r.items[2].enabled);
  EXPECT_EQ(r.items[2].title.substr(0, 8), "[CUSTOM ");
  // The new item takes its printer match from item A, whose PAK the pages came from.
  EXPECT_EQ(r.items[2].printer_match, r.items[0].printer_match);
  EXPECT_EQ(r.items[3].title, "Single page menu for above item C.");
  // Building into C leaves no key waiting; overwriting the PAK on show, tested further down, does.
  EXPECT_EQ(r.pushed_after, 0);
}

TEST(PageMenu, BuildAPakTheDiskDidNotConfirmIsBuiltAndTold) {
  PageMenuRun r(pak_of(3));
  std::vector<std::string> boxes;
  r.install.keys->on_read = [&](long) { boxes.push_back(r.install.box_text()); };
  r.install.keys->push_keys({'B', key::AltB, 'Y'});
  r.install.keys->push_text("Mine");
  // The first Enter ends the title and the second dismisses the warning box, which a normal build
  // does not show.
  r.install.keys->push_keys({key::Enter, key::Enter, key::Esc});
  {
    // Only the sync of the PAK directory fails; returning 0 lets the other operations through. The
    // file is thus written and the item enabled, with nothing but the confirmation lacking. The
    // scope ends the fault before the file is read back.
    platform::ScopedIoFault fault([](platform::IoOp op, const char* path) {
      return op == platform::IoOp::sync_dir && std::string_view(path).ends_with("/PAK/") ? EIO : 0;
    });
    r.run();
  }
  EXPECT_NE(r.install.read("PAK/1025-C.PAK").find("] Mine\n"), std::string::npos);
  EXPECT_TRUE(r.items[2].enabled);
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "WARNING: Saved; the disk did not confirm it - check the disk."),
            boxes.end());
}

TEST(PageMenu, BuildingIntoThePakOnShowAsksToOverwriteAndReopensTheMenu) {
  PageMenuRun r(pak_of(3));
  // Ctrl-A picks item A as the target instead of C. The final Y, which the build into C does not
  // need, agrees to overwrite the file.
  r.install.keys->push_keys({'A', key::AltB, 1 /* Ctrl-A */, 'Y', 'X', key::Enter, 'Y'});
  r.run();
  // No Esc was pushed: the menu returns by itself, because the list it shows no longer matches the
  // file.
  EXPECT_EQ(r.result, key::Esc);
  EXPECT_EQ(r.pushed_after, key::Enter);  // the main menu opens the page menu again
  EXPECT_NE(r.install.read("PAK/1025-A.PAK").find("] X\n\nT Page 1\n"), std::string::npos);
}

}  // namespace
