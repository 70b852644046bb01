#include "report/conversion_plan.h"

#include <gtest/gtest.h>

#include "report/report_header.h"

namespace {

using report::conversion_plan;
using report::ConversionPlan;

TEST(ConversionPlan, ReportVersions) {
  struct Case {
    int version;
    std::optional<ConversionPlan> plan;
  };
  const Case cases[] = {
      {3, ConversionPlan{{713, 1}, {715, 1}, {897, 154}, {1051, 20}}},
      {4, ConversionPlan{{1051, 20}}},
      {5, ConversionPlan{}},
      {2, std::nullopt},
      {1, std::nullopt},
      {6, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(conversion_plan(c.version, report::kReportVersion, report::kReportAdditions), c.plan) << c.version;
}

TEST(ConversionPlan, PositionsMoveWithLaterInsertions) {
  // Version 2 put one value at 2 (of a, b, c: a b X c); version 3 put three at
  // the front (Y Y Y a b X c).
  const report::AddedFields table[] = {{1, 2, 1}, {2, 0, 3}, {0, 0, 0}};
  EXPECT_EQ(conversion_plan(1, 3, table), (ConversionPlan{{0, 3}, {5, 1}}));
  EXPECT_EQ(conversion_plan(2, 3, table), (ConversionPlan{{0, 3}}));
  // A current version below the last entries leaves them out.
  EXPECT_EQ(conversion_plan(1, 2, table), (ConversionPlan{{2, 1}}));
}

TEST(ConversionPlan, CursorSkipsEachPlannedValueOnce) {
  report::PlanCursor cursor(*conversion_plan(3, report::kReportVersion, report::kReportAdditions));
  int read = 0;
  std::vector<int> skipped;
  for (int seq = 0; seq < 1071; ++seq) {
    if (cursor.missing(seq))
      skipped.push_back(seq);
    else
      ++read;
  }
  EXPECT_EQ(read, 895);
  ASSERT_EQ(skipped.size(), 176u);
  EXPECT_EQ(skipped[0], 713);
  EXPECT_EQ(skipped[1], 715);
  EXPECT_EQ(skipped[2], 897);
  EXPECT_EQ(skipped.back(), 1070);
}

}  // namespace
