/*
 * Drives KEDGE's report selector from queued keys and reads the result off a headless screen. Each
 * test fills a temporary folder that stands for C:\DATA, queues keys and calls run_file_selector,
 * which returns the chosen name or nothing when the user leaves. When the queue runs dry the
 * selector throws OutOfKeys, and tests use that to stop it halfway and look at a prompt or a
 * narrowed list. The console and its beep count live through a whole test, so beeps are compared
 * as differences. The last tests repeat the work with 10,000 reports.
 */
#include "kedge/file_selector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_output.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/clock.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "report/report_claim.h"
#include "report/report_file.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"

namespace {

// Ctrl with a letter gives the letter's place in the alphabet, and N is the 14th.
constexpr uint16_t kCtrlN = 14;
constexpr int kHighlight = 10;
// The list fills screen rows 4 to 19; the page arithmetic in the tests below rests on 16 lines.
constexpr int kTop = 4, kRows = 16;

struct Fields {
  const char* borrower;
  const char* address;
  const char* city;
};

// An installation's data folder on drive C:, the reports named by the test in it.
class FileSelectorTest : public ::testing::Test, protected test_support::HeadlessConsole<> {
 protected:
  // Maps drive C: to the temporary folder and puts the data path and report extension in the
  // settings block, so that the selector looks where file() writes.
  FileSelectorTest() {
    std::filesystem::create_directories(temp_folder.path() / "DATA");
    fs.map_drive('C', temp_folder.str());
    fs.set_current_drive('C');
    auto s = block->settings();
    s.set_path(platform::PathSlot::dat, "C:", "\\DATA\\");
    platform::write_text(s.data() + platform::setting_at::report_ext, 4, "RPT");
  }

  // The host's own path, not the DOS one. Tests use it to make links, folders and lower-case names
  // directly on the host.
  std::filesystem::path file(const std::string& name) const { return temp_folder.path() / "DATA" / name; }
  // One byte is no valid report, so this suits tests that need only the name. The temporary stream
  // closes at the end of the statement, before the selector reads the file.
  void add(const std::string& name) const { std::ofstream(file(name)) << "x"; }
  void add_reports(std::initializer_list<const char*> names) const {
    for (const char* n : names) add(n);
  }
  // A real report with the three fields the list shows, saved `hours_ago`.
  void add_report(const std::string& name, Fields f, int hours_ago = 0) {
    form::Form form;
    form::FieldValues values(form);
    values.allocate_values();
    values.set_by_id("A-1-2", f.borrower);
    values.set_by_id("A-1-5", f.address);
    values.set_by_id("A-1-6", f.city);
    form::EditorPosition position;
    report::Report r(values, position);
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_EQ(report::write_report(r, fs, "C:\\DATA\\" + name + ".RPT", "RPT"), report::SaveResult::saved);
    // Set after the write, which would otherwise leave the current time on the file.
    std::filesystem::last_write_time(file(name + ".RPT"), base_time - std::chrono::hours(hours_ago));
  }
  // Builds the 14 characters of the last column, such as 03/09/25 14:05, from the time that DosFs
  // reports. The file must exist, since the optional is dereferenced unchecked.
  std::string saved_text(const std::string& name) const {
    auto t = platform::local_time_of(*fs.modified("C:\\DATA\\" + name + ".RPT"));
    char buf[20];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d", t.date.month, t.date.day, t.date.year % 100, t.time.hour,
                  t.time.minute);
    return buf;
  }

  // Adds the keys behind those already queued and runs the selector until it returns. An empty
  // result means that the user left. Keys that do not bring it to an end let OutOfKeys through to
  // the test.
  std::optional<std::string> run(std::initializer_list<uint16_t> keys) {
    headless.push_keys(keys);
    return launcher::run_file_selector(con, fs);
  }
  std::optional<std::string> run_typed(const std::string& typed, std::initializer_list<uint16_t> then) {
    headless.push_text(typed);
    return run(then);
  }

