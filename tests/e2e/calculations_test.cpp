// The calculations as a user meets them: KEDGE starts VELDA in a terminal,
// the cost approach, a comparable and a rent schedule line are typed in, the
// results show on the screen and reach the saved file.
#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"
#include "form_typing.h"
#include "pty_session.h"
#include "support/saved_report.h"

namespace {

using test_support::SavedReport;
using namespace form_typing;

// A saved field's text without its surrounding blanks.
std::string trimmed(const SavedReport& saved, const char* id) {
  // A value of blanks alone becomes empty: the first erase removes everything, and in the second
  // npos + 1 wraps to 0, which is a valid position in an empty string.
  std::string t = saved.value(id);
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

}  // namespace

TEST(Calculations, CostApproachAndComparableShowTheirResultsAndAreSaved) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();

  // One building line 40 x 30, 2 stories, 55 $/sq.ft.; depreciation in percents.
  ASSERT_TRUE(open_section(s, 'E', "E-1-1")) << s.screen();
  // type leaves the cursor on the next field, so two calls in a row fill neighbouring fields;
  // enter_to is for the gaps.
  type(s, "40");
  type(s, "30");
  ASSERT_TRUE(enter_to(s, "E-1-4")) << s.screen();
  type(s, "2");
  ASSERT_TRUE(enter_to(s, "E-1-6")) << s.screen();
  type(s, "55");
  ASSERT_TRUE(enter_to(s, "E-1-29")) << s.screen();
  s.send("2");  // "%": a choice moves on by itself
  ASSERT_TRUE(s.wait_for("E-1-31")) << s.screen();
  type(s, "10");
  type(s, "5");
  ASSERT_TRUE(enter_to(s, "E-1-39")) << s.screen();
  type(s, "40000");
  // 40 x 30 x 2 stories is 2400 sq.ft., at 55 that is 132000. Depreciation of 10% and 5% takes
  // 13200 and 6600, together 19800, which leaves 112200. With the 40000 for the land the value is
  // 152200, and 40000 / 152200 is 26.28%. The wait is for the last figure of this chain, so the
  // others can be checked at once.
  ASSERT_TRUE(s.wait_for("152200")) << s.screen();
  EXPECT_TRUE(s.contains("132000")) << s.screen();
  EXPECT_TRUE(s.contains("13200")) << s.screen();
  EXPECT_TRUE(s.contains("6600")) << s.screen();
  EXPECT_TRUE(s.contains("-19800")) << s.screen();
  EXPECT_TRUE(s.contains("112200")) << s.screen();
  EXPECT_TRUE(s.contains("Land to Value Ratio: 26.28%")) << s.screen();

  // Alt-O: a rounding step of 5000.
  s.send(kAltO);
  ASSERT_TRUE(s.wait_for("Cost Approach Options")) << s.screen();
  s.send("c");
  ASSERT_TRUE(s.wait_for("Cost Approach Rounding:")) << s.screen();
  // 152200 / 5000 is 30.44, so the value goes to 30 steps, 150000. The ratio follows the rounded
  // value: 40000 / 150000 is 26.67%.
  s.send("5000" + xterm::Enter);
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("150000")) << s.screen();
  EXPECT_TRUE(s.wait_for("Land to Value Ratio: 26.67%")) << s.screen();

  // Comparable #1: price, two lines of units, GBA and rent.
  ASSERT_TRUE(open_section(s, 'I', "I-1-34")) << s.screen();
  ASSERT_TRUE(enter_to(s, "I-1-36")) << s.screen();
  type(s, "240000");
  ASSERT_TRUE(enter_to(s, "I-1-42")) << s.screen();
  // Units first, then rooms in each: 2 units of 5 rooms here and 2 of 4 below make 4 units and 18
  // rooms.
  type(s, "2");
  type(s, "5");
  ASSERT_TRUE(enter_to(s, "I-1-46")) << s.screen();
  type(s, "2");
  type(s, "4");
  ASSERT_TRUE(enter_to(s, "I-1-61")) << s.screen();
  type(s, "4000");
  type(s, "2000");
  // The price of 240000 is divided by the rent of 2000 (120.00), the 4 units (60000), the 18 rooms
  // (13333) and the area of 4000 (60.00).
  ASSERT_TRUE(s.wait_for("120.00")) << s.screen();
  EXPECT_TRUE(s.contains("60000")) << s.screen();
  EXPECT_TRUE(s.contains("13333")) << s.screen();
  EXPECT_TRUE(s.contains("60.00")) << s.screen();

  s.send(kF2);
  // The save lands by rename, so the file is whole once it exists.
  ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPT"); })) << s.screen();
  SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  // Fields nobody typed into are checked as well. H-1-28 takes over the 2400 sq.ft., L-1-19 to
  // L-1-22 repeat the comparable's four figures in another order, and S-1-2 keeps the rounding
  // step, so the step is saved with the report. E-1-42 must hold the rounded value.
  const std::pair<const char*, const char*> expected[] = {
      {"E-1-28", "132000"}, {"E-1-34", "13200"},  {"E-1-35", "6600"},   {"E-1-37", "-19800"},
      {"E-1-38", "112200"}, {"E-1-42", "150000"}, {"H-1-28", "2400"},   {"I-1-63", "120.00"},
      {"I-1-64", "60000"},  {"I-1-65", "13333"},  {"I-1-66", "60.00"},  {"L-1-19", "60000"},
      {"L-1-20", "60.00"},  {"L-1-21", "13333"},  {"L-1-22", "120.00"}, {"S-1-2", "5000"},
  };
  for (auto [id, value] : expected) EXPECT_EQ(trimmed(saved, id), value) << id;
}

TEST(Calculations, ARentScheduleLineGivesItsTotalsAndTheGrossRent) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
  ASSERT_TRUE(open_section(s, 'G', "G-1-1")) << s.screen();
  ASSERT_TRUE(enter_to(s, "G-1-15")) << s.screen();
  type(s, "2");
  // One entry carries three numbers, which H-1-10 to H-1-12 later hold separately as 5, 2 and 1.
  type(s, "5 2 1");
  type(s, "900");
  ASSERT_TRUE(enter_to(s, "G-1-20")) << s.screen();
  type(s, "600");
  ASSERT_TRUE(enter_to(s, "G-1-23")) << s.screen();
  type(s, "650");
  // The rents are for one unit, so two units give 2 x 600 = 1200 and 2 x 650 = 1300.
  ASSERT_TRUE(s.wait_for("1300")) << s.screen();
  EXPECT_TRUE(s.contains("1200")) << s.screen();

  s.send(kF2);
  ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPT"); })) << s.screen();
  SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  // G-1-17 is 2 units x 5 rooms. With a single line filled, the schedule's totals from G-1-67 on
  // equal that line, and the 1300 is carried on into sections H and L.
  const std::pair<const char*, const char*> expected[] = {
      {"G-1-17", "10"},   {"G-1-22", "1200"}, {"G-1-27", "1300"}, {"G-1-67", "2"},    {"G-1-68", "10"},
      {"G-1-70", "1200"}, {"G-1-71", "1300"}, {"G-2-7", "1300"},  {"G-2-9", "1300"},  {"H-1-9", "2"},
      {"H-1-10", "5"},    {"H-1-11", "2"},    {"H-1-12", "1"},    {"H-1-29", "1300"}, {"L-1-2", "2"},
      {"L-1-8", "10"},    {"L-1-11", "1300"},
  };
  for (auto [id, value] : expected) EXPECT_EQ(trimmed(saved, id), value) << id;
}
