/*
 * Drives the window that lists stored documents or scraps with queued keys on a headless screen. A
 * typical test writes a store file, runs the window to its end, then checks the screens, the file,
 * the beeps or the number entry. In the seen queries, index k is the screen after k keys, and
 * negative indexes count back from the last. Changing a store needs a claim, which asking for the
 * store status takes, so tests that rewrite a store call it first. Later tests reach the stores
 * through the editor's hooks and the printing program.
 */
#include "text/doc_browse.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "console/keyboard.h"
#include "console/status_rows.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "platform/safe_writer.h"
#include "store_fixture.h"
#include "text/doc_print.h"
#include "text/store_hooks.h"
#include "text/store_session.h"
#include "text/text_editor.h"

namespace {

using text::BrowseView;
using text::Doc;
using text::StoreKind;

// The session and the number entry live for the whole test, so a claim made before one browse call
// still holds in the next. The services map bare file names to C:\DOCS and C:\BIN on the temporary
// drive.
class BrowseTest : public StoreTest {
 protected:
  BrowseTest() {
    s.services.doc_file = [](std::string_view name) {
      return std::optional<std::string>("C:\\DOCS\\" + std::string(name));
    };
    s.services.print_program_file = [](std::string_view name) {
      return std::optional<std::string>("C:\\BIN\\" + std::string(name));
    };
  }

  int browse(const BrowseView& view, std::initializer_list<uint16_t> keys, const std::string& store = {}) {
    headless.push_keys(keys);
    return text::browse_docs(s, entry, view, store.empty() ? file : store);
  }
  void claim() { text::store_status(s, StoreKind::documents, file); }

  // The number and text columns of a window of this width.
  static int left(int width) { return (80 - width) / 2; }