  // Line i of the page on show, 76 columns from column 2.
  std::string line(int i) const { return headless.text_at(kTop + i, 2, 76); }
  // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the name comes out
  // empty.
  std::string name_at(int i) const {
    std::string text = line(i).substr(0, 8);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // Stops at the first blank line, so it gives the names of the page on show, not of the whole
  // list.
  std::vector<std::string> names_shown() const {
    std::vector<std::string> out;
    for (int i = 0; i < kRows && !name_at(i).empty(); ++i) out.push_back(name_at(i));
    return out;
  }
  bool highlighted(int i) const { return headless.attr_at(kTop + i, 2) == attr(kHighlight); }

  // Fixed once per test, so two reports with the same hours_ago have exactly the same time and tie
  // in the order.
  const std::filesystem::file_time_type base_time = std::filesystem::file_time_type::clock::now();
  test_support::TempDir temp_folder{"file_selector"};
  platform::DosFs fs;
};

TEST_F(FileSelectorTest, EachLineShowsTheNameBorrowerAddressCityAndLastSave) {
  add_report("SMITH", {"John and Mary Smithson-Whitfield", "1234 Long Meadow Road East", "Springfield Heights"}, 2);
  add_report("JONES", {"Ann Jones", "5 Elm St", "Dover"}, 1);
  // Only the first of these is listed: the second name has more than eight characters and the
  // third has another extension. The folder OLD.RPT is left out too, which leaves 3 of 3.
  add_reports({"DEFAULTS.RPT", "TOOLONGNAME.RPT", "NOTE.TXT"});
  std::filesystem::create_directories(file("OLD.RPT"));
  EXPECT_EQ(run({key::Enter}), "DEFAULTS");

  // The title is 23 characters long and centred: (80 - 23) / 2 is 28, the column whose colour is
  // checked next.
  EXPECT_EQ(headless.row_text(0).find("KEDGE - Select a Report"), (80 - 23) / 2u);
  EXPECT_EQ(headless.attr_at(0, 28), attr(console::colour::title));
  EXPECT_EQ(headless.text_at(2, 3, 8), " 3 of 3 ");
  std::string heading = "Name     Borrower        Address            City       Last saved";
  EXPECT_EQ(headless.text_at(3, 2, 76), heading + std::string(76 - heading.size(), ' '));
  EXPECT_EQ(headless.attr_at(3, 2), attr(console::colour::frame));
  // Cut to its column, each: 8, 15, 18, 10 and 14, a blank between.
  EXPECT_EQ(line(0), std::string("DEFAULTS") + std::string(68, ' '));  // not saved yet
  // The columns and the blanks between them take 69 characters. The seven left are one blank and
  // the six that "in use" fills on a claimed report.
  EXPECT_EQ(line(1), "JONES    Ann Jones       5 Elm St           Dover      " + saved_text("JONES") + "       ");
  EXPECT_EQ(line(2), "SMITH    John and Mary S 1234 Long Meadow R Springfiel " + saved_text("SMITH") + "       ");
  EXPECT_EQ(line(3), std::string(76, ' '));
  EXPECT_TRUE(highlighted(0));
  EXPECT_FALSE(highlighted(1));
  EXPECT_EQ(headless.attr_at(kTop + 1, 2), attr(console::colour::background));
}

TEST_F(FileSelectorTest, AReportThatCannotBeReadShowsWhyAndTheListGoesOn) {
  add_report("GOOD", {"Ann Good", "1 Main", "Troy"}, 3);
  add("JUNK.RPT");                                                                  // not a report of this form
  // The length is given because the text holds a zero byte, where a plain C string would end.
  std::ofstream(file("CUT.RPT"), std::ios::binary) << std::string("1025:\0\5", 7);  // header cut short
  add_report("LOCKED", {"Hidden", "", ""}, 4);
  const std::string locked = file("LOCKED.RPT").string();
  // Fails only the opening of this one file; returning 0 lets every other call through. The lambda
  // holds a reference to locked, which must therefore be declared before the fault and outlive it.
  platform::ScopedIoFault fault(
      [&](platform::IoOp op, const char* path) { return op == platform::IoOp::open && locked == path ? EACCES : 0; });
  // A damaged report can still be picked: the selector marks it but returns its name as usual.
  EXPECT_EQ(run({key::F4, key::Down, key::Enter}), "CUT");  // by name: DEFAULTS, CUT, GOOD, JUNK, LOCKED

  // The first 55 characters are the name, borrower, address and city columns with their blanks.
  // The reason starts in the borrower column and the rest stays empty.
  EXPECT_EQ(line(1).substr(0, 55), "CUT      (damaged)" + std::string(37, ' '));
  EXPECT_EQ(line(2).substr(0, 25), "GOOD     Ann Good        ");
  EXPECT_EQ(line(3).substr(0, 55), "JUNK     (damaged)" + std::string(37, ' '));
  EXPECT_EQ(line(4).substr(0, 55), "LOCKED   (unreadable)" + std::string(34, ' '));
  // The time belongs to the file and not to its contents, so it is shown even when the report
  // cannot be opened.
  EXPECT_EQ(line(4).substr(55, 14), saved_text("LOCKED"));
  EXPECT_EQ(headless.text_at(2, 3, 8), " 5 of 5 ");
}

// Names in any case, links, and two files whose names differ only in case:
// each listed once, with the fields of the file that opening it would read.
TEST_F(FileSelectorTest, LinksAndNamesInAnyCaseAreListedAsTheyWouldOpen) {
  add_report("DUP", {"Upper Case", "", ""}, 1);
  add_report("LOWER", {"Lower Case", "", ""}, 2);
  add_report("TARGET", {"Linked To", "", ""}, 3);
  std::filesystem::rename(file("LOWER.RPT"), file("lower.rpt"));
  std::ofstream(file("dup.rpt")) << "x";  // not the one that opens
  std::filesystem::create_symlink(file("TARGET.RPT"), file("ALIAS.RPT"));
  std::filesystem::create_symlink(file("NOWHERE.RPT"), file("GONE.RPT"));  // leads nowhere
  std::filesystem::create_directories(file("SUB"));
  std::filesystem::create_directory_symlink(file("SUB"), file("FOLDER.RPT"));
  EXPECT_EQ(run({key::F4, key::Enter}), "DEFAULTS");
  // DEFAULTS comes first in either order, even without a file. GONE and FOLDER are missing because
  // one link leads nowhere and the other to a folder.
  EXPECT_EQ(names_shown(), (std::vector<std::string>{"DEFAULTS", "ALIAS", "DUP", "LOWER", "TARGET"}));
  EXPECT_EQ(line(1).substr(0, 25), "ALIAS    Linked To       ");
  EXPECT_EQ(line(2).substr(0, 25), "DUP      Upper Case      ");
  EXPECT_EQ(line(3).substr(0, 25), "LOWER    Lower Case      ");
  EXPECT_EQ(line(3).substr(55, 14), saved_text("lower"));
  EXPECT_EQ(line(4).substr(0, 25), "TARGET   Linked To       ");
}

TEST_F(FileSelectorTest, NewestFirstWithAKeyForNameOrderAndTheBottomLineSaysWhich) {
  add_report("ADAMS", {"", "", ""}, 30);
  add_report("BAKER", {"", "", ""}, 1);
  add_report("CLARK", {"", "", ""}, 5);
  add_report("DAVIS", {"", "", ""}, 1);  // as new as BAKER: then by name

  EXPECT_EQ(run({key::End, key::Enter}), "ADAMS");
  EXPECT_EQ(names_shown(), (std::vector<std::string>{"DEFAULTS", "BAKER", "DAVIS", "CLARK", "ADAMS"}));
  EXPECT_EQ(headless.row_text(21), "  Newest first  F4 By name       Type to find  Enter Open  Ins New  Esc Leave   ");
  EXPECT_EQ(headless.row_text(22), std::string(80, ' '));

  EXPECT_EQ(run({key::Down, key::Down, key::F4, key::Enter}), "DAVIS");  // the pick stays on its report
  EXPECT_EQ(names_shown(), (std::vector<std::string>{"DEFAULTS", "ADAMS", "BAKER", "CLARK", "DAVIS"}));
  EXPECT_TRUE(highlighted(4));
  EXPECT_EQ(headless.text_at(21, 2, 29), "By name       F4 Newest first");

  // Each run starts with the newest first, whatever the last one ended with: two presses of F4
  // come back to that order, where BAKER follows DEFAULTS.
  EXPECT_EQ(run({key::F4, key::F4, key::Down, key::Enter}), "BAKER");
  EXPECT_EQ(headless.text_at(21, 2, 12), "Newest first");
}

TEST_F(FileSelectorTest, TypingNarrowsByNameBorrowerOrAddressAndBackspaceWidens) {
  add_report("SMITH", {"John Smith", "12 Oak Lane", "Dover"}, 1);
  add_report("OAKS", {"Peter Brown", "7 Main St", "Oakland"}, 2);
  add_report("WEST", {"Ann West", "44 Oakwood Dr", "Troy"}, 3);
  add_report("BROWN", {"Mary Brown-Smith", "1 Elm", "Smithville"}, 4);

  struct Case {
    const char* typed;
    std::vector<std::string> shown;
    const char* count;
  } cases[] = {
      {"smith", {"SMITH", "BROWN"}, " 2 of 5 "},       // name and borrower, any case
      {"OAK", {"SMITH", "OAKS", "WEST"}, " 3 of 5 "},  // address and name, not the city
      {"brown", {"OAKS", "BROWN"}, " 2 of 5 "},
      {"ann w", {"WEST"}, " 1 of 5 "},
      {"dover", {}, " 5 of 5 "},  // the city is not searched: "d" narrows, "o" is refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = headless.beeps();
    headless.push_text(c.typed);
    // No Enter is queued, so the selector asks for another key and throws, leaving the narrowed
    // list on the screen.
    EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
    if (c.shown.empty()) {
      // Later letters of the word may be refused or taken as well, so only the fact of a beep is
      // checked, not the number.
      EXPECT_GT(headless.beeps(), beeps);
      continue;
    }
    EXPECT_EQ(headless.beeps(), beeps);
    EXPECT_EQ(names_shown(), c.shown);
    EXPECT_EQ(headless.text_at(2, 3, 8), c.count);
    // Narrowing puts the highlight on the first match, so Enter straight after typing opens that
    // one.
    EXPECT_TRUE(highlighted(0));
  }

  // Backspace widens again letter by letter; Enter opens the one on show.
  EXPECT_EQ(run_typed("smith", {key::Backspace, key::Backspace, key::Backspace, key::Down, key::Enter}), "BROWN");
  EXPECT_EQ(headless.text_at(2, 3, 8), " 2 of 5 ");
  EXPECT_NE(headless.row_text(2).find(" Find: sm "), std::string::npos);

  // A letter that would leave nothing is refused; Esc drops the search.
  const int beeps = headless.beeps();
  EXPECT_EQ(run_typed("wz", {key::Enter}), "OAKS");  // "w": OAKS (Brown), WEST, BROWN
  EXPECT_EQ(headless.beeps() - beeps, 1);
  // With a search on, Esc only clears it. The question about leaving does not come up, so Enter
  // opens the first report of the full list.
  EXPECT_EQ(run_typed("west", {key::Esc, key::Enter}), "DEFAULTS");
  EXPECT_EQ(headless.text_at(2, 3, 8), " 5 of 5 ");
  EXPECT_EQ(headless.row_text(2).find("Find"), std::string::npos);
  EXPECT_EQ(run({key::Backspace, key::Enter}), "DEFAULTS");  // nothing to widen: a beep
  // Counted from before "wz": one beep for the refused z and one for this Backspace.
  EXPECT_EQ(headless.beeps() - beeps, 2);
}

TEST_F(FileSelectorTest, MovementKeysPickTheReport) {
  add_reports({"ADAMS.RPT", "BAKER.RPT", "JONES.RPT", "SMITH.RPT"});
  const std::string order[] = {"ADAMS", "BAKER", "JONES", "SMITH"};
  for (int i = 0; i < 4; ++i)
    std::filesystem::last_write_time(file(order[i] + ".RPT"), base_time - std::chrono::hours(i));
  // Newest first: DEFAULTS, ADAMS, BAKER, JONES, SMITH.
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
      {"typing narrows to a name", {'j'}, "JONES", 0},
      {"a capital the same", {'S', 'M'}, "SMITH", 0},
      {"a letter without a report beeps and stays", {key::Down, 'z'}, "ADAMS", 1},
      {"a key of no use beeps", {key::F5, key::Down}, "ADAMS", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int beeps = headless.beeps();
    for (uint16_t k : c.keys) headless.push_key(k);
    EXPECT_EQ(run({key::Enter}), c.chosen);
    // Moves past either end are silent; only a key without a use or a letter without a match
    // counts.
    EXPECT_EQ(headless.beeps() - beeps, c.beeps);
    EXPECT_EQ(headless.keys_left(), 0u);
  }
}

TEST_F(FileSelectorTest, PagesOfManyReports) {
  // Padded to three digits so that name order is number order. DEFAULTS takes index 0, which puts
  // report n at index n + 1.
  for (int i = 0; i < 40; ++i) add("R" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".RPT");
  // 41 names by name: 16 lines a page.
  EXPECT_EQ(run({key::F4, key::PgDn, key::Enter}), "R015");
  EXPECT_EQ(name_at(0), "R015");
  EXPECT_TRUE(highlighted(0));
  EXPECT_EQ(name_at(15), "R030");

  // The last pick is index 40. Pages start at multiples of 16, so this one starts at 32, which is
  // R031, and has nine lines.
  EXPECT_EQ(run({key::F4, key::End, key::Enter}), "R039");
  EXPECT_EQ(name_at(0), "R031");
  EXPECT_EQ(name_at(8), "R039");
  EXPECT_EQ(line(9), std::string(76, ' '));  // the rest of the page is cleared
  // 40 - 16 = 24, which is R023.
  EXPECT_EQ(run({key::F4, key::End, key::PgUp, key::Enter}), "R023");
  // Left pages up as well: three pages from index 40 would pass the start, and the pick stops at
  // 0.
  EXPECT_EQ(run({key::F4, key::End, key::Left, key::Left, key::Left, key::Enter}), "DEFAULTS");
}

TEST_F(FileSelectorTest, AClaimedReportIsMarkedAndOpensOnlyAfterTheQuestion) {
  add_report("SMITH", {"John Smith", "", ""});
  report::ReportClaim other;
  // Held by an object of its own until release(), so the selector meets it as someone else's
  // claim.
  ASSERT_EQ(other.take(fs, "C:\\DATA\\SMITH.RPT"), report::ClaimResult::held);

  headless.push_keys({key::Down, key::Enter});
  // The keys run out at the question, which keeps the question and its offered answer N on the
  // screen.
  EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
  EXPECT_EQ(line(1).substr(70), "in use");
  EXPECT_EQ(line(0).substr(70), "      ");
  EXPECT_EQ(headless.text_at(23, 1, 33), "SMITH is in use. Open it <Y/N>? N");

  // The second Enter takes the offered N and returns to the list, where Up and Enter still work.
  EXPECT_EQ(run({key::Down, key::Enter, key::Enter, key::Up, key::Enter}), "DEFAULTS");  // Enter is no
  EXPECT_EQ(headless.text_at(23, 0, 79), std::string(79, ' '));
  // Yes while the claim is still held: told so, and the selector stays.
  headless.push_keys({key::Down, key::Enter, 'y'});
  // Answering yes does not override the claim: no name is returned, and the selector waits for
  // another key.
  EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(23, 1, 22), "Report SMITH is in use");
  EXPECT_EQ(run({key::Down, key::Enter, 'y', key::Up, key::Enter}), "DEFAULTS");
  other.release();
  EXPECT_EQ(run({key::Down, key::Enter}), "SMITH");  // free again: no question
}

