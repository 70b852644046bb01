/*
 * Writes small reports to a temporary install and checks which sales the index takes from them.
 * refresh_reports() goes through the report folder and reads what changed since the last run,
 * while add_report() stores one named report or one column of it. In both, a report's earlier
 * sales are replaced and not doubled, which the counts and the listing from sources() show.
 */
#include "comps/report_index.h"

#include <gtest/gtest.h>

#include <fstream>

#include "comps_fixture.h"
#include "support/written_report.h"

namespace {

using comps_test::CompsInstall;

// A report with a subject and comparable #2; comparable #1 and #3 empty.
void write_graded(CompsInstall& in, const std::string& name, const std::string& street) {
  // ASSERT_TRUE leaves just this helper, not the calling test. The subject is the same in each
  // report written, so two reports have equal sale dates and the order among equals can be
  // checked.
  ASSERT_TRUE(test_support::write_report(in.root, name, [&](const form::Form&, form::FieldValues& v) {
    v.set_by_id("A-1-6", "Springfield");
    v.set_by_id("A-1-8", "IL");
    v.set_by_id("H-1-1", "1 Subject Way");
    v.set_by_id("H-1-3", "250000");
    v.set_by_id("H-1-6", "5/2/2024");
    v.set_by_id("J-1-67", street);
    v.set_by_id("J-1-69", "240000");
    v.set_by_id("J-1-72", "6/14/2024");
    v.set_by_id("J-1-75", "2");
    v.set_by_id("J-1-94", "4000");
  }));
}

// An empty query matches every sale, so this lists the store in search order. The limit of 50 is
// far above the four sales stored here.
std::vector<std::string> sources(comps::ComparablesStore& store) {
  std::vector<std::string> out;
  for (auto& s : store.search({}, 50)) out.push_back(s.source + ": " + s.address);
  return out;
}

TEST(ReportIndex, RefreshStoresSubjectsAndComparablesOfChangedReportsOnly) {
  CompsInstall in;
  auto store = in.open_sqlite();
  write_graded(in, "SMITH", "12 Elm St");
  write_graded(in, "JONES", "40 Oak Rd");
  // A file with the right ending but the wrong content must be named in skipped without stopping
  // the run.
  std::ofstream(in.root / "DATA" / "BROKEN.RPT") << "not a report";
  std::vector<std::pair<int, int>> seen;
  auto r = comps::refresh_reports(*store, in.settings(), in.fs, 7, [&](int d, int t) { seen.emplace_back(d, t); });
  // The broken file counts among the reports seen but not among those indexed. Each of the two
  // good ones gives a subject and one comparable, so four sales.
  EXPECT_EQ(r.reports, 3);
  EXPECT_EQ(r.indexed, 2);
  EXPECT_EQ(r.sales, 4);
  EXPECT_EQ(r.skipped, std::vector<std::string>{"BROKEN: not a report of this form"});
  // Progress also counts the skipped file, so the last call is 3 of 3.
  EXPECT_EQ(seen.back(), (std::pair<int, int>{3, 3}));
  // Newest sale first; of one day, the one stored last.
  EXPECT_EQ(sources(*store),
            (std::vector<std::string>{"SMITH comp 2: 12 Elm St", "JONES comp 2: 40 Oak Rd",
                                      "SMITH subject: 1 Subject Way", "JONES subject: 1 Subject Way"}));
  // The words of a query may match in different fields: "spring" is the start of the city here.
  // Both subjects match, and the limit of 1 keeps one.
  const auto subject = store->search({"subject spring"}, 1);
  ASSERT_EQ(subject.size(), 1u);
  EXPECT_EQ(subject[0].state, "IL");
  EXPECT_EQ(subject[0].column, 1);

  // Nothing changed: nothing is read again.
  r = comps::refresh_reports(*store, in.settings(), in.fs, 8);
  EXPECT_EQ(r.indexed, 0);
  // A report saved again replaces what was stored for it.
  write_graded(in, "SMITH", "99 Maple Dr");
  // The file time is pushed five seconds ahead so that the second save cannot carry the same time
  // as the first, however coarse the file system's clock is.
  std::filesystem::last_write_time(in.root / "DATA" / "SMITH.RPT",
                                   std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  r = comps::refresh_reports(*store, in.settings(), in.fs, 9);
  EXPECT_EQ(r.indexed, 1);
  // SMITH's old comparable must be gone, not kept beside the new one, and the total stays at four.
  EXPECT_EQ(store->count({"elm"}), 0);
  EXPECT_EQ(store->count({"maple"}), 1);
  EXPECT_EQ(store->count_all(), 4);
  EXPECT_EQ(comps::indexing_text(412, 1000), "Indexing 412 of 1,000 reports");
}

TEST(ReportIndex, AddStoresOneReportOrOneColumnByHand) {
  CompsInstall in;
  auto store = in.open_sqlite();
  write_graded(in, "SMITH", "12 Elm St");
  // The cases share one store, so stored is a running total and their order matters. Column 1 is
  // the subject, so column 3 is comparable #2 and column 2 the empty comparable #1. Adding the
  // whole report after column 3 gives 2 sales, not 3.
  struct Case {
    const char* name;
    std::optional<int> column;
    bool ok;
    const char* message;
    int64_t stored;
  } cases[] = {
      {"SMITH", 3, true, "SMITH: 1 sale stored", 1},
      {"SMITH", 3, true, "SMITH: 1 sale stored", 1},  // again: replaced, not doubled
      {"SMITH", 2, false, "SMITH: column 2 is empty", 1},
      {"SMITH", std::nullopt, true, "SMITH: 2 sales stored", 2},
      {"NOBODY", std::nullopt, false, "NOBODY: no such report", 2},
      {"../X", std::nullopt, false, "../X: Invalid report name", 2},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(comps::add_report(*store, in.settings(), in.fs, c.name, c.column, 1, message), c.ok) << c.name;
    // Compares just the beginning, so a message may go on after the expected text.
    EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(store->count_all(), c.stored) << c.name << " " << message;
  }
}

}  // namespace
