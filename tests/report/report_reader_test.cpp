/*
 * Tests reading a report field by field, as a peek at its first values and as a reader stepped by
 * hand. Each sample file is both peeked at and fully loaded, because the two may rightly disagree:
 * the peek judges the unread rest by size alone, while the loader goes through every value. The
 * reader must be opened before its first step, and it then moves one field on with each call.
 */
#include "report/report_reader.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace {

using report::LoadResult;

// A list of reports reads only the first values, and tells a file too short
// to be whole by its size: a cut that leaves the length of a report is found
// only by the loader.
TEST_F(ReportTest, APeekStopsAfterTheValuesAskedFor) {
  // The second name is unlike its index, so a peek that really read this file can be told from one
  // of the plain numbered files.
  std::vector<std::string> first = numbered(6);
  first[1] = "Ann Jones";
  struct Case {
    const char* what;
    std::string bytes;
    int fields;
    LoadResult peek, load;
    const char* second = "";  // the value of A-1-2 a peek gives
  } cases[] = {
      {"whole report", report_bytes(5, numbered(1071)), 6, LoadResult::loaded, LoadResult::loaded, "1"},
      {"cut after field 6", report_bytes(5, first), 6, LoadResult::damaged, LoadResult::damaged},
      {"cut after field 6, as long as a report", report_bytes(5, first) + std::string(1065, 'x'), 6, LoadResult::loaded,
       LoadResult::damaged, "Ann Jones"},
      {"version 4, cut short", report_bytes(4, std::vector<std::string>(1050)), 6, LoadResult::damaged,
       LoadResult::old_version},
      {"cut inside field 6", report_bytes(5, first).substr(0, 129 + 16), 6, LoadResult::damaged, LoadResult::damaged},
      {"version 4, converted", report_bytes(4, numbered(1051)), 6, LoadResult::loaded, LoadResult::loaded, "1"},
      {"version 2", report_bytes(2, numbered(1000)), 6, LoadResult::old_version, LoadResult::old_version},
      {"no Ctrl-Z", report_bytes(5, first).replace(128, 1, "x"), 6, LoadResult::damaged, LoadResult::damaged},
      {"another form", "1004:" + report_bytes(5, first).substr(5), 6, LoadResult::foreign, LoadResult::foreign},
      {"header cut short", std::string("1025:\0\5", 7), 6, LoadResult::damaged, LoadResult::damaged},
      {"no values wanted", report_bytes(5, std::vector<std::string>(1071)), 0, LoadResult::loaded, LoadResult::loaded},
  };
  // A few samples show the limits. Six values padded with 1065 x's make 129 + 20 + 1065 = 1214
  // bytes, above the 1200 of an empty report, so the peek accepts them, but the padding has no
  // NULs and the loader does not. Version 4 with 1050 empty values is one byte short of its
  // smallest size, 1180. The file of form 1004 is short too, yet counts as foreign, so the form
  // number is judged before the length.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("PEEK.RPT", c.bytes);
    report::ReportPeek peek = report::peek_report(form, fs, "C:\\PEEK.RPT", c.fields);
    EXPECT_EQ(peek.result, c.peek);
    if (peek.result == LoadResult::loaded) {
      ASSERT_EQ(peek.values.size(), static_cast<size_t>(c.fields));
      // With no values asked for, the list is empty and has no second entry to look at.
      if (c.fields > 1) {
        EXPECT_EQ(peek.values[1], c.second);
      }
    } else {
      EXPECT_TRUE(peek.values.empty());
    }
    EXPECT_EQ(report::load_report(rep, fs, "C:\\PEEK.RPT"), c.load);
  }
  EXPECT_EQ(report::peek_report(form, fs, "C:\\NONE.RPT", 6).result, LoadResult::missing);
}

TEST_F(ReportTest, TheReaderKeepsTheWidthAndSumsWhatItRead) {
  std::vector<std::string> texts(1071);
  texts[0] = std::string(200, 'x');  // A-1-1 is narrower: cut, but all of it summed
  write_file("LONG.RPT", report_bytes(5, texts));
  report::ReportReader reader(form);
  ASSERT_EQ(reader.open(fs, "C:\\LONG.RPT"), LoadResult::loaded);
  std::string text;
  ASSERT_EQ(reader.next(text), LoadResult::loaded);
  EXPECT_EQ(text, std::string(static_cast<size_t>(width(0)), 'x'));
  // The stored check byte was made from the full text, so the sum must include the characters cut
  // off and the NUL, or a good file would seem damaged.
  EXPECT_EQ(reader.check_sum(), report::check_sum(std::string(200, 'x') + '\0'));
  // The sequence names the field to be read next, so it is 1 once field 0 is done.
  EXPECT_EQ(reader.sequence(), 1);
  while (!reader.done()) ASSERT_EQ(reader.next(text), LoadResult::loaded);
  EXPECT_EQ(reader.next(text), LoadResult::damaged);  // nothing past the last field
}

}  // namespace