TEST_F(FileSelectorTest, InsOrCtrlNAsksForANewName) {
  add_reports({"SMITH.RPT"});
  headless.push_keys({key::Ins});
  headless.push_text("ab");
  EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
  // The prompt is 17 characters and the name field eight, padded with underscores. It starts at
  // column 18, where the colour changes.
  EXPECT_EQ(headless.text_at(23, 1, 25), "New report name: ab______");
  EXPECT_EQ(headless.attr_at(23, 1), attr(console::colour::message));
  EXPECT_EQ(headless.attr_at(23, 18), attr(console::colour::prompt));

  const int beeps = headless.beeps();
  headless.push_keys({kCtrlN, key::Enter});  // an empty name is refused
  headless.push_text("new.1");               // the dot is not a name character
  headless.push_keys({key::Backspace});
  headless.push_text("-x_9toolong");  // eight characters at most: "oolong" is refused
  // After the dot is refused, "new1" loses its 1 to Backspace, and "-x_9t" fills the name to eight
  // characters. The letters are turned to capitals in the result.
  EXPECT_EQ(run({key::Enter}), "NEW-X_9T");
  // One for the empty name, one for the dot and six for "oolong".
  EXPECT_EQ(headless.beeps() - beeps, 1 + 1 + 6);
  EXPECT_EQ(headless.row_text(23), std::string(80, ' '));
}

