// The print menus through the headless console: their texts and keys.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "print/pak_loader.h"
#include "tamsu_install.h"

namespace {

using print_test::TamsuInstall;

// Runs TAMSU on SMITH with the keys; the screen is read when they run out.
void run_keys(TamsuInstall& install, std::initializer_list<uint16_t> keys) {
  install.write_report("SMITH");
  // Queued before the run, because run_tamsu comes back only when the menus have used up every key
  // and ask for one more.
  install.keys->push_keys(keys);
  EXPECT_EQ(install.run_tamsu({"SMITH"}), -1);  // the last menu waits for a key
}

// Thirty is more than the 26 letters that can name pages on one screen, so the list must spill
// over to a second one.
std::string thirty_pages() {
  std::string pak = "V 071387\nT Thirty pages\n";
  for (int i = 1; i <= 30; ++i) pak += "T Page " + std::to_string(i) + "\nN " + std::to_string(i) + " 1 0 0 0\nC 65\n*\n";
  return pak;
}

TEST(PrintMenus, TheMainMenuShowsItsItemsPromptAndConfigurations) {
  TamsuInstall install("menu_main");
  run_keys(install, {});
  auto& k = *install.keys;
  // Titles are centred on 80 columns: this one is 35 long and starts at (80 - 35) / 2 = 22. The 44
  // and 42 character titles in the tests below start at 18 and 19 by the same sum.
  EXPECT_EQ(k.text_at(0, 22, 35), "*** MAIN PRINT-MENU [1025 Form] ***");
  // Seven characters from column 73 end at column 79, the last of the row.
  EXPECT_EQ(k.text_at(0, 73, 7), "1.63.??");
  EXPECT_EQ(k.text_at(4, 3, 6), "Print:");
  EXPECT_EQ(k.text_at(4, 10, 17), "A Complete report");
  EXPECT_EQ(k.text_at(5, 10, 36), "B Single page menu for above item A.");
  EXPECT_EQ(k.text_at(14, 10, 37), "Press RETURN to process selected PAK.");
  EXPECT_EQ(k.text_at(15, 3, 58), "Enter: _        A-B Select PAK   RETURN Execute   ESC Exit");
  EXPECT_EQ(k.text_at(17, 3, 55), "CURRENT PRINTER CONFIGURATION (PRINTER / FEED / PAPER):");
  EXPECT_EQ(k.text_at(18, 5, 28), "1 Text file / Sheet / Letter");
  EXPECT_EQ(k.text_at(3, 39, 10), "Order NORM");
  EXPECT_EQ(k.text_at(3, 57, 11), "Stage FINAL");
}

TEST(PrintMenus, ItemBOffersTheListOfPagesOfTheAPak) {
  TamsuInstall install("menu_item_b");
  // A small letter works as a capital does. The key only moves the choice: the prompt on row 14
  // changes, and nothing is carried out until RETURN.
  run_keys(install, {'b'});
  EXPECT_EQ(install.keys->text_at(14, 10, 48), "Press RETURN for list of pages from above PAK A.");
}

TEST(PrintMenus, ChoosingAPrinterLocksTheConfiguration) {
  TamsuInstall install("menu_config");
  // The keys run out with the configuration menu still up, so the lock is read there, before ESC
  // leaves the menu.
  run_keys(install, {'S', 'P', '1'});
  auto& k = *install.keys;
  EXPECT_EQ(k.text_at(0, 18, 44), "*** CONFIGURATION PRINT-MENU [1025 Form] ***");
  EXPECT_EQ(k.text_at(10, 24, 13), "Config LOCKED");
  EXPECT_EQ(k.text_at(11, 3, 25), "MODIFY CONFIGUATION MENU:");
  EXPECT_EQ(k.text_at(13, 3, 25), "ESC.......Exit this menu.");
}

TEST(PrintMenus, ThirtyPagesTakeTwoScreensInTwoColumns) {
  TamsuInstall install("menu_thirty");
  // Written before the run, so that item B lists these pages.
  install.write("PAK/1025-A.PAK", thirty_pages());
  run_keys(install, {'B', key::Enter});
  auto& k = *install.keys;
  EXPECT_EQ(k.text_at(0, 19, 42), "*** SINGLE PAGE PRINT-MENU [1025 Form] ***");
  EXPECT_EQ(k.text_at(19, 19, 18), "Menu screen 1 of 2");
  // The letters on the first screen run from A to Z, which is 26 pages in two columns of 13. Page
  // 14 therefore heads the right column as N, on the same row as A.
  EXPECT_EQ(k.text_at(22, 13, 1), "Z");
  EXPECT_EQ(k.text_at(6, 2, 8), "A Page 1");
  EXPECT_EQ(k.text_at(6, 42, 9), "N Page 14");

  // The first run has ended for want of keys, so the second screen needs a new installation and a
  // new run.
  TamsuInstall again("menu_thirty_up");
  again.write("PAK/1025-A.PAK", thirty_pages());
  // PgUp on the first screen goes round to the last. That screen holds 30 - 26 = 4 pages, so its
  // letters end at D, and the page marked with 'a' still counts after the change of screen.
  run_keys(again, {'B', key::Enter, 'a', key::PgUp});
  auto& s = *again.keys;
  EXPECT_EQ(s.text_at(19, 19, 18), "Menu screen 2 of 2");
  EXPECT_EQ(s.text_at(22, 13, 1), "D");
  EXPECT_EQ(s.text_at(19, 44, 24), "Selected:   1 out of  30");
}

}  // namespace
