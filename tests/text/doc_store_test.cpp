#include "text/doc_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "platform/io_faults.h"
#include "store_fixture.h"
#include "text/doc_groups.h"
#include "text/number_entry.h"
#include "text/store_rewrite.h"

namespace {

using text::Doc;
using text::StoreStatus;

using DocStoreTest = StoreTest;

TEST_F(DocStoreTest, SavingIntoAMissingStoreCreatesItWithCountOne) {
  EXPECT_EQ(text::write_doc(con, fs, file, {"FIRST BANK", "1 MAIN ST"}, 0), 0);
  EXPECT_EQ(contents(), std::string("\xFF\x01\x01\x00"
                                    "FIRST BANK\0"
                                    "1 MAIN ST\0"
                                    "\x1A",
                                    26));
  EXPECT_EQ(text::count_docs(fs, file), 1);
  auto doc = text::read_doc(con, fs, file, 1);
  ASSERT_TRUE(doc);
  EXPECT_EQ(*doc, (Doc{"FIRST BANK", "1 MAIN ST"}));
}

TEST_F(DocStoreTest, AppendingNumbersFromTheCountAndRewritesTheHeader) {
  put(image({{"A"}, {"B"}}));
  EXPECT_EQ(text::write_doc(con, fs, file, {"C"}, 0), 2);
  EXPECT_EQ(text::write_doc(con, fs, file, {"D"}, 9), 3);  // past the count: appended
  EXPECT_EQ(contents(), image({{"A"}, {"B"}, {"C"}, {"D"}}));
}

// Overwriting document 2 of 3 moves document 3 and cuts or grows the file by the
// difference. Large documents cross the 4096-byte blocks of the move.
TEST_F(DocStoreTest, OverwriteMovesTheTailAndCutsTheFile) {
  const Doc big(6, std::string(900, 'x')), tail(10, std::string(950, 't'));
  struct Case {
    Doc before, after, third;
  } cases[] = {
      {{"short"}, {"a much longer text", "and a second line"}, {"third"}},
      {{"a much longer text", "two"}, {"s"}, {"third"}},
      {{"same"}, {"SAME"}, {"third"}},
      {{"x"}, big, tail},
      {big, {"y"}, tail},
      {{"x", "y"}, {}, {"third"}},
  };
  for (const auto& c : cases) {
    put(image(3, {{"first"}, c.before, c.third}));
    EXPECT_EQ(text::write_doc(con, fs, file, c.after, 2), 1);
    EXPECT_TRUE(contents() == image(3, {{"first"}, c.after, c.third})) << c.before[0].substr(0, 10);
    EXPECT_EQ(text::read_doc(con, fs, file, 3), c.third);
  }
}

TEST_F(DocStoreTest, ReadingKeepsTenStringsAndTakesALastStringWithoutItsNul) {
  std::string raw = image(2, {});
  for (int i = 0; i < 12; ++i) raw += "s" + std::to_string(i) + '\0';
  raw += std::string(
      "\x1A"
      "one\0two\x1A",
      9);
  put(raw);
  auto first = text::read_doc(con, fs, file, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 10u);
  EXPECT_EQ(first->back(), "s9");
  EXPECT_EQ(text::read_doc(con, fs, file, 2), (Doc{"one", "two"}));
}

TEST_F(DocStoreTest, NumbersOutsideTheStoreReadNothing) {
  put(image({{"A"}, {"B"}}));
  for (int n : {0, -1, 3, 513}) EXPECT_FALSE(text::read_doc(con, fs, file, n)) << n;
  EXPECT_FALSE(text::read_doc(con, fs, "C:\\DOCS\\NONE.RPD", 1));
  EXPECT_EQ(text::count_docs(fs, "C:\\DOCS\\NONE.RPD"), 0);
  // A count that promises more than the file holds: the missing one is not garbage.
  put(image(3, {{"A"}, {"B"}}));
  EXPECT_FALSE(text::read_doc(con, fs, file, 3));
  EXPECT_EQ(text::read_doc(con, fs, file, 2), Doc{"B"});
}

// A store that is not sound is never read or written; the file stays as it was.
TEST_F(DocStoreTest, BadHeadersAreRefusedAndLeftAlone) {
  struct Case {
    const char* what;
    std::string data;
    StoreStatus status;
  } cases[] = {
      {"version 510", image(1, {{"A"}}, 510), StoreStatus::bad_version},
      {"version 0x1FF swapped", image(1, {{"A"}}, 0xFF01), StoreStatus::bad_version},
      {"short header", std::string("\xFF\x01", 2), StoreStatus::short_header},
      {"negative count", image(-1, {{"A"}}), StoreStatus::bad_count},
      {"count past 512", image(600, {{"A"}}), StoreStatus::bad_count},
  };
  for (const auto& c : cases) {
    put(c.data);
    Doc doc;
    EXPECT_EQ(text::load_doc(fs, file, 1, doc), c.status) << c.what;
    EXPECT_EQ(text::count_docs(fs, file), 0) << c.what;
    EXPECT_EQ(text::store_doc(fs, file, {"NEW"}, 0).status, c.status) << c.what;
    EXPECT_EQ(text::store_doc(fs, file, {"NEW"}, 1).status, c.status) << c.what;
    EXPECT_EQ(contents(), c.data) << c.what;
  }
}

TEST_F(DocStoreTest, BadVersionIsShownOnLine24) {
  put(image(1, {{"A"}}, 510));
  headless.push_key(' ');
  EXPECT_FALSE(text::read_doc(con, fs, file, 1));
  EXPECT_EQ(headless.keys_left(), 0u);  // the message waited for its key
  headless.push_key(' ');
  EXPECT_EQ(text::write_doc(con, fs, file, {"X"}, 0), -1);
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(DocStoreTest, The513thDocumentIsRefused) {
  std::string raw = image(512, {});
  for (int i = 0; i < 512; ++i) raw += text::encode_doc({std::to_string(i)});
  put(raw);
  EXPECT_EQ(text::write_doc(con, fs, file, {"one too many"}, 0), -1);
  EXPECT_EQ(contents(), raw);
  EXPECT_EQ(text::write_doc(con, fs, file, {"still replaceable"}, 512), 511);
}

TEST_F(DocStoreTest, TextsTheFormatCannotHoldAreRefused) {
  put(image({{"A"}}));
  for (const Doc& d : {Doc{std::string("a\x1A"
                                       "b")},
                       Doc{std::string("a\0b", 3)}, Doc{std::string(999, 'x')}})
    EXPECT_EQ(text::store_doc(fs, file, d, 0).status, StoreStatus::bad_text);
  EXPECT_EQ(contents(), image({{"A"}}));
}

// An open error is a message and a failure, never the end of the program.
TEST_F(DocStoreTest, OpenErrorsAreMessagesNotAnExit) {
  headless.push_key(' ');
  EXPECT_EQ(text::write_doc(con, fs, "C:\\NODIR\\A-1-21.RPD", {"X"}, 0), -2);
  EXPECT_EQ(headless.keys_left(), 0u);
  std::filesystem::create_directories(host());  // a directory where the store should be
  headless.push_key(' ');
  const auto r = text::store_doc(fs, file, {"X"}, 0);
  EXPECT_EQ(r.status, StoreStatus::open_failed);
  EXPECT_EQ(r.dos_error, 5);
  EXPECT_EQ(text::write_doc(con, fs, file, {"X"}, 0), -1);
}

TEST_F(DocStoreTest, AFailedOpenShowsTheDosErrorNumber) {
  // With no key to read, the message is still on line 24 when the script ends.
  EXPECT_THROW(text::write_doc(con, fs, "C:\\NODIR\\A-1-21.RPD", {"X"}, 0), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(24, 0, 21), "write_doc - ERROR #3 ");
}

// A full disk while a document grows or is added: the new store is written
// beside the old one, so the failed save leaves the file exactly as it was, and
// both failures say the same.
TEST_F(DocStoreTest, AFullDiskLeavesTheStoreWhole) {
  const std::string before = image(3, {{"first"}, {"second"}, {std::string(6000, 't')}});
  put(before);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{before.size() + 10, before.size() + 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    const auto r = text::store_doc(fs, file, {std::string(900, 'g')}, 2);
    const auto a = text::store_doc(fs, file, {std::string(900, 'g')}, 0);
    _exit(r.status == StoreStatus::no_room && r.index == -1 && a.status == StoreStatus::no_room && a.index == -1 ? 0
                                                                                                                 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(contents(), before);
}

// Two programs saving into one store at once: every document arrives whole.
TEST_F(DocStoreTest, TwoProcessesAppendingNeverCorruptTheStore) {
  auto append = [&](char who) {
    for (int i = 0; i < 100; ++i)
      if (text::store_doc(fs, file, {std::string(1, who) + std::to_string(i), std::string(300, who)}, 0).index < 0)
        return 1;
    return 0;
  };
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) _exit(append('b'));
  EXPECT_EQ(append('a'), 0);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::vector<Doc> docs;
  ASSERT_EQ(text::load_all_docs(fs, file, docs), StoreStatus::ok);
  ASSERT_EQ(docs.size(), 200u);
  std::set<std::string> names;
  for (const Doc& d : docs) {
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1], std::string(300, d[0][0]));
    names.insert(d[0]);
  }
  EXPECT_EQ(names.size(), 200u);
  // Header, then per writer 10 names of 2 and 90 of 3 characters, each document
  // 303 bytes more: nothing torn, nothing doubled.
  EXPECT_EQ(contents().size(), 4u + 2 * (10 * 305 + 90 * 306));
}

// --- Renumbering and alphabetizing.

TEST_F(DocStoreTest, DeletedDocumentsKeepTheirPlaceUntilRenumbered) {
  put(image({{"one"}, {"two"}, {"three"}, {"four"}, {"five"}}));
  const Doc gone{"", "", "", ""};
  EXPECT_EQ(text::write_doc(con, fs, file, gone, 2), 1);
  EXPECT_EQ(text::write_doc(con, fs, file, gone, 4), 3);
  EXPECT_EQ(text::count_docs(fs, file), 5);
  EXPECT_EQ(text::read_doc(con, fs, file, 5), Doc{"five"});
  const auto r = text::renumber_store(fs, file);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(contents(), image({{"one"}, {"three"}, {"five"}}));
  EXPECT_EQ(files(), std::vector<std::string>{"A-1-21.RPD"});
}

TEST_F(DocStoreTest, ARewriteTheDiskDidNotConfirmIsInPlaceAndSaysSo) {
  for (bool sort : {false, true}) {
    put(image({{"two"}, {""}, {"one"}}));
    platform::ScopedIoFault fault(
        [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
    const auto r = sort ? text::alphabetize_store(fs, file, 10) : text::renumber_store(fs, file);
    EXPECT_EQ(r.error, 0) << sort;
    EXPECT_EQ(r.count, 2) << sort;
    EXPECT_TRUE(r.unconfirmed) << sort;
    EXPECT_EQ(contents(), sort ? image({{"one"}, {"two"}}) : image({{"two"}, {"one"}})) << sort;
  }
}

TEST_F(DocStoreTest, RenumberingKeepsDocumentsByteForByte) {
  // Eleven strings and a group whose first string is empty survive as stored.
  std::string raw = image(3, {{"", "second only"}});
  for (int i = 0; i < 11; ++i) raw += std::string(1, static_cast<char>('a' + i)) + '\0';
  raw += "\x1A";
  raw += text::encode_doc({"", ""});
  put(raw);
  ASSERT_EQ(text::renumber_store(fs, file).error, 0);
  std::string expected = raw.substr(0, raw.size() - 3);
  expected[2] = 2;
  EXPECT_EQ(contents(), expected);
}

TEST_F(DocStoreTest, AlphabetizingIgnoresCaseAndDropsDeletedDocuments) {
  put(image({{"banana"}, {"Apple"}, {"", "", "", ""}, {"apricot"}, {"", "zeta"}, {"Cherry"}, {"avocado"}, {"apple"}}));
  const auto r = text::alphabetize_store(fs, file, 31);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(contents(), image({{"Apple"}, {"apple"}, {"apricot"}, {"avocado"}, {"banana"}, {"Cherry"}, {"", "zeta"}}));
}

// Only the first compare_length + 1 characters sort. Each pass is an
// exchange sort (i < j swapped when j comes first), so documents that compare
// equal come out in the order those exchanges leave them.
TEST_F(DocStoreTest, AlphabetizingComparesTheFieldLengthPlusOne) {
  struct Case {
    std::string before, after;
    size_t length;
  } cases[] = {
      {image({{"abcA"}, {"abcZ"}, {"abB"}}), image({{"abB"}, {"abcZ"}, {"abcA"}}), 2},
      {image({{"abcZ"}, {"abcA"}, {"abB"}}), image({{"abB"}, {"abcA"}, {"abcZ"}}), 2},
      // Pass 1 exchanges "Apple" with the first "Bank", which then follows the second.
      {image({{"Bank", "1 Main"}, {"bank", "2 Oak"}, {"Apple", ""}}),
       image({{"Apple", ""}, {"bank", "2 Oak"}, {"Bank", "1 Main"}}), 10},
      // A deleted document takes part in pass 1 (it sorts first) and so moves the others too.
      {image({{"b"}, {"B", "2"}, {"", ""}, {"a"}}), image({{"a"}, {"b"}, {"B", "2"}}), 10},
      {image({{"b"}, {"B", "2"}, {"a"}}), image({{"a"}, {"B", "2"}, {"b"}}), 10},
  };
  for (const auto& c : cases) {
    put(c.before);
    ASSERT_EQ(text::alphabetize_store(fs, file, c.length).error, 0);
    EXPECT_EQ(contents(), c.after);
  }
}

TEST_F(DocStoreTest, RenumberingAStoreOfDeletedDocumentsRemovesIt) {
  put(image({{""}, {"", ""}}));
  EXPECT_EQ(text::renumber_store(fs, file).error, 0);
  EXPECT_TRUE(files().empty());
}

TEST_F(DocStoreTest, AFailedRewriteKeepsTheStore) {
  const std::string before = image({{"b"}, {""}, {"a"}});
  for (bool sort : {false, true}) {
    put(before);
    fs.fail_write_after = 6;
    const auto r = sort ? text::alphabetize_store(fs, file, 10) : text::renumber_store(fs, file);
    EXPECT_EQ(r.error, text::rewrite_error::write_failed);
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(files(), std::vector<std::string>{"A-1-21.RPD"});  // no work copy left behind
  }
}

TEST_F(DocStoreTest, RewritesRefuseStoresThatAreNotSound) {
  struct Case {
    std::string data;
    int error;
  } cases[] = {
      {image(1, {{"A"}}, 510), text::rewrite_error::bad_version},
      {std::string("\xFF", 1), text::rewrite_error::short_header},
      {image(4, {{"A"}, {"B"}}), text::rewrite_error::damaged},
  };
  for (const auto& c : cases) {
    put(c.data);
    EXPECT_EQ(text::renumber_store(fs, file).error, c.error);
    EXPECT_EQ(text::alphabetize_store(fs, file, 10).error, c.error);
    EXPECT_EQ(contents(), c.data);
  }
  EXPECT_EQ(text::renumber_store(fs, "C:\\DOCS\\NONE.RPD").error, text::rewrite_error::cannot_open);
}

// --- Names and the number entry.

TEST(DocNames, StoresAreNamedByFieldIdAndReportExtension) {
  EXPECT_EQ(text::doc_store_name("A-1-21", "RPT"), "A-1-21.RPD");
  EXPECT_EQ(text::scrap_store_name("RPT"), "SCRAP.RPD");
  EXPECT_EQ(text::scrap_store_name("X"), "SCRAP.D");
  EXPECT_EQ(text::doc_group_size("A-1-6"), 4);
  EXPECT_EQ(text::doc_group_size("Q-1-2"), 6);
  EXPECT_EQ(text::doc_group_size("A-1-7"), 1);
}

TEST(NumberEntry, DigitsPastFiveHundredTwelveAreRefused) {
  struct Case {
    std::string typed, kept;
    int selected;
  } cases[] = {
      {"600", "60", 60},   {"5,600", "5,60", 5}, {"512", "512", 512},  {"513", "51", 51},
      {"7a,x8", "7,8", 7}, {",3", ",3", 0},      {"0012", "0012", 12},
  };
  for (const auto& c : cases) {
    text::NumberEntry e;
    for (char ch : c.typed) e.add(ch);
    EXPECT_EQ(e.text, c.kept) << c.typed;
    EXPECT_EQ(e.selected, c.selected) << c.typed;
  }
  text::NumberEntry e;
  for (int i = 0; i < 50; ++i) e.add(i % 2 ? ',' : '1');
  EXPECT_EQ(e.text.size(), text::kNumberEntryMax);
  text::NumberEntry save;
  EXPECT_FALSE(save.add(',', false));  // no lists where one document is saved
}

TEST(NumberEntry, OnlyNumbersOfTheStoreAreNamed) {
  text::NumberEntry e;
  e.text = "5,,7,0,12,3,";
  EXPECT_EQ(e.numbers(10), (std::vector<int>{5, 7, 3}));
  EXPECT_EQ(e.numbers(0), std::vector<int>{});
  e.text = "99999999999999999999";  // set from outside: still bounded
  EXPECT_EQ(e.numbers(512), std::vector<int>{});
}

}  // namespace