TEST_F(FileSelectorTest, ACharacterNotAllowedInANameBeepsAndIsNotTaken) {
  struct Case {
    const char* what;
    uint16_t key;
  } cases[] = {
      {"space", ' '},          {"dot", '.'},          {"star", '*'},
      {"question mark", '?'},  {"backslash", '\\'},   {"slash", '/'},
      {"colon", ':'},          {"tab", key::Tab},     {"delete", 127},
      {"CP437 e acute", 0x82}, {"CP437 block", 0xDB}, {"a function key", key::F5},
      {"an arrow", key::Left}, {"Del", key::Del},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless.push_keys({key::Ins});
    headless.push_text("ab");
    const int beeps = headless.beeps();
    headless.push_keys({c.key});
    // A further letter after the refused key shows that the prompt is still open and that "ab" was
    // kept.
    headless.push_text("c");
    EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
    EXPECT_EQ(headless.beeps() - beeps, 1);
    EXPECT_EQ(headless.text_at(23, 1, 25), "New report name: abc_____");
  }
}

TEST_F(FileSelectorTest, ANoticeIsShownOverTheListReadAfresh) {
  add_reports({"SMITH.RPT", "JONES.RPT"});  // JONES made by the program that then ended
  const std::string notice = "VELDA.EXE ended unexpectedly (signal 11).";
  // The notice waits for a key before the list takes any, so the empty queue stops the selector
  // while both are on show.
  EXPECT_THROW(launcher::run_file_selector(con, fs, notice), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(24, 0, 57), notice + "  Press any key.");
  EXPECT_EQ(headless.attr_at(24, 0), attr(console::colour::message));
  std::vector<std::string> names = names_shown();
  // Sorted because the files are made moments apart, so their order by time is not something to
  // rely on.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DEFAULTS", "JONES", "SMITH"}));

  // The key that takes the notice away does nothing else ('x' would beep in the
  // list), and the notice is shown once: Enter then opens the first report.
  const int beeps = headless.beeps();
  headless.push_keys({'x', key::Enter});
  EXPECT_EQ(launcher::run_file_selector(con, fs, notice), "DEFAULTS");
  EXPECT_EQ(headless.beeps(), beeps);
  EXPECT_EQ(headless.row_text(24).find("unexpectedly"), std::string::npos);
}

