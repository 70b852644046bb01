/*
 * Posts a sale into a comparable column of a report on disk and reads the report back to see which
 * fields changed. The sale comes from graded_sale() and the column from target(); column_holder()
 * tells beforehand what the column holds. The tests cover the sales grid with its recomputed unit
 * prices, the rental grid with its own fields, and a report that another claim holds, which must
 * stay byte for byte the same.
 */
#include "comps/grid_post.h"

#include <gtest/gtest.h>

#include "comps_fixture.h"
#include "report/report_claim.h"
#include "support/file_bytes.h"
#include "support/saved_report.h"
#include "support/written_report.h"

namespace {

using comps_test::CompsInstall;

// A text of blanks comes out empty: the first erase removes everything, then find_last_not_of
// gives npos, and npos + 1 wraps to 0, which is a valid position in an empty string.
std::string trimmed(std::string t) {
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// fill_search_values runs last because it derives the numeric values from the texts set above it.
// A text changed after that call would leave its derived value stale.
comps::SaleRecord graded_sale() {
  comps::SaleRecord s = comps_test::sale("12 Elm St", "Springfield", "240000", "06/14/2024");
  s.proximity = "0.5 mi N";
  s.year_built = "1972";
  s.unit_lines[0] = {"2", "5", "2", "1"};
  s.unit_lines[1] = {"2", "4", "2", "1.5"};
  s.gba = "4000";
  s.gross_rent = "2000";
  s.compare = {"Similar", "", ""};
  comps::fill_search_values(s);
  return s;
}

// The column lookup is dereferenced without a test, so pass a section and number that have a
// column. H and J both lead to the sales grid: either one with number 2 reaches J-1-67.
comps::PostTarget target(char section, int comparable) {
  return {"SMITH", "C:\\DATA\\SMITH.RPT", *comps::comparable_column(section, comparable)};
}

TEST(GridPost, PostsIntoTheColumnAndRecomputesItsUnitPrices) {
  CompsInstall in;
  ASSERT_TRUE(test_support::write_report(in.root, "SMITH", [](const form::Form&, form::FieldValues& v) {
    v.set_by_id("J-1-67", "7 Old Comp Rd");
    v.set_by_id("J-1-76", "9");  // a unit line the new sale does not have
    v.set_by_id("I-1-34", "3 Other Column");
  }));
  std::string why;
  EXPECT_EQ(comps::column_holder(in.fs, target('J', 2), why), "7 Old Comp Rd");
  // An empty string means the column is free. A report that cannot be read gives nullopt instead,
  // as the last test shows.
  EXPECT_EQ(comps::column_holder(in.fs, target('H', 3), why), "");
  const auto out = comps::post_sale(in.console.con, in.fs, target('H', 2), graded_sale());
  EXPECT_EQ(out.status, comps::PostStatus::posted) << out.message;
  EXPECT_EQ(out.message, "Posted into comparable #2 of SMITH");
  test_support::SavedReport r(in.root, "SMITH");
  ASSERT_TRUE(r.loaded);
  // The unit lines hold 2 + 2 = 4 units and 2 x 5 + 2 x 4 = 18 rooms. So 240000 gives 120.00 by
  // the rent of 2000, 60000 per unit, 13333 per room and 60.00 by the area of 4000. The year 1972
  // is posted as 72.
  struct Case {
    const char* id;
    const char* text;
  } cases[] = {
      {"J-1-67", "12 Elm St"},
      {"J-1-68", "0.5 mi N"},
      {"J-1-69", "240000"},
      {"J-1-72", "06/14/2024"},
      {"J-1-73", "72"},
      {"J-1-75", "2"},
      {"J-1-76", "5"},
      {"J-1-80", "4"},
      {"J-1-82", "1.5"},
      {"J-1-91", "Similar"},
      {"J-1-94", "4000"},
      {"J-1-95", "2000"},
      // The unit prices, as VELDA computes them on leaving the fields.
      {"J-1-96", "120.00"},
      {"J-1-97", "60000"},
      {"J-1-98", "13333"},
      {"J-1-99", "60.00"},
      // The other columns stay as they were.
      {"I-1-34", "3 Other Column"},
  };
  for (const Case& c : cases) EXPECT_EQ(trimmed(r.value(c.id)), c.text) << c.id;
  // The old file became the backup, whatever backup_on_save says.
  EXPECT_TRUE(std::filesystem::exists(in.root / "DATA" / "SMITH.RPK"));
}

TEST(GridPost, OnTheRentalGridItPostsTheRentalFields) {
  CompsInstall in;
  ASSERT_TRUE(test_support::write_report(in.root, "SMITH"));
  comps::SaleRecord s = graded_sale();
  // The rental grid joins city and state in one field, "Springfield, IL", and graded_sale() sets
  // no state.
  s.state = "IL";
  const auto out = comps::post_sale(in.console.con, in.fs, target('F', 1), s);
  ASSERT_EQ(out.status, comps::PostStatus::posted) << out.message;
  EXPECT_EQ(out.message, "Posted into rental comparable #1 of SMITH");
  test_support::SavedReport r(in.root, "SMITH");
  EXPECT_EQ(trimmed(r.value("F-1-1")), "12 Elm St");
  EXPECT_EQ(trimmed(r.value("F-1-2")), "Springfield, IL");
  EXPECT_EQ(trimmed(r.value("F-1-5")), "4");
  EXPECT_EQ(trimmed(r.value("F-1-7")), "72");
  EXPECT_EQ(trimmed(r.value("F-1-11")), "5 2 1");
  EXPECT_EQ(trimmed(r.value("F-1-36")), "");  // comparable #2 untouched
}

TEST(GridPost, AReportInUseIsNotTouched) {
  CompsInstall in;
  ASSERT_TRUE(test_support::write_report(in.root, "SMITH"));
  const std::string before = test_support::file_bytes((in.root / "DATA" / "SMITH.RPT").string());
  report::ReportClaim other;
  // Without this claim the post below would go through and the test would prove nothing, so a
  // failure here ends it.
  ASSERT_EQ(other.take(in.fs, "C:\\DATA\\SMITH.RPT"), report::ClaimResult::held);
  const auto out = comps::post_sale(in.console.con, in.fs, target('H', 1), graded_sale());
  EXPECT_EQ(out.status, comps::PostStatus::in_use);
  EXPECT_EQ(out.message, "Report SMITH is in use");
  EXPECT_EQ(test_support::file_bytes((in.root / "DATA" / "SMITH.RPT").string()), before);
  other.release();
  std::string why;
  const comps::PostTarget missing{"NOBODY", "C:\\DATA\\NOBODY.RPT", target('H', 1).column};
  EXPECT_EQ(comps::column_holder(in.fs, missing, why), std::nullopt);
  EXPECT_EQ(why, "Report NOBODY: no such report");
}

}  // namespace
