// Crash trials of the report save: killed before each system call it makes,
// the saver leaves NAME.RPT complete, old or new, and the next start opens it
// without a blank form and without a leftover of the dead save.
#include <gtest/gtest.h>

#include <cstdio>

#include <random>

#include "crash_trial.h"
#include "report/report_start.h"
#include "report_fixture.h"

namespace {

using report::LoadResult;
using report::SaveResult;
using report::StartResult;

constexpr const char* kPath = "C:\\SMITH.RPT";

class ReportCrashTest : public ReportTest {
 protected:
  void fill(const std::string& text, bool full) {
    for (int seq = 0; seq < values.count(); ++seq) {
      const int w = width(seq);
      values.set(seq, full ? std::string(static_cast<size_t>(w), text[seq % text.size()]) : seq == 0 ? text : "");
    }
  }
  bool no_leftovers() const {
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().ends_with(".saving")) return false;
    return true;
  }
  // What the next start finds: the field 0 text it opens on, "" for a blank report.
  std::string next_start() {
    form::FieldValues after_values(form);
    form::EditorPosition after_at;
    report::Report after(after_values, after_at);
    headless.push_keys({'\r', ' '});  // in case a recovery question and its message come up
    const StartResult r = report::open_report_at_start(after, con, fs, kPath);
    while (headless.keys_left() > 0) headless.read_key();
    return r == StartResult::created ? std::string() : after_values.get(0);
  }
};

TEST_F(ReportCrashTest, AKillAtAnyStepLeavesTheOldOrTheNewReport) {
  struct Case {
    const char* name;
    bool full;        // every field filled to its width: a save of many writes
    bool old_exists;  // a report on the disk before the save
    bool backup;      // the end-of-work save with its backup
    bool old_backup;  // a backup already there
  } cases[] = {
      {"small, backup over an old backup", false, true, true, true},
      {"full, backup over an old backup", true, true, true, true},
      {"full, first backup", true, true, true, false},
      {"full, no backup", true, true, false, false},
      {"small, no backup", false, true, false, true},
      {"full, first save", true, false, false, false},
      {"small, first save with backup asked", false, false, true, false},
  };
  int kills = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill("old", c.full);
    const std::string old_report = report::encode_report(rep), old_first = values.get(0);
    fill("new", c.full);
    const std::string new_report = report::encode_report(rep), new_first = values.get(0);
    fill("bak", false);
    const std::string old_backup = report::encode_report(rep);
    fill("new", c.full);
    for (int k = 0;; ++k) {
      SCOPED_TRACE(::testing::Message() << "killed before call " << k);
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      if (c.old_exists) write_file("SMITH.RPT", old_report);
      if (c.old_backup) write_file("SMITH.RPK", old_backup);
      const bool killed =
          crash_trial::killed_at(k, [&] { report::write_report(rep, fs, kPath, "RPT", {.backup = c.backup}); });
      const std::string now = exists("SMITH.RPT") ? read_file("SMITH.RPT") : "<none>";
      const std::string before = c.old_exists ? old_report : "<none>";
      EXPECT_TRUE(now == before || now == new_report) << now.size() << " bytes";
      if (c.backup && c.old_exists) {
        const std::string backup = exists("SMITH.RPK") ? read_file("SMITH.RPK") : "<none>";
        EXPECT_TRUE(backup == old_report || backup == (c.old_backup ? old_backup : "<none>"));
        if (now == new_report) {
          EXPECT_TRUE(backup == old_report) << "the new report never stands without the backup";
        }
      }
      const std::string opened = next_start();
      if (c.old_exists) {
        EXPECT_TRUE(opened == old_first || opened == new_first) << "opened on \"" << opened << "\"";
      }
      EXPECT_TRUE(no_leftovers());
      if (!killed) break;
      ++kills;
    }
  }
  std::printf("%s: %d kill points\n", "report save", kills);
  EXPECT_GE(kills, 70);  // every step of every save was a kill point
}

// A damaged file kept aside by the first save: at every kill the report is
// the damaged file or the new report, and the kept copy, when there, is whole.
TEST_F(ReportCrashTest, AKillWhileADamagedFileIsKeptAside) {
  const std::string damaged(5000, 'z');
  fill("new", true);
  const std::string new_report = report::encode_report(rep);
  int kills = 0;
  for (int k = 0;; ++k) {
    SCOPED_TRACE(::testing::Message() << "killed before call " << k);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    write_file("SMITH.RPT", damaged);
    rep.damaged_path = kPath;
    rep.keep_damaged_as = "C:\\SMITH.BAD";
    const bool killed = crash_trial::killed_at(k, [&] { report::write_report(rep, fs, kPath, "RPT"); });
    const std::string now = read_file("SMITH.RPT");
    EXPECT_TRUE(now == damaged || now == new_report) << now.size() << " bytes";
    if (exists("SMITH.BAD")) {
      EXPECT_TRUE(read_file("SMITH.BAD") == damaged);
    }
    if (now == new_report) {
      EXPECT_TRUE(exists("SMITH.BAD")) << "the damaged file is never lost";
    }
    EXPECT_TRUE(next_start() == (now == new_report ? values.get(0) : std::string()));
    EXPECT_TRUE(no_leftovers());
    if (!killed) break;
    ++kills;
  }
  std::printf("damaged report save: %d kill points\n", kills);
  EXPECT_GE(kills, 10);
}

// The long run, by hand: VELDA_CRASH_TRIALS=1000 test_report --gtest_filter=*RandomMoments*
TEST_F(ReportCrashTest, RandomMomentsOfARunOfSaves) {
  const int trials = crash_trial::random_trials();
  if (trials == 0) GTEST_SKIP() << "set VELDA_CRASH_TRIALS for the long run";
  std::mt19937 rng(20261225);
  fill("a", true);
  const std::string a = report::encode_report(rep);
  fill("b", true);
  const std::string b = report::encode_report(rep);
  int inside = 0, lost = 0;
  for (int t = 0; t < trials; ++t) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    write_file("SMITH.RPT", a);
    inside += crash_trial::killed_at_random(rng, [&](int round) {
      fill(round % 2 ? "a" : "b", true);
      report::write_report(rep, fs, kPath, "RPT", {.backup = true});
    });
    const std::string now = exists("SMITH.RPT") ? read_file("SMITH.RPT") : "";
    const std::string opened = next_start();
    if ((now != a && now != b) || opened.empty()) ++lost;
    if (!no_leftovers()) ++lost;
  }
  std::printf("report saves: %d trials, %d kills inside a save, %d reports lost\n", trials, inside, lost);
  EXPECT_EQ(lost, 0);
}

}  // namespace