TEST_F(FileSelectorTest, EscInTheNamePromptGoesBackToTheList) {
  add_reports({"SMITH.RPT"});
  headless.push_keys({key::Ins});
  headless.push_text("abc");
  // Esc throws away "abc" and closes only the prompt; the next keys act on the list again.
  EXPECT_EQ(run({key::Esc, key::Down, key::Enter}), "SMITH");
  EXPECT_EQ(headless.text_at(23, 0, 79), std::string(79, ' '));
}

TEST_F(FileSelectorTest, LeavingAsksFirst) {
  headless.push_keys({key::Esc});
  EXPECT_THROW(launcher::run_file_selector(con, fs), platform::OutOfKeys);
  // Leaving offers Y, where opening a claimed report offers N, so a bare Enter leaves here but
  // declines there.
  EXPECT_EQ(headless.text_at(23, 1, 20), "Leave KEDGE <Y/N>? Y");

  EXPECT_EQ(run({'n', key::Down, key::Enter}), "DEFAULTS");  // only DEFAULTS: Down stays
  EXPECT_EQ(headless.text_at(23, 0, 79), std::string(79, ' '));
  EXPECT_EQ(run({key::F3, 'y'}), std::nullopt);
  EXPECT_EQ(run({key::Esc, key::Enter}), std::nullopt);          // yes is the answer given
  EXPECT_EQ(run({key::Esc, key::Esc, key::Enter}), "DEFAULTS");  // Esc at the question is no
}

}  // namespace

