/*
 * Drives launcher::run_file_selector with queued keys and checks the name it returns, the beeps
 * and what it leaves on the headless screen. The fixture maps a temporary folder as drive C: and
 * writes the data path and extension into the block's settings, so the files a test adds feed the
 * list. Keys must be queued before the selector starts: it runs until a choice or leaving ends it,
 * or until the queue is empty and OutOfKeys is thrown.
 */
#include "launcher/file_selector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_output.h"
#include "platform/key_codes.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"

namespace {

constexpr uint16_t kCtrlN = 14;
// A colour number to pass through attr(), not a screen attribute itself.
constexpr int kHighlight = 10;

// An installation's data folder on drive C:, the reports named by the test in it.
class FileSelectorTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  FileSelectorTest() {
    std::filesystem::create_directories(temp_folder.path() / "DATA");
    fs.map_drive('C', temp_folder.str());
    fs.set_current_drive('C');
    auto s = block->settings();
    s.set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    platform::write_text(s.data() + platform::setting_at::report_ext, 4, "RPT");
  }

  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // selector reads the folder.
  void add(const std::string& name) const { std::ofstream(temp_folder.path() / "DATA" / name) << "x"; }
  void add_reports(std::initializer_list<const char*> names) const {
    for (const char* n : names) add(n);
  }

  // Keys a test has pushed beforehand stay in front of these.
  std::optional<std::string> run(std::initializer_list<uint16_t> keys) {
    headless.push_keys(keys);
    return launcher::run_file_selector(con, fs);
  }

