// The data service as a user meets it: Alt-M in the market grid of one
// report lists the comparables of the others, and one posted comes back in
// the grid with its unit prices.
#include <gtest/gtest.h>

#include "e2e_fixture.h"
#include "pty_session.h"
#include "support/saved_report.h"
#include "support/written_report.h"

namespace {

// An xterm sends Alt with a letter as Esc followed by that letter.
const std::string kF1 = "\x1bOP", kAltM = "\x1bm";

// A saved report whose comparable `column` (1-3) is a sale on `street`.
void write_with_comparable(const E2eInstallation& inst, const std::string& name, char section,
                           const std::string& street) {
  // ASSERT_TRUE returns from this helper only; a test that calls it goes on after a failure,
  // though it is marked as failed.
  ASSERT_TRUE(test_support::write_report(inst.dir, name, [&](const form::Form&, form::FieldValues& v) {
    const int base = 33 * (section - 'H');
    auto id = [&](int r) { return std::string(1, section) + "-1-" + std::to_string(base + r + 1); };
    v.set_by_id(id(0), street);
    v.set_by_id(id(2), "240000");
    v.set_by_id(id(5), "06/14/2024");
    v.set_by_id(id(8), "2");
    v.set_by_id(id(9), "5");
    v.set_by_id(id(12), "2");
    v.set_by_id(id(13), "4");
    v.set_by_id(id(27), "4000");
    v.set_by_id(id(28), "2000");
  }));
}

}  // namespace

TEST(DataService, AltMListsOtherReportsComparablesAndPostsOneIntoTheGrid) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  // The two sales stand in different sections, so the list must look beyond the first comparable
  // of a report.
  write_with_comparable(inst, "SMITH", 'I', "12 Elm St");
  write_with_comparable(inst, "JONES", 'K', "40 Oak Rd");
  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "THIRD"}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
  s.send(kF1);
  ASSERT_TRUE(s.wait_for("Please Make a Selection")) << s.screen();
  s.send("J");
  ASSERT_TRUE(s.wait_for("MARKET DATA ANALYSIS")) << s.screen();
  s.send(kAltM);
  ASSERT_TRUE(s.wait_for("Import Market Grid Data from Data Service? Y")) << s.screen();
  s.send("y");
  ASSERT_TRUE(s.wait_for("DATA SERVICE - Comparable Sales for THIRD", 15000)) << s.screen();
  ASSERT_TRUE(s.wait_for("2 of 2")) << s.screen();
  EXPECT_TRUE(s.contains("12 Elm St")) << s.screen();
  EXPECT_TRUE(s.contains("40 Oak Rd")) << s.screen();
  // Typing narrows the list without regard to case: elm finds 12 Elm St, and the count falls from
  // 2 of 2 to 1 of 2. Waiting for that count first makes sure the other sale has had its chance to
  // disappear.
  s.send("elm");
  ASSERT_TRUE(s.wait_for("Find: elm")) << s.screen();
  ASSERT_TRUE(s.wait_for("1 of 2")) << s.screen();
  EXPECT_FALSE(s.contains("40 Oak Rd")) << s.screen();
  s.send(xterm::Enter);
  ASSERT_TRUE(s.wait_for("Comparable Sale")) << s.screen();
  s.send("2");
  ASSERT_TRUE(s.wait_for("Posted into comparable #2 of THIRD")) << s.screen();
  s.send(" ");
  s.send(xterm::F3);
  ASSERT_TRUE(s.wait_for("J-1-", 15000)) << s.screen();
  ASSERT_TRUE(s.wait_for("MARKET DATA ANALYSIS")) << s.screen();
  // Comparable #2 is the third column of the grid, from screen column 40.
  EXPECT_NE(s.row(3).find("│___________________│12 Elm St__________│"), std::string::npos) << s.screen();
  // The unit prices follow from the figures written above for a price of 240000: divided by 2000
  // it gives 120.00, by 2 + 2 = 4 units 60000, by 2 x 5 + 2 x 4 = 18 rooms 13333, and by 4000
  // square feet 60.00.
  EXPECT_NE(s.row(19).find("│Rent Mult.  120.00 │"), std::string::npos) << s.screen();
  EXPECT_NE(s.row(20).find("│Price/Unit   60000 │"), std::string::npos) << s.screen();
  EXPECT_NE(s.row(21).find("│Price/Room   13333 │"), std::string::npos) << s.screen();
  EXPECT_NE(s.row(22).find("│Price/S.F.   60.00 │"), std::string::npos) << s.screen();
  leave_velda_and_kedge(s);
  // VELDA was left without saving, so an address found in the file now was written there before
  // the exit. J-1-67 is the first field of section J, 33 x 2 + 1, and only the 9 characters of the
  // address are compared.
  test_support::SavedReport third(inst.dir, "THIRD");
  EXPECT_EQ(third.value("J-1-67").substr(0, 9), "12 Elm St");
}