// A folder of 10,000 reports, made here, each with the lock file of a past
// claim: the lines, their order, a claim among them, and a report saved
// again between two draws.
class ManyReportsTest : public FileSelectorTest {
 protected:
  static constexpr int kReports = 10000;
  // The base fixture is built first, so the folder and base_time are ready when the reports are
  // written. This runs anew for each test of the class.
  ManyReportsTest() : values(form) {
    values.allocate_values();
    for (int i = 0; i < kReports; ++i) save(i, "Borrower " + std::to_string(i));
  }
  // Five digits keep name order equal to number order, and with the R the name has six characters.
  static std::string name_of(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "R%05d", i);
    return buf;
  }
  // Report i is i minutes older than report 0, so newest first is name order.
  void save(int i, const std::string& borrower) {
    values.set_by_id("A-1-2", borrower);
    values.set_by_id("A-1-5", std::to_string(i) + " Oak Lane");
    values.set_by_id("A-1-6", "Troy");
    report::Report r(values, position);
    std::ofstream(file(name_of(i) + ".RPT"), std::ios::binary) << report::encode_report(r);
    // Each was open once: its lock file stays, free, beside it.
    std::ofstream(file("." + name_of(i) + ".RPT.lock"));
    std::filesystem::last_write_time(file(name_of(i) + ".RPT"), base_time - std::chrono::minutes(i));
  }
  // Pads each field to its column plus the blank after it: 15 + 1 for the borrower, 18 + 1 for the
  // address. The borrower is cut first; the address has at most 13 characters, so the padding
  // cannot go below zero.
  std::string expected_line(int i, const std::string& borrower, const char* mark = "      ") const {
    std::string b = borrower.substr(0, 15), a = std::to_string(i) + " Oak Lane";
    return name_of(i) + "   " + b + std::string(16 - b.size(), ' ') + a + std::string(19 - a.size(), ' ') +
           "Troy       " + saved_text(name_of(i)) + " " + mark;
  }

  // Must stay above values, which is built from it: members are initialised in the order they are
  // declared.
  form::Form form;
  form::FieldValues values;
  form::EditorPosition position;
};

