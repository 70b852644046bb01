/*
 * Checks help from its source text to the screen. build_help_file turns marked-up text into pages
 * of fixed size made of characters and colour indexes, or into an error that names the line. The
 * viewer tests write such bytes to FORM.HLP, queue keys, run show_help and look at the headless
 * screen. A viewer that still shows a page when the keys run out throws OutOfKeys, while one that
 * closes must put back the screen, and the tests tell the two apart by this.
 */
#include <gtest/gtest.h>

#include "console/screen_output.h"
#include "platform/key_codes.h"
#include "report/help_pages.h"
#include "report/help_viewer.h"
#include "report_fixture.h"

namespace {

// A file that cannot be opened gives an empty string, which the builder answers with "no pages",
// so the test of the shipped pages then fails with that error.
std::string shipped_source() {
  std::ifstream in(std::string(VELDA_SOURCE_DIR) + "/data/help/form_help.txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The marks under test: {1} changes the colour and {{ stands for one brace.
std::string two_pages() { return "# two pages\n@page 0 FIRST\nhello {1}keys\n@page 1 SECOND\n{{braces}\n"; }

TEST(HelpPages, BuildsFramedPagesWithColourIndexes) {
  report::HelpBuild b = report::build_help_file(two_pages());
  ASSERT_EQ(b.error, "");
  ASSERT_EQ(b.pages, 2);
  ASSERT_EQ(b.bytes.size(), 2 * report::kHelpPageSize);
  auto cell = [&](int page, int row, int col) {
    // A page has 8 bytes before its cells, then rows of 80 cells of two bytes, the character first
    // and its colour index second. Row 3, column 2 is at 8 + (3 * 80 + 2) * 2 = 492 from the start
    // of the page.
    size_t at = page * report::kHelpPageSize + 8 + (row * 80 + col) * 2;
    return std::pair<char, int>(b.bytes[at], b.bytes[at + 1]);
  };
  EXPECT_EQ(cell(0, 0, 0), (std::pair<char, int>('\xDA', 3)));
  EXPECT_EQ(cell(0, 1, 37), (std::pair<char, int>('F', 0)));  // title centred
  EXPECT_EQ(cell(0, 3, 2), (std::pair<char, int>('h', 4)));
  // Text starts in column 2, and "hello " fills columns 2 to 7. The mark takes no cell itself, so
  // the k comes right after, in column 8.
  EXPECT_EQ(cell(0, 3, 8), (std::pair<char, int>('k', 1)));
  EXPECT_EQ(cell(1, 3, 2), (std::pair<char, int>('{', 4)));
  EXPECT_EQ(cell(1, 3, 3), (std::pair<char, int>('b', 4)));
  EXPECT_EQ(cell(1, 10, 40), (std::pair<char, int>(' ', 11)));
}

TEST(HelpPages, SourceErrorsNameTheLine) {
  struct Case {
    std::string source;
    std::string error;
  };
  const Case cases[] = {
      {"@page 1 X\n", "line 1: pages must be numbered 0, 1, 2 ... in order"},
      {"text\n", "line 1: text before the first @page"},
      {"@page 0 X\nbad {G} mark\n", "line 2: bad colour mark (use {0}..{F} or {{)"},
      {"@page 0 X\n" + std::string(77, 'x') + "\n", "line 2: line longer than 76 characters"},
      {"@page 0 X\n" +
           [] {
             std::string lines;
             for (int i = 0; i < 19; ++i) lines += "a\n";
             return lines;
           }() +
           "z\n",
       "line 21: more than 19 lines on a page"},
      {"", "line 0: no pages"},
      // A title wider than the frame was written past the page's cells.
      {"@page 0 X\n@page 1 " + std::string(200, 't') + "\n", "line 2: page title longer than 76 characters"},
  };
  for (const Case& c : cases) EXPECT_EQ(report::build_help_file(c.source).error, c.error) << c.source;
}

TEST(HelpPages, ShippedPagesBuild) {
  report::HelpBuild b = report::build_help_file(shipped_source());
  ASSERT_EQ(b.error, "");
  EXPECT_EQ(b.pages, 9);  // 0-8: every place that opens help has its page
}

class HelpViewerTest : public ReportTest {
 protected:
  void install(const std::string& bytes) { write_file("FORM.HLP", bytes); }
  // Both titles start at column 37 when centred, so these 20 cells from column 30 hold either one
  // whole.
  std::string title() const { return headless.text_at(1, 30, 20); }
};

TEST_F(HelpViewerTest, PagesStayWithinBounds) {
  install(report::build_help_file(two_pages()).bytes);
  struct Case {
    int first;
    std::vector<uint16_t> keys;  // the viewer is stopped, showing a page, when they run out
    std::string shown;
  };
  // Down and PgDn both go forward, Up and PgUp back, and neither goes past the last or first page.
  const Case cases[] = {
      {0, {}, "FIRST"},
      {1, {}, "SECOND"},
      {5, {}, "FIRST"},  // beyond the count: the first
      {-1, {}, "FIRST"},
      {0, {key::PgDn}, "SECOND"},
      {0, {key::Down, key::Down, key::PgDn}, "SECOND"},
      {1, {key::Up}, "FIRST"},
      {1, {key::PgUp, key::PgUp, key::Up}, "FIRST"},
  };
  for (const Case& c : cases) {
    // The case before left show_help by an exception with its page still open, so the depth is set
    // back by hand.
    con.depth = 0;
    for (uint16_t k : c.keys) headless.push_key(k);
    EXPECT_THROW(report::show_help(con, fs, "FORM.HLP", c.first), platform::OutOfKeys);
    EXPECT_NE(title().find(c.shown), std::string::npos) << c.first << " " << c.keys.size() << ": " << title();
    EXPECT_EQ(headless.beeps(), 0);
  }
  // Attributes come from the colours of the block.
  EXPECT_EQ(headless.attr_at(0, 0), 0x13);
  // The index 4 stored for text becomes 0x14 on the screen, as the frame's index 3 becomes 0x13.
  EXPECT_EQ(headless.attr_at(3, 2), 0x14);
}

TEST_F(HelpViewerTest, AnyOtherKeyRestoresTheScreen) {
  install(report::build_help_file(two_pages()).bytes);
  // Gives the page something to cover, so that a screen merely left blank would not pass as
  // restored.
  console::put_text(con, 5, 5, "underneath", 7);
  auto before = video.cells;
  headless.push_keys({key::PgDn, 'x'});
  report::show_help(con, fs, "FORM.HLP", 0);
  EXPECT_EQ(video.cells, before);
  EXPECT_EQ(con.depth, 0);
  EXPECT_EQ(video.cursor_start, 0);
  EXPECT_EQ(video.cursor_end, 7);
}

TEST_F(HelpViewerTest, ThePageJustPastTheEndBeepsAndRestores) {
  install(report::build_help_file(two_pages()).bytes);
  console::put_text(con, 5, 5, "underneath", 7);
  auto before = video.cells;
  // Page 2 of a file with pages 0 and 1. No key is queued, so the viewer must return without
  // asking for one; page 5 above shows the first page instead.
  report::show_help(con, fs, "FORM.HLP", 2);
  EXPECT_EQ(headless.beeps(), 1);
  EXPECT_EQ(video.cells, before);
  EXPECT_EQ(con.depth, 0);
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(HelpViewerTest, MissingOrShortFileBeepsAndRestores) {
  console::put_text(con, 5, 5, "underneath", 7);
  auto before = video.cells;
  // The first call finds no file at all.
  report::show_help(con, fs, "FORM.HLP", 0);
  // 4000 bytes would hold 25 rows of 80 cells, but not the 8 bytes before them as well.
  install(std::string(4000, 'x'));
  report::show_help(con, fs, "FORM.HLP", 0);
  EXPECT_EQ(headless.beeps(), 2);
  EXPECT_EQ(video.cells, before);
  EXPECT_EQ(headless.keys_left(), 0u);
}

}  // namespace