  form::Form form;
  text::StoreSession s{con, fs};
  text::NumberEntry entry;
};

TEST_F(BrowseTest, AnEmptyStoreSaysSoAndReturnsAfterAKey) {
  const std::string before = headless.dump();
  EXPECT_EQ(browse(text::field_view(form, "A-1-21"), {'x'}), 0);
  EXPECT_EQ(headless.seen_text(0, 10, 15, 50).find("No documents available."), 13u);
  EXPECT_NE(headless.seen_text(0, 12, 15, 50).find("Press any key to exit"), std::string::npos);
  EXPECT_EQ(headless.keys_left(), 0u);
  EXPECT_EQ(headless.dump(), before);  // the window is gone
}

TEST_F(BrowseTest, AGroupShowsItsStringsUnderItsNumber) {
  put(image({{"FIRST BANK", "1 MAIN ST"}, {"SECOND BANK", "2 OAK AVE"}, {"", ""}}));
  EXPECT_EQ(browse(text::field_view(form, "A-1-21"), {'2', key::Enter}), 2);
  EXPECT_EQ(entry.selected, 2);
  const int l = left(50);  // Address is 43 wide
  // The title has 36 characters, so centred in 50 columns it starts at 7. Two strings to a group
  // put the numbers on rows 4, 6 and 8.
  EXPECT_EQ(headless.seen_text(0, 2, l, 50).find("VIEW DOCUMENTS (A-1-21), 3 Available"), 7u);
  EXPECT_EQ(headless.seen_text(0, 4, l + 1, 4), "  1:");
  EXPECT_EQ(headless.seen_attr(0, 4, l + 1), attr(1));
  EXPECT_EQ(headless.seen_text(0, 4, l + 6, 10), "FIRST BANK");
  EXPECT_EQ(headless.seen_text(0, 5, l + 6, 9), "1 MAIN ST");
  EXPECT_EQ(headless.seen_text(0, 6, l + 1, 16), "  2: SECOND BANK");
  EXPECT_EQ(headless.seen_text(0, 8, l + 1, 5), "  3: ");  // a deleted document keeps its place
  EXPECT_EQ(headless.seen_text(0, 21, l + 2, 22), "Enter Document Number:");
  EXPECT_EQ(headless.seen_attr(0, 21, l + 2), attr(5));
  EXPECT_EQ(headless.seen_text(1, 21, l + 25, 2), "2 ");
}

TEST_F(BrowseTest, ADamagedStoreIsListedWithTheDamageMessageAsRecallShowsIt) {
  // The image counts two documents and a third follows them, which is the damage. The message
  // waits for a key of its own, so the list is checked at index 1.
  put(image({{"ONE", ""}, {"TWO", ""}}) + text::encode_doc({"stray"}));
  browse(text::field_view(form, "A-1-21"), {' ', key::Esc});  // a key for the message
  EXPECT_EQ(headless.seen_text(0, 24, 0, 74),
            "A-1-21.RPD is damaged after its documents; kept as A-1-21.BAD at next save");
  EXPECT_NE(headless.seen_text(1, 2, 0, 80).find("2 Available"), std::string::npos);
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(BrowseTest, TheCityStoreIsShownInColumns) {
  put(image({{"SPRINGFIELD OF THE OZARKS", "GREENE", "MO", "65801"}}));
  browse(text::field_view(form, "A-1-6"), {key::Esc});
  const int l = left(68);
  EXPECT_EQ(headless.seen_text(0, 4, l + 6, 57), "City                 County            State   Zip       ");
  EXPECT_EQ(headless.seen_text(0, 5, l + 6, 57), "----                 ------            -----   ---       ");
  // City starts at 0 and County at 21, so the name is cut to 20 characters and a blank still parts
  // the columns.
  EXPECT_EQ(headless.seen_text(0, 6, l + 1, 66), "  1: SPRINGFIELD OF THE O GREENE            MO      65801         ");
}

TEST_F(BrowseTest, PagesStopAtTheEnds) {
  std::string raw = image(12, {});
  for (int i = 1; i <= 12; ++i) raw += text::encode_doc({"scrap " + std::to_string(i)});
  put(raw, "SCRAP.RPD");
  // Three lines a scrap: five to a page.
  browse(text::scrap_view(), {key::PgDn, key::Down, key::F9, key::Up, key::Home, key::End, key::CtrlE, key::Esc},
         "C:\\DOCS\\SCRAP.RPD");
  const int l = left(62);
  // Entry k is the top number after k keys. Pages start at 1, 6 and 11. Down and Up move a whole
  // page here, as PgDn and Ctrl-E do, F9 on the last page changes nothing, and Home and End go to
  // the first and last page.
  const char* first[] = {"  1:", "  6:", " 11:", " 11:", "  6:", "  1:", " 11:", "  6:"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(headless.seen_text(k, 4, l + 1, 4), first[k]) << "key " << k;
  EXPECT_EQ(headless.seen_text(0, 2, l, 62).find("VIEW SCRAPS, 12 Available"), 18u);
  // The last page holds 11 on row 4 and 12 on row 7; row 10 would be scrap 13.
  EXPECT_EQ(headless.seen_text(2, 10, l + 1, 4), "    ");  // nothing past the last scrap
}

TEST_F(BrowseTest, TheNumberEntryRefusesNumbersPast512) {
  put(image({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}}));
  // A digit is refused at once when the number would pass 512: 60 stands, 600 beeps. Backspace
  // then leaves "5,6", and Enter returns the first number of the list, although there is no
  // document 6.
  EXPECT_EQ(browse(text::field_view(form, "A-1-7"), {'5', ',', '6', '0', '0', key::Backspace, 'x', key::Enter}), 5);
  const int l = left(40);
  EXPECT_EQ(headless.seen_text(5, 21, l + 25, 5), "5,60 ");
  EXPECT_EQ(headless.seen_text(7, 21, l + 25, 5), "5,6  ");
  EXPECT_EQ(headless.beeps(), 2);  // the third digit of 600, and "x"
}

TEST_F(BrowseTest, DeletingEmptiesTheNamedDocumentsOfAHeldStore) {
  const std::string before = image({{"one"}, {"two"}, {"three"}, {"four"}, {"five"}});
  put(before);
  browse(text::field_view(form, "A-1-7"), {'2', key::Del, key::Esc});
  EXPECT_EQ(contents(), before);  // not held: refused
  EXPECT_EQ(headless.beeps(), 1);
  claim();
  // The empty places between commas and the 9, which is past the five documents, are skipped, so 2
  // and 4 go. A deleted document becomes four empty strings, and the others keep their numbers.
  browse(text::field_view(form, "A-1-7"), {'2', ',', ',', '4', ',', '9', key::Del, key::Esc});
  EXPECT_EQ(contents(), image({{"one"}, {"", "", "", ""}, {"three"}, {"", "", "", ""}, {"five"}}));
  EXPECT_EQ(headless.seen_text(-1, 21, left(40) + 25, 3), "   ");  // the entry is cleared
}

TEST_F(BrowseTest, RenumberingAfterYesDropsDeletedDocuments) {
  put(image({{"one"}, {""}, {"three"}, {"", ""}, {"five"}}));
  claim();
  // The question starts at N, so Enter alone declines, as "n" does; only the third try, with "y",
  // rewrites the store. Documents whose strings are all empty are dropped, which moves "three"
  // from 3 to 2.
  browse(text::field_view(form, "A-1-7"), {'R', key::Enter, 'r', 'n', 'R', 'y', key::Esc});
  const int l = left(40);
  EXPECT_EQ(headless.seen_text(1, 21, l + 2, 27), "Renumber Documents <Y/N>? N");
  EXPECT_EQ(contents(), image({{"one"}, {"three"}, {"five"}}));
  EXPECT_EQ(headless.seen_text(-1, 2, l, 40).find("VIEW DOCUMENTS (A-1-7), 3 Available"), 2u);
  EXPECT_EQ(headless.seen_text(-1, 5, l + 1, 10), "  2: three");
}

TEST_F(BrowseTest, AFailedRenumberShowsItsErrorAndKeepsTheStore) {
  const std::string before = image({{"b"}, {""}, {"a"}});
  put(before);
  claim();
  fs.fail_write_after = 6;
  // Each failure shows its message until a key is pressed, hence the blanks. The screens after 2
  // and 5 keys hold the two messages.
  browse(text::field_view(form, "A-1-7"), {'R', 'Y', ' ', 'A', 'Y', ' ', key::Esc});
  EXPECT_EQ(headless.seen_text(2, 11, 20, 33), "Renumbering, Error.........(   5)");
  EXPECT_EQ(headless.seen_text(5, 11, 20, 35), "Alphabetizing, Error.........(   5)");
  EXPECT_EQ(headless.beeps(), 2);
  EXPECT_EQ(contents(), before);
  // No partly written file may be left beside the store.
  EXPECT_EQ(files(), std::vector<std::string>{"A-1-21.RPD"});
}

TEST_F(BrowseTest, ARenumberTheDiskDidNotConfirmIsDoneAndTold) {
  put(image({{"one"}, {""}, {"three"}}));
  claim();
  platform::ScopedIoFault fault(
      [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
  // The new contents are in place although the directory sync fails, so the rewrite counts as
  // done. The blank answers the message before the list goes on.
  browse(text::field_view(form, "A-1-7"), {'R', 'Y', ' ', key::Esc});
  EXPECT_EQ(headless.seen_text(2, console::kStatusRow, 0, 51), platform::kUnconfirmedSaveText);
  EXPECT_EQ(contents(), image({{"one"}, {"three"}}));
}

TEST_F(BrowseTest, AlphabetizingSortsTheStoreInView) {
  put(image({{"pear"}, {"Apple"}, {""}, {"apricot"}}));
  claim();
  browse(text::field_view(form, "A-1-7"), {'a', 'Y', key::Esc});
  EXPECT_EQ(contents(), image({{"Apple"}, {"apricot"}, {"pear"}}));
}

// Another program holds the store: the status says so, and nothing is rewritten.
TEST_F(BrowseTest, AStoreHeldElsewhereIsInUse) {
  const std::string before = image({{"b"}, {"a"}});
  put(before);
  // One pipe tells the test that the child has tried its claim, the other tells the child to end.
  // Without the first, the status below could be asked for before the store is taken.
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    platform::FileClaim theirs;
    char c = theirs.claim(fs, file) == platform::FileClaim::Result::held ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    // _exit leaves without running the exit handlers copied from the parent, so the child does not
    // finish the test program a second time.
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  claim();
  EXPECT_EQ(headless.text_at(24, 50, 22), "Documents in use      ");
  EXPECT_EQ(headless.attr_at(24, 50), attr(6));
  EXPECT_FALSE(text::store_usable(s, StoreKind::documents));
  browse(text::field_view(form, "A-1-7"), {'R', 'A', '1', key::Del, key::Esc});
  // "R", "A" and Del are each refused with a beep, while typing 1 is allowed: three in all.
  EXPECT_EQ(headless.beeps(), 3);
  EXPECT_EQ(contents(), before);
  (void)!write(done[1], &c, 1);
  // The child must be gone before the second claim, or the store could still be held.
  waitpid(pid, nullptr, 0);
  claim();
  EXPECT_EQ(headless.text_at(24, 50, 22), "Documents available   ");
}

TEST_F(BrowseTest, FindHighlightsTheNextMatchWithoutRegardToCase) {
  std::string raw = image(14, {});
  for (int i = 1; i <= 14; ++i)
    raw += text::encode_doc({"BANK " + std::to_string(i), i == 3 || i == 12 ? "10 Main St" : "Oak Ave"});
  put(raw);
  int asked = 0;
  // Takes the place of typing the find string, so the test can count how often it is asked for. N
  // searches again with the same string, which is why one call serves three searches.
  s.services.edit_line = [&](console::Console&, int, int, int width) {
    ++asked;
    EXPECT_EQ(width, 40);
    return std::optional<std::string>("MAIN");
  };
  browse(text::field_view(form, "A-1-21"), {'F', 'N', 'N', key::Esc});
  const int l = left(50);
  // Eight groups of two lines to a page.
  EXPECT_EQ(headless.seen_text(1, 8, l + 1, 4), "  3:");
  // Document 3 is on row 4 + 2 * 2 = 8. The next match, 12, is on the page that starts at 9, on
  // row 4 + 3 * 2 = 10. The third search finds none and beeps.
  EXPECT_EQ(headless.seen_attr(1, 8, l + 1), attr(2));
  EXPECT_EQ(headless.seen_attr(1, 4, l + 1), attr(1));
  EXPECT_EQ(headless.seen_text(2, 10, l + 1, 4), " 12:");
  EXPECT_EQ(headless.seen_attr(2, 10, l + 1), attr(2));
  EXPECT_EQ(headless.seen_text(3, 4, l + 1, 4), "  9:");  // no further match: the page stays
  EXPECT_EQ(headless.beeps(), 1);
  EXPECT_EQ(asked, 1);
}

TEST_F(BrowseTest, TheFindStringIsTypedInAOneLineField) {
  put(image({{"Oak"}, {"Elm"}, {"10 Main St"}}));
  // No edit_line service is set, so the window's own field takes the keys. Esc drops the "x"
  // without a search, and Tab is refused while the typed text stays. Index 9 is the screen just
  // before Enter.
  browse(text::field_view(form, "A-1-7"),
         {'F', 'x', key::Esc, 'F', 'm', 'A', 'i', 'N', key::Tab, key::Enter, key::Esc});
  EXPECT_EQ(headless.seen_text(1, 11, 12, 17), "Doc Find String: ");
  EXPECT_EQ(headless.seen_text(9, 11, 29, 5), "mAiN_");  // the typed text, the field's room after it
  const int l = left(40);
  EXPECT_EQ(headless.seen_attr(-1, 6, l + 1), attr(2));  // the third document was found
  EXPECT_EQ(headless.seen_attr(3, 6, l + 1), attr(1));   // Esc searched for nothing
  EXPECT_EQ(headless.beeps(), 1);                        // Tab in the field
}

TEST_F(BrowseTest, PrintStartsTheDocumentPrintingProgramWithTheStore) {
  put(image({{"A"}}));
  std::filesystem::create_directories(root + "/BIN");
  const std::string program = root + "/BIN/PRTDX.COM";
  std::ofstream(program) << "#!/bin/sh\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  std::vector<std::string> ran;
  // This service reports success whenever it is called, so the error after the file is removed
  // comes from a check made before starting the program. That is why a real, executable file is
  // put in place first.
  s.services.run = [&](const std::vector<std::string>& argv) {
    ran = argv;
    return platform::ChildResult{true, 0};
  };
  browse(text::field_view(form, "A-1-7"), {key::AltP, key::Esc});
  EXPECT_EQ(ran, (std::vector<std::string>{program, "C:\\DOCS\\A-1-21.RPD"}));
  std::filesystem::remove(program);
  browse(text::field_view(form, "A-1-7"), {key::AltP, ' ', key::Esc});
  EXPECT_EQ(headless.seen_text(-2, 11, 20, 30), "Error...Cannot Spawn PRTDX.COM");
  EXPECT_EQ(headless.seen_text(-2, 12, 20, 25), "Press any key to continue");
}

TEST_F(BrowseTest, ViewsFollowTheField) {
  // rows holds the widths of the text rows a document is wrapped into. It is empty for groups and
  // columns, which show a fixed number of strings instead.
  struct Case {
    const char* id;
    BrowseView::Layout layout;
    std::vector<int> rows;
    int strings, width;
  } cases[] = {
      {"A-1-7", BrowseView::Layout::lines, {19}, 1, 40},           // County: one line
      {"A-1-5", BrowseView::Layout::lines, {35, 48}, 1, 55},       // Property Address: two rows
      {"A-1-25", BrowseView::Layout::lines, {31, 48, 48}, 1, 55},  // Instructions: three rows
      {"A-1-21", BrowseView::Layout::group, {}, 2, 50},           {"Q-1-2", BrowseView::Layout::group, {}, 6, 69},
      {"A-1-6", BrowseView::Layout::columns, {}, 4, 68},
  };
  for (const auto& c : cases) {
    const BrowseView v = text::field_view(form, c.id);
    EXPECT_EQ(v.layout, c.layout) << c.id;
    EXPECT_EQ(v.rows, c.rows) << c.id;
    EXPECT_EQ(v.strings, c.strings) << c.id;
    if (c.width) {
      EXPECT_EQ(v.width, c.width) << c.id;
    }
  }
  const BrowseView scraps = text::scrap_view();
  EXPECT_EQ(scraps.rows, (std::vector<int>{48, 48, 48}));
  EXPECT_EQ(scraps.width, 62);
  // The first row is 35 wide: the text up to the blank after "APARTMENT" takes 32, and "FOUR,"
  // would reach 37. The blank stays at the end of its row.
  EXPECT_EQ(text::doc_lines(text::field_view(form, "A-1-5"), {"123 NORTH MAIN STREET APARTMENT FOUR, SPRINGFIELD"}),
            (std::vector<std::string>{"123 NORTH MAIN STREET APARTMENT ", "FOUR, SPRINGFIELD"}));
}

TEST_F(BrowseTest, StatusShowsTheStateOfEachKind) {
  claim();
  // Each status text is padded to 22 columns, so a shorter one wipes out a longer one before it.
  EXPECT_EQ(headless.text_at(24, 50, 22), "No documents available");
  EXPECT_TRUE(text::store_usable(s, StoreKind::documents));  // the first save may create it
  text::store_status(s, StoreKind::scraps, "C:\\DOCS\\SCRAP.RPD");
  EXPECT_EQ(headless.text_at(24, 50, 22), "No scraps available   ");
  put(image({{"x"}}), "SCRAP.RPD");
  text::store_status(s, StoreKind::scraps, "C:\\DOCS\\SCRAP.RPD");
  EXPECT_EQ(headless.text_at(24, 50, 22), "Scraps available      ");
  text::clear_status(con);
  EXPECT_EQ(headless.text_at(24, 50, 22), std::string(22, ' '));
  text::release_store(s, StoreKind::scraps);
  EXPECT_FALSE(text::store_usable(s, StoreKind::scraps));
}

TEST_F(BrowseTest, TheFieldEditorRecallsAndSavesThroughTheEntry) {
  put(image({{"one", "1"}, {"two", "2"}, {"three", "3"}}));
  // Numbers are taken in typed order; the empty one, the 0 and the 9, which is past the end, are
  // skipped.
  entry.text = "2,,9,0,1";
  EXPECT_EQ(text::recall_docs(s, entry, file), (std::vector<Doc>{{"two", "2"}, {"one", "1"}}));
  entry.clear();
  entry.selected = text::kSelectedNew;
  EXPECT_EQ(text::save_doc(s, entry, {"four", "4"}), 0);  // not held yet
  EXPECT_EQ(headless.beeps(), 1);
  claim();
  EXPECT_EQ(text::save_doc(s, entry, {"four", "4"}), 4);
  EXPECT_EQ(headless.text_at(24, 50, 22), "<Doc saved as 4>      ");
  entry.selected = 2;
  // A chosen number replaces that document in place, while kSelectedNew added one at the end as 4.
  EXPECT_EQ(text::save_doc(s, entry, {"TWO"}), 2);
  EXPECT_EQ(contents(), image({{"one", "1"}, {"TWO"}, {"three", "3"}, {"four", "4"}}));
}

TEST_F(BrowseTest, TheEditorReachesTheScrapStoreThroughItsHooks) {
  text::Editor ed;
  text::connect_store_hooks(s, ed, form, [] { return std::string("A-1-21"); });
  EXPECT_LT(ed.hooks.store.save_scrap("block", 0), 0);  // not claimed
  ed.hooks.store.store_status(StoreKind::scraps);
  EXPECT_EQ(ed.hooks.store.save_scrap("block", 0), 0);
  EXPECT_EQ(ed.hooks.store.read_scrap(1), std::optional<std::string>("block"));
  EXPECT_EQ(ed.hooks.store.read_scrap(2), std::nullopt);
  // The hook gets the store's name from the callback, so "A-1-21" leads to the file in C:\DOCS.
  ed.hooks.store.store_status(StoreKind::documents);
  EXPECT_EQ(s.documents.file, file);
}

// F6 Enter opens the window; the numbers typed there are the ones recalled.
TEST_F(BrowseTest, EveryNumberTypedInTheWindowIsRecalled) {
  put(image({{"one", "1"}, {"two", "2"}, {"three", "3"}}));
  text::Editor ed;
  text::connect_store_hooks(s, ed, form, [] { return std::string("A-1-21"); });
  text::SCREEN_CONVERT(con, ed.area, {40, 3, 10, 40, 40, 0, 0, 0, 0});
  text::INIT_TEXT(con, ed.area, "abc");
  // The first Enter opens the window and the last one closes it. The editor then ends without a
  // further key, sets its exchange to recall and leaves F6 to be read, so a caller has to take
  // that key first.
  headless.push_keys({key::F6, key::Enter, '3', ',', '1', key::Enter});
  EXPECT_EQ(text::edit_text(con, ed, 0, false), "abc");
  EXPECT_EQ(console::get_key(con), key::F6);
  EXPECT_EQ(ed.exchange, text::Exchange::recall);
  EXPECT_EQ(ed.protocol.entry.text, "3,1");
  // selected holds just the first number; recall goes by the text and so returns both, in typed
  // order.
  EXPECT_EQ(ed.protocol.entry.selected, 3);
  EXPECT_EQ(text::recall_docs(s, ed.protocol.entry, file), (std::vector<Doc>{{"three", "3"}, {"one", "1"}}));
}

// The saved message takes the whole status place, whatever stood there.
TEST_F(BrowseTest, TheScrapSavedMessageReplacesTheStatus) {
  text::Editor ed;
  text::connect_store_hooks(s, ed, form, [] { return std::string("A-1-21"); });
  text::SCREEN_CONVERT(con, ed.area, {40, 3, 10, 40, 40, 0, 0, 0, 0});
  text::INIT_TEXT(con, ed.area, "abcdef");
  // The first Alt-F6 starts the block at "a", Right extends it to "b", the second ends it there,
  // Enter saves it and the last Enter leaves the editor.
  headless.push_keys({key::AltF6, key::Right, key::AltF6, key::Enter, key::Enter});
  text::edit_text(con, ed, 0, false);
  EXPECT_EQ(headless.seen_text(1, 24, 50, 22), "No scraps available   ");
  // The message has 18 characters and the old one 19, so without the padding the last "e" would
  // remain.
  EXPECT_EQ(headless.text_at(24, 50, 22), "<Scrap saved as 1>    ");
  EXPECT_EQ(contents("SCRAP.RPD"), image({{"ab"}}));
}

TEST(DocPrint, DocumentsArePrintedUnderTheirNumbers) {
  const std::string long_text = "This certification covers every unit of the property and every one of the rooms.";
  // Document 2 is empty and left out, but 3 keeps its number. Further lines are indented by 5, the
  // width of the number column, and a form feed ends the print.
  EXPECT_EQ(text::store_print_text("A-1-21.RPD", {{"FIRST BANK", "1 MAIN ST"}, {"", ""}, {long_text}}),
            "Documents of A-1-21.RPD\r\n\r\n"
            "  1: FIRST BANK\r\n"
            "     1 MAIN ST\r\n\r\n"
            "  3: This certification covers every unit of the property and every one of\r\n"
            "     the rooms.\r\n\r\n\f");
}

// The real program: the store goes to PRINTER.TXT.
TEST_F(BrowseTest, DocprintAppendsTheStoreToThePrintOutput) {
  const std::string program = std::string(VELDA_BINARY_DIR) + "/docprint";
  ASSERT_TRUE(std::filesystem::exists(program)) << program << " is not built";
  put(image({{"FIRST BANK", "1 MAIN ST"}}));
  // The child is a separate process and cannot see the drive map in the test's fs, so it gets one
  // through its environment.
  const auto r = platform::run_child({program, file},
                                     {{"KEDGE_DRIVES", "C=" + root}, {"KEDGE_CWD", "C:\\"}, {"KEDGE_PRINTER", ""}});
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exit_code, 0);
  std::ifstream in(root + "/PRINTER.TXT", std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(in)), {});
  // Comparing with store_print_text ties the program's output to the layout checked in the test
  // above.
  EXPECT_EQ(printed, text::store_print_text("A-1-21.RPD", {{"FIRST BANK", "1 MAIN ST"}}));
  const auto bad =
      platform::run_child({program, "C:\\DOCS\\NONE.RPD"}, {{"KEDGE_DRIVES", "C=" + root}, {"KEDGE_CWD", "C:\\"}});
  EXPECT_EQ(bad.exit_code, 1);
}

}  // namespace