  // The name in the cell of list position i on the page on show (four columns
  // of 16), without its leading blank.
  static int row_of(int i) { return 3 + i % 16; }
  // Position 20 is row 7, column 22; position 70 wraps to the second page's row 9, column 3.
  static int col_of(int i) { return 3 + (i % 64 / 16) * 19; }
  // For a blank cell find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
  std::string cell(int i) const {
    std::string text = headless.text_at(row_of(i), col_of(i) + 1, 17);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  bool highlighted(int i) const { return headless.attr_at(row_of(i), col_of(i)) == attr(kHighlight); }

  test_support::TempDir temp_folder{"file_selector"};
  platform::DosFs fs;
};

TEST_F(FileSelectorTest, ListsTheReportsThatVeldaCanOpenWithDefaultsFirst) {
  // TOOLONGNAME exceeds eight characters, NOTE has another extension and OLD.RPT below is a
  // directory, which leaves four reports.
  add_reports({"SMITH.RPT", "jones.rpt", "ADAMS.RPT", "DEFAULTS.RPT", "TOOLONGNAME.RPT", "NOTE.TXT"});
  std::filesystem::create_directories(temp_folder.path() / "DATA" / "OLD.RPT");
  EXPECT_EQ(run({key::Enter}), "DEFAULTS");

  // The title is 23 characters wide, so centring puts it at column 28.
  EXPECT_EQ(headless.row_text(0).find("KEDGE - Select a Report"), (80 - 23) / 2u);
  EXPECT_EQ(headless.attr_at(0, 28), attr(console::colour::title));
  EXPECT_EQ(headless.text_at(2, 3, 13), " 4 report(s) ");
  EXPECT_EQ(headless.text_at(21, 3, 72), "Enter Open   Ins/Ctrl-N New Report   PgUp/PgDn Page   F3/Esc Leave KEDGE");
  const std::vector<std::string> expected = {"DEFAULTS", "ADAMS", "JONES", "SMITH"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cell(i), expected[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(cell(4), "");
  EXPECT_TRUE(highlighted(0));
  EXPECT_FALSE(highlighted(1));
  EXPECT_EQ(headless.attr_at(4, 3), attr(console::colour::background));
}

TEST_F(FileSelectorTest, MovementKeysPickTheReport) {
  add_reports({"ADAMS.RPT", "BAKER.RPT", "JONES.RPT", "SMITH.RPT"});  // after DEFAULTS: 1..4
  struct Case {
    const char* what;
    std::vector<uint16_t> keys;
    const char* chosen;
    int beeps;
  } cases[] = {
      {"down twice", {key::Down, key::Down}, "BAKER", 0},
      {"up at the top stays", {key::Up, key::Up}, "DEFAULTS", 0},
      {"down at the bottom stays", {key::End, key::Down}, "SMITH", 0},
      {"end, then home", {key::End, key::Home}, "DEFAULTS", 0},
      {"page down stops at the last", {key::PgDn}, "SMITH", 0},
      {"page up stops at the first", {key::End, key::PgUp}, "DEFAULTS", 0},
      {"right without a column there stays", {key::Down, key::Right}, "ADAMS", 0},
      {"a letter jumps to its first report", {'j'}, "JONES", 0},
      {"a capital the same", {'S'}, "SMITH", 0},
      {"a letter without a report beeps and stays", {key::Down, 'z'}, "ADAMS", 1},
      {"a key of no use beeps", {key::F5, key::Down}, "ADAMS", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The beep counter runs on across cases, so each case compares the difference.
    const int beeps = headless.beeps();
    for (uint16_t k : c.keys) headless.push_key(k);
    EXPECT_EQ(run({key::Enter}), c.chosen);
    EXPECT_EQ(headless.beeps() - beeps, c.beeps);
    // A key left over would mean the selector returned before the case's last key.
    EXPECT_EQ(headless.keys_left(), 0u);
  }
}

TEST_F(FileSelectorTest, PagesAndColumnsOfManyReports) {
  // DEFAULTS takes position 0, so R000 is at 1 and R015 at 16, the top of the second column.
  for (int i = 0; i < 70; ++i) add("R" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".RPT");
  // 71 names: 64 on the first page in four columns of 16, 7 on the second.
  EXPECT_EQ(run({key::Right, key::Enter}), "R015");
  EXPECT_EQ(cell(16), "R015");
  EXPECT_TRUE(highlighted(16));
  EXPECT_EQ(cell(63), "R062");

  EXPECT_EQ(run({key::PgDn, key::Enter}), "R063");
  EXPECT_EQ(cell(0), "R063");
  EXPECT_EQ(cell(6), "R069");
  // On the first page this cell held R006, which would remain if the shorter page did not blank
  // it.
  EXPECT_EQ(cell(7), "");  // the rest of the page is cleared
  EXPECT_EQ(cell(20), "");

  // End is position 70; Left takes 16 off, giving 54, which holds R053.
  EXPECT_EQ(run({key::End, key::Left, key::Enter}), "R053");  // back one column, to the first page
  EXPECT_EQ(cell(54), "R053");
  // A page is 64 positions: 70 - 64 = 6, which holds R005.
  EXPECT_EQ(run({key::End, key::PgUp, key::Enter}), "R005");
}

TEST_F(FileSelectorTest, InsOrCtrlNAsksForANewName) {
  add_reports({"SMITH.RPT"});
  headless.push_keys({key::Ins});
  headless.push_text("ab");
  // Running out of keys inside the prompt leaves it on screen for the checks below.
  EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(23, 1, 25), "New report name: ab______");
  EXPECT_EQ(headless.attr_at(23, 1), attr(console::colour::message));
  EXPECT_EQ(headless.attr_at(23, 18), attr(console::colour::prompt));

  const int beeps = headless.beeps();
  headless.push_keys({kCtrlN, key::Enter});  // an empty name is refused
  headless.push_text("new.1");               // the dot is not a name character
  headless.push_keys({key::Backspace});
  headless.push_text("-x_9toolong");  // eight characters at most: "oolong" is refused
  EXPECT_EQ(run({key::Enter}), "NEW-X_9T");
  // One beep for the empty name, one for the dot and six for the letters of "oolong".
  EXPECT_EQ(headless.beeps() - beeps, 1 + 1 + 6);
  EXPECT_EQ(headless.row_text(23), std::string(80, ' '));
}

TEST_F(FileSelectorTest, EscInTheNamePromptGoesBackToTheList) {
  add_reports({"SMITH.RPT"});
  headless.push_keys({key::Ins});
  headless.push_text("abc");
  // Down lands on SMITH because the list is still at DEFAULTS and the typed letters are dropped.
  EXPECT_EQ(run({key::Esc, key::Down, key::Enter}), "SMITH");
  EXPECT_EQ(headless.text_at(23, 0, 79), std::string(79, ' '));
}

// No report is added here, yet DEFAULTS is still listed and can be opened.
TEST_F(FileSelectorTest, LeavingAsksFirst) {
  headless.push_keys({key::Esc});
  EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(23, 1, 20), "Leave KEDGE <Y/N>? Y");

  EXPECT_EQ(run({'n', key::Down, key::Enter}), "DEFAULTS");  // only DEFAULTS: Down stays
  EXPECT_EQ(headless.text_at(23, 0, 79), std::string(79, ' '));
  EXPECT_EQ(run({key::F3, 'y'}), std::nullopt);
  EXPECT_EQ(run({key::Esc, key::Enter}), std::nullopt);  // yes is the answer given
  EXPECT_EQ(run({key::Esc, key::Esc, key::Enter}), "DEFAULTS");  // Esc at the question is no
}

}  // namespace
