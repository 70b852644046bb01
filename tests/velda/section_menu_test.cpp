/*
 * Runs the section menu on a headless screen with queued keys, then checks the key it returns,
 * what it drew and what its hooks recorded. Keys are queued before each call, since the menu goes
 * on reading until one of them ends it. A section letter comes back in upper case.
 */
#include "velda/section_menu.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "support/headless_console.h"

namespace {

// exit_answers is both the count of warnings asked and the index of the next answer; at() throws
// if the menu asks more often than exit_results allows.
struct Menu : ::testing::Test, test_support::HeadlessConsole<> {
  platform::Headless& keys = headless;
  bool save_flag = true;
  int exit_answers = 0;
  std::vector<bool> exit_results;
  frame::SectionMenuHooks hooks;
  void SetUp() override {
    hooks.set_save_flag = [this](bool on) { save_flag = on; };
    hooks.exit_warning = [this] { return exit_results.at(static_cast<size_t>(exit_answers++)); };
  }
};

}  // namespace

TEST_F(Menu, DrawsItsTextsFramesAndStamp) {
  keys.push_key('z');  // not a section: ignored
  keys.push_key('b');
  EXPECT_EQ(frame::section_menu(con, "1.63.01", hooks), 'B');
  EXPECT_EQ(keys.text_at(0, 18, 43), "Small Residential Income Property-FNMA 1025");
  EXPECT_EQ(keys.attr_at(0, 18), 0x10);
  EXPECT_EQ(keys.text_at(1, 26, 27), "Please Make a Selection < >");
  EXPECT_EQ(keys.attr_at(1, 26), 0x15);
  EXPECT_EQ(keys.text_at(14, 47, 15), "Indicated Value");
  EXPECT_EQ(keys.text_at(24, 53, 18), "<Alt> A - ADDENDUM");
  EXPECT_EQ(keys.text_at(23, 71, 7), "1.63.01");
  EXPECT_EQ(keys.attr_at(23, 71), 0x13);
  EXPECT_EQ(video.ch(3, 1), 218);
  EXPECT_EQ(video.ch(19, 78), 217);
  EXPECT_EQ(video.ch(5, 1), 195);
  // The prompt starts at column 26 and the blank between < and > is at offset 25, so the cursor
  // stands at 51.
  EXPECT_EQ(video.cursor_row, 1);
  EXPECT_EQ(video.cursor_col, 51);
  EXPECT_EQ(video.cursor_start, 0);
}

TEST_F(Menu, EscAsksTheExitWarning) {
  // The first answer declines and the menu reads on; the second lets it return, as F3.
  exit_results = {false, true};
  keys.push_keys({key::Esc, key::Esc});
  EXPECT_EQ(frame::section_menu(con, "", hooks), key::F3);
  EXPECT_EQ(exit_answers, 2);
  EXPECT_FALSE(save_flag);
}

TEST_F(Menu, CommandKeys) {
  struct Case {
    uint16_t key;
    uint16_t result;
    bool save_flag;
  } cases[] = {{key::AltP, key::AltP, true},
               {key::F4, key::F4, false},
               {key::F3, key::F3, false},
               {'t', 'T', false},
               {'R', 'R', false}};
  for (auto& c : cases) {
    // Starting from false, the true after AltP can only come from the hook.
    save_flag = false;
    keys.push_key(c.key);
    EXPECT_EQ(frame::section_menu(con, "", hooks), c.result);
    EXPECT_EQ(save_flag, c.save_flag);
  }
}

TEST_F(Menu, F2SavesAndClearsTheSavingNote) {
  int saves = 0;
  hooks.save_now = [&] {
    ++saves;
    keys.video().ch(24, 1) = 'S';
    // An empty string reports success, so the line is blank afterwards.
    return std::string();
  };
  keys.push_keys({key::F2, 'A'});
  EXPECT_EQ(frame::section_menu(con, "", hooks), 'A');
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(keys.text_at(24, 0, 3), "   ");
}

TEST_F(Menu, F2ThatDidNotSaveSaysSoOverTheRedrawnHints) {
  std::string seen;
  // AltH serves to copy the line after F2 is handled, while the menu is still open.
  hooks.help = [&] { seen = keys.row_text(24); };
  hooks.save_now = [&] {
    // A prompt of the save may have used the whole line.
    keys.video().ch(24, 5) = 'X';
    return std::string("Save Failed: NOT Saved");
  };
  keys.push_keys({key::F2, key::AltH, 'A'});
  EXPECT_EQ(frame::section_menu(con, "", hooks), 'A');
  EXPECT_EQ(seen.substr(3, 15), "<Alt> P - PRINT");
  // The 22 characters cover columns 50 to 71, over the ADDENDUM hint that starts at 53.
  EXPECT_EQ(seen.substr(50, 22), "Save Failed: NOT Saved");
  EXPECT_EQ(keys.attr_at(24, 50), 0x19);
  EXPECT_EQ(keys.beeps(), 1);
}

TEST_F(Menu, InformationScreen) {
  keys.push_keys({key::AltT, ' ', 'A'});
  EXPECT_EQ(frame::section_menu(con, "9.9", hooks), 'A');
  // Called directly, so that its texts are still on screen to be read; the blank ends its wait.
  keys.push_keys({' '});
  frame::program_information(con, "9.9");
  EXPECT_EQ(keys.text_at(0, 0, 49), "Form: Small Residential Income Property-FNMA 1025");
  EXPECT_EQ(keys.text_at(1, 0, 23), "Compile version: 021992");
  EXPECT_EQ(keys.text_at(2, 0, 20), "Release version: 9.9");
}
