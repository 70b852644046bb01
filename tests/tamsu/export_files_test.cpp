/*
 * Checks the lines of text that a report's field values turn into, for the field export and the
 * photo export, and the photo tokens worked out from the same values. Each test sets values by
 * field id in the fixture's store and then asks for the lines, which are built anew on each call,
 * so a value set later shows only in the next result. The tables count lines from 1 while the
 * vectors count from 0, hence the index of line minus one. The last test sends lines through the
 * DOS drive map into a temporary folder and reads the files back.
 */
#include "tamsu/pages/field_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "form/form.h"
#include "support/headless_console.h"
#include "support/temp_dir.h"
#include "tamsu/pages/photo_tokens.h"

using namespace tamsu;

namespace {

class ExportFiles : public ::testing::Test {
 protected:
  // Runs before each test body, so that the store has its values allocated by the time the first
  // one is set.
  ExportFiles() { values.allocate_values(); }
  std::vector<std::string> lines() { return field_export_lines({values, hc.con, 7, 12, 34}); }
  test_support::HeadlessConsole<> hc;
  form::Form form;
  // Built from form, so it must stay declared after it: members are constructed in the order of
  // their declaration.
  form::FieldValues values{form};
};

}  // namespace

TEST_F(ExportFiles, FieldExportLines) {
  values.set_by_id("Q-1-12", "Q12");
  values.set_by_id("A-1-1", "F-1");
  values.set_by_id("O-1-11", "O11");
  values.set_by_id("H-1-105", "H105");
  values.set_by_id("P-1-21", "P21");
  values.set_by_id("Q-1-17", "555-1234");
  values.set_by_id("F-1-72", "F72");
  values.set_by_id("O-2-4", "O24");
  values.set_by_id("A-1-7", "Cook");
  values.set_by_id("T-1-20", "T20");
  auto l = lines();
  ASSERT_EQ(l.size(), 195u);
  const std::pair<int, const char*> at[] = {{1, "Q12"},   {5, "F-1"},   {11, ""},      {14, "O11"}, {15, "7"},
                                            {32, "H105"}, {45, "12"},   {46, "34"},    {66, "P21"}, {93, "555-1234"},
                                            {141, "F72"}, {149, "O24"}, {175, "Cook"}, {195, "T20"}};
  for (auto [n, text] : at) EXPECT_EQ(l[static_cast<size_t>(n - 1)], text) << "line " << n;
}

TEST_F(ExportFiles, ComposedLines) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> fields;
    int line;
    const char* text;
  };
  const Case cases[] = {
      {{{"O-1-9", " March 15 "}, {"O-1-10", "92"}}, 126, "March 15, 1992"},
      {{{"O-1-9", "March 15"}, {"O-1-10", " 92"}}, 126, "March 15, 1992"},
      {{{"O-1-9", "March 15"}, {"O-1-10", "'92"}}, 126, "March 15, '92"},  // not two digits: as typed
      {{{"O-1-9", "March 15"}, {"O-1-10", "5"}}, 126, "March 15, 5"},
      {{{"O-1-9", "March 15"}}, 126, "March 15"},
      {{{"A-1-6", "Springfield"}, {"A-1-8", "IL"}, {"A-1-9", "62701"}}, 127, "Springfield, IL   62701"},
      {{{"A-1-8", "IL"}}, 128, "IL"},
      {{{"Q-1-14", "Main St"}, {"Q-1-16", "Chicago"}}, 129, "Main St, Chicago"},
      {{{"Q-1-14", "A"}, {"Q-1-15", "B"}, {"Q-1-16", "C"}, {"Q-1-17", "555"}}, 130, "A, B, C   555"},
      {{{"A-1-21", " First Bank, "}}, 131, "First Bank"},
      {{{"A-1-21", "First Bank"}, {"Q-1-3", "Mr Client"}}, 131, "Mr Client"},
      {{{"A-1-22", "1 Main St, Springfield IL"}}, 132, "1 Main St"},
      {{{"A-1-22", "1 Main St, Springfield IL"}}, 133, "Springfield IL"},
      {{{"A-1-22", "1 Main St"}, {"Q-1-4", "PO Box 9"}, {"Q-1-5", "Suite 2"}, {"Q-1-6", "Town"}},
       132,
       "PO Box 9, Suite 2"},
      {{{"A-1-22", "1 Main St"}, {"Q-1-4", "PO Box 9"}, {"Q-1-6", " Town "}}, 133, "Town"},
      {{{"A-1-22", "1 Main St"}}, 133, ""},
      {{{"P-1-8", "100"}, {"P-1-17", "250"}}, 134, ""},
      {{{"P-1-8", "100"}, {"P-1-12", "150"}, {"P-1-17", "250"}}, 134, "250"},
  };
  for (const Case& c : cases) {
    values.clear();
    for (auto [id, text] : c.fields) ASSERT_TRUE(values.set_by_id(id, text)) << id;
    EXPECT_EQ(lines()[static_cast<size_t>(c.line - 1)], c.text) << "line " << c.line;
  }
  values.clear();
  values.set_by_id("P-1-17", "250");
  values.set_by_id("P-1-19", "75");
  auto l = lines();
  std::string balance = l[134];
  EXPECT_EQ(balance.substr(balance.find_first_not_of(' ')), "175.00");
}