TEST_F(ManyReportsTest, EveryReportIsListedInOrderWithItsOwnFieldsAndClaim) {
  report::ReportClaim other;
  ASSERT_EQ(other.take(fs, "C:\\DATA\\" + name_of(9990) + ".RPT"), report::ClaimResult::held);
  EXPECT_EQ(run({key::Down, key::Enter}), name_of(0));
  // One more than the reports made, because DEFAULTS is counted.
  EXPECT_EQ(headless.text_at(2, 3, 16), " 10001 of 10001 ");
  EXPECT_EQ(name_at(0), "DEFAULTS");
  for (int i = 0; i < 15; ++i) EXPECT_EQ(line(i + 1), expected_line(i, "Borrower " + std::to_string(i))) << i;

  // The last page: 10,001 lines, 16 a page, so 1 line on it after 625 full ones.
  EXPECT_EQ(run({key::End, key::Enter}), name_of(kReports - 1));
  EXPECT_EQ(name_at(0), name_of(kReports - 1));
  EXPECT_EQ(line(1), std::string(76, ' '));
  EXPECT_EQ(run({key::End, key::PgUp, key::Enter}), name_of(9983));
  EXPECT_EQ(line(7), expected_line(9990, "Borrower 9990", "in use"));
  EXPECT_EQ(line(8), expected_line(9991, "Borrower 9991"));

  // Typing finds one report among all of them.
  EXPECT_EQ(run_typed("borrower 4321", {key::Enter}), name_of(4321));
  EXPECT_EQ(headless.text_at(2, 3, 12), " 1 of 10001 ");
  EXPECT_EQ(line(0), expected_line(4321, "Borrower 4321"));
}

TEST_F(ManyReportsTest, AReportSavedBetweenTwoDrawsShowsItsNewBorrower) {
  EXPECT_EQ(run({key::PgDn, key::Enter}), name_of(15));
  EXPECT_EQ(line(1), expected_line(16, "Borrower 16"));
  const auto path = file(name_of(16) + ".RPT");
  const auto size = std::filesystem::file_size(path);
  // The same length and the same time: only the bytes say it changed.
  save(16, "Changed: 16");
  // Makes sure that the length really is no clue; otherwise the test would pass without the bytes
  // being compared.
  ASSERT_EQ(std::filesystem::file_size(path), size);
  // The other case, a borrower of another length, of which expected_line keeps the first 15
  // characters.
  save(17, "A much longer borrower name");
  EXPECT_EQ(run({key::PgDn, key::Enter}), name_of(15));
  EXPECT_EQ(line(1), expected_line(16, "Changed: 16"));
  EXPECT_EQ(line(2), expected_line(17, "A much longer borrower name"));
  EXPECT_EQ(line(3), expected_line(18, "Borrower 18"));
}
