/*
 * Feeds CSV text to the reader and compares each record's line, fields and error. A helper
 * collects records until the reader has no more, so faulty records appear in the list beside good
 * ones.
 */
#include "comps/csv_reader.h"

#include <gtest/gtest.h>

namespace {

struct Read {
  int line;
  std::vector<std::string> fields;
  std::string error;
};

std::vector<Read> read_all(std::string_view text) {
  comps::CsvReader r(text);
  std::vector<Read> out;
  std::string error;
  while (auto rec = r.next(error)) out.push_back({rec->line, rec->fields, error});
  return out;
}

TEST(CsvReader, Rfc4180Records) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Read> records;
  } cases[] = {
      {"plain", "a,b,c\n1,2,3\n", {{1, {"a", "b", "c"}, ""}, {2, {"1", "2", "3"}, ""}}},
      {"crlf and no last line end", "a,b\r\n1,2", {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
      {"empty fields", ",x,\n", {{1, {"", "x", ""}, ""}}},
      {"quoted comma and quote", "\"1,250,000\",\"say \"\"hi\"\"\"\n", {{1, {"1,250,000", "say \"hi\""}, ""}}},
      {"line end inside quotes counts lines",
       "\"12 Main\nRear\",x\nnext,y\n",
       {{1, {"12 Main\nRear", "x"}, ""}, {3, {"next", "y"}, ""}}},
      {"blank lines skipped", "a\n\n\nb\n", {{1, {"a"}, ""}, {4, {"b"}, ""}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "Address\n",
       {{1, {"Address"}, ""}}},
  };
  for (const Case& c : cases) {
    auto got = read_all(c.text);
    // Stops here when the sizes differ, because the loop indexes both lists.
    ASSERT_EQ(got.size(), c.records.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].line, c.records[i].line) << c.name;
      EXPECT_EQ(got[i].fields, c.records[i].fields) << c.name;
      EXPECT_EQ(got[i].error, c.records[i].error) << c.name;
    }
  }
}

// A faulty line still gives a record, so the index stays one below the line number: six records
// from seven lines, as the unclosed quote takes in the last.
TEST(CsvReader, FaultsNameTheirLineAndReadingGoesOn) {
  auto got = read_all("h\nok\nbad\"quote\n\"x\"y,z\nafter\n\"never closed\nmore\n");
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0].error, "");
  EXPECT_EQ(got[2].line, 3);
  EXPECT_EQ(got[2].error, "a quote inside an unquoted field");
  EXPECT_EQ(got[3].line, 4);
  EXPECT_EQ(got[3].error, "text after a closing quote");
  EXPECT_EQ(got[4].line, 5);
  EXPECT_EQ(got[4].fields, std::vector<std::string>{"after"});
  // The open quote runs to the end of the file: one faulty record, the last.
  EXPECT_EQ(got[5].line, 6);
  EXPECT_EQ(got[5].error, "a quoted field is not closed");
}

}  // namespace