TEST_F(ExportFiles, Tidy) {
  // Commas and blanks go from both ends, and empty parts between commas are dropped. A blank after
  // the comma stays if there was one but is not added: "A,,B" gives "A,B".
  EXPECT_EQ(tidy(", , March 15, ,  "), "March 15");
  EXPECT_EQ(tidy("A, , B"), "A, B");
  EXPECT_EQ(tidy("A,,B"), "A,B");
  EXPECT_EQ(tidy(" , "), "");
}

TEST_F(ExportFiles, PhotoExportAndTokens) {
  values.set_by_id("R-2-1", "Street views");
  values.set_by_id("R-2-43", "last caption");
  values.set_by_id("R-2-3", "X");  // layout box 2
  values.set_by_id("R-2-7", "X");  // size box 2
  values.set_by_id("Q-1-17", "555");
  values.set_by_id("Q-1-14", "A");
  auto l = photo_export_lines({values, hc.con}, 2);
  ASSERT_EQ(l.size(), 135u);
  EXPECT_EQ(l[4], "Street views");
  EXPECT_EQ(l[40], "last caption");
  EXPECT_EQ(l[129], "A     555");
  struct Case {
    int page;
    bool written;
    const char *flag, *bg, *fg;
  };
  // The flag needs both a page with photo values and a written file: page 1 has no values and
  // stays FALSE though written is true. Its background is 102 even so, while its foreground is
  // empty.
  const Case cases[] = {
      {2, true, "TRUE", "102", "105"}, {2, false, "FALSE", "102", "105"}, {1, true, "FALSE", "102", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(photo_flag(values, c.page, c.written), c.flag);
    EXPECT_EQ(photo_background(values, c.page), c.bg);
    EXPECT_EQ(photo_foreground(values, c.page), c.fg);
  }
  // The boxes set earlier stay set, so this shows which one wins: R-2-6 over R-2-7, and then R-2-5
  // over both.
  values.set_by_id("R-2-6", "X");
  EXPECT_EQ(photo_background(values, 2), "101");
  EXPECT_EQ(photo_foreground(values, 2), "102");  // size box 1 comes first
  values.set_by_id("R-2-5", "X");
  EXPECT_EQ(photo_background(values, 2), "100");
  EXPECT_EQ(photo_foreground(values, 2), "100");
  struct Token {
    const char* name;
    bool written;
    int page;
    const char* value;
  };
  // The digit at the end of the name gives the page. PHOTO4 and the lower-case photo1 are no
  // tokens: their page is 0 and their value empty. PHOTOBG2 has its value without a written file,
  // since only the flag depends on that.
  for (const Token& t : {Token{"PHOTO2", true, 2, "TRUE"}, Token{"PHOTO1", true, 1, "FALSE"},
                         Token{"PHOTOFG1", true, 1, ""}, Token{"PHOTOBG2", false, 2, "100"},
                         Token{"PHOTOFG3", true, 3, ""}, Token{"PHOTO4", true, 0, ""}, Token{"photo1", true, 0, ""}}) {
    EXPECT_EQ(photo_token_page(t.name), t.page) << t.name;
    EXPECT_EQ(photo_token_value(values, t.name, t.written), t.value) << t.name;
  }
}

TEST_F(ExportFiles, NamesAndWriting) {
  test_support::TempDir temp{"field_export"};
  platform::DosFs fs;
  fs.map_drive('C', temp.str());
  // The empty string in the middle must still produce a line, because readers of the file find a
  // value by its line number.
  ASSERT_TRUE(write_export_file(fs, "C:\\SMITH.RPS", {"one", "", "three"}));
  std::ifstream in(temp.file("SMITH.RPS"), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "one\n\nthree\n");
  EXPECT_FALSE(write_export_file(fs, "C:\\NO\\SUCH\\DIR\\SMITH.RPS", {"x"}));
  values.set_by_id("R-1-1", "Title");
  // The call is given SMITH.RPT, but the lines are read from SMITH.RP! below: the last letter of
  // the extension is replaced.
  ASSERT_TRUE(write_photo_export(fs, "C:\\SMITH.RPT", "RPT", {values, hc.con}, 1));
  std::ifstream photo(temp.file("SMITH.RP!"), std::ios::binary);
  std::string line;
  int count = 0;
  while (std::getline(photo, line)) {
    if (++count == 5) {
      EXPECT_EQ(line, "Title");
    }
  }
  EXPECT_EQ(count, kPhotoExportLines);
}
