// Crash trials of the addendum save: killed before each system call it makes,
// and at random moments of a run of saves. The file is always whole, old or
// new, and the report's next start leaves no temporary.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "addendum_fixture.h"
#include "crash_trial.h"
#include "report/abandoned_saves.h"

namespace {

class AddendumCrashTest : public AddendumTest {
 protected:
  // The lines of section 3 as saved; the bytes of the file they make.
  std::string save_bytes(const std::string& text) {
    set_lines(3, {{text, 1}});
    EXPECT_TRUE(text::save_addendum(writer.addendum, fs));
    return read_file("ADD/SMITH.RPA");
  }
  // What VELDA's start on SMITH does in the addendum folder; true when no
  // temporary is left there.
  bool next_start_leaves_nothing() {
    report::remove_abandoned_saves_beside(fs, "C:\\ADD\\SMITH.RPA", "RPT", "SMITH");
    for (const auto& e : std::filesystem::directory_iterator(root + "/ADD"))
      if (e.path().filename().string().ends_with(".saving")) return false;
    return true;
  }
};

TEST_F(AddendumCrashTest, AKillAtAnyStepLeavesTheOldOrTheNewFile) {
  const std::string a = save_bytes(std::string(70, 'a')), b = save_bytes("short b");
  int kills = 0;
  for (int k = 0;; ++k) {
    SCOPED_TRACE(::testing::Message() << "killed before call " << k);
    put_file("ADD/SMITH.RPA", a);
    const bool killed = crash_trial::killed_at(k, [&] { text::save_addendum(writer.addendum, fs); });
    const std::string now = read_file("ADD/SMITH.RPA");
    EXPECT_TRUE(now == a || now == b) << now.size() << " bytes";
    EXPECT_TRUE(next_start_leaves_nothing());
    if (!killed) break;
    ++kills;
  }
  std::printf("addendum save: %d kill points\n", kills);
  EXPECT_GE(kills, 5);
}

// The long run, by hand: VELDA_CRASH_TRIALS=1000 test_text --gtest_filter=*RandomMoments*
TEST_F(AddendumCrashTest, RandomMomentsOfARunOfAddendumSaves) {
  const int trials = crash_trial::random_trials();
  if (trials == 0) GTEST_SKIP() << "set VELDA_CRASH_TRIALS for the long run";
  std::mt19937 rng(20261225);
  const std::string long_text(70, 'l');
  const std::string a = save_bytes(long_text), b = save_bytes("short");
  int inside = 0, lost = 0, left = 0;
  for (int t = 0; t < trials; ++t) {
    put_file("ADD/SMITH.RPA", a);
    inside += crash_trial::killed_at_random(rng, [&](int round) {
      set_lines(3, {{round % 2 ? long_text : std::string("short"), 1}});
      text::save_addendum(writer.addendum, fs);
    });
    const std::string now = read_file("ADD/SMITH.RPA");
    if (now != a && now != b) ++lost;
    if (!next_start_leaves_nothing()) ++left;
  }
  std::printf("addendum saves: %d trials, %d kills inside a save, %d files lost or corrupt, %d temporaries left\n",
              trials, inside, lost, left);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(left, 0);
}

}  // namespace
