// The save never damages the previous report or its backup: the new file is
// written beside it and renamed over it only once complete.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "report/report_file.h"
#include "report_fixture.h"

namespace {

using report::SaveResult;

constexpr const char* kPath = "C:\\SMITH.RPT";

enum class Fault { none, write_error, disk_full_abort };

// backup is the option passed to the save, while backup_exists says whether SMITH.RPK is there
// beforehand, so a case can show that an old backup survives when no new one was asked for.
struct Case {
  const char* name;
  bool backup;
  bool backup_exists;
  Fault fault;
  SaveResult result;
};

const Case kCases[] = {
    {"plain save", false, true, Fault::none, SaveResult::saved},
    {"backup replaces the old backup", true, true, Fault::none, SaveResult::saved},
    {"first backup", true, false, Fault::none, SaveResult::saved},
    {"write error", false, false, Fault::write_error, SaveResult::write_failed},
    {"write error with backup", true, true, Fault::write_error, SaveResult::write_failed},
    {"disk full, abort", false, false, Fault::disk_full_abort, SaveResult::not_saved},
    {"disk full, abort, with backup", true, true, Fault::disk_full_abort, SaveResult::not_saved},
};

TEST_F(ReportTest, SaveOutcomesLeaveOldFilesExactlyAsTheyWere) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // An empty folder for each case, because the file count at the end of the loop would also
    // count leftovers of the case before.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    write_file("SMITH.RPT", "old report");
    if (c.backup_exists) write_file("SMITH.RPK", "old backup");
    // Both faults outlive a pass of the loop, so each is set or cleared every time; -1 lets the
    // write run to its end.
    fs.fail_write_after = c.fault == Fault::write_error ? 300 : -1;
    fs.fake_free_space.reset();
    if (c.fault == Fault::disk_full_abort) {
      fs.fake_free_space = 100;
      // The prompt takes a lower-case a as Abort. In the other cases no key is queued, so an
      // unexpected prompt would throw OutOfKeys.
      headless.push_key('a');
    }
    values.set(0, "new");

    EXPECT_EQ(report::save_report(rep, con, fs, kPath, {.backup = c.backup}), c.result);
    EXPECT_EQ(headless.keys_left(), 0u);
    bool saved = c.result == SaveResult::saved;
    std::string now = read_file("SMITH.RPT");
    if (saved) {
      EXPECT_EQ(now.substr(0, 5), "1025:");
      EXPECT_EQ(now.size(), report::report_file_size(values));
    } else {
      EXPECT_EQ(now, "old report");
    }
    if (saved && c.backup)
      EXPECT_EQ(read_file("SMITH.RPK"), "old report");
    else if (c.backup_exists)
      EXPECT_EQ(read_file("SMITH.RPK"), "old backup");
    else
      EXPECT_FALSE(exists("SMITH.RPK"));
    // No temporary or set-aside file stays behind.
    EXPECT_EQ(file_count(), 1u + (exists("SMITH.RPK") ? 1u : 0u));
  }
}

TEST_F(ReportTest, DiskFullPromptRetriesUntilAbort) {
  fs.fake_free_space = 100;
  // With no key to answer, the prompt is left on the screen.
  EXPECT_THROW(report::save_report(rep, con, fs, kPath), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(24, 0, 28), "Disk Full!: A=Abort/R=Retry ");
  EXPECT_EQ(headless.attr_at(24, 0), 0x19);
  EXPECT_EQ(video.cursor_row, 24);
  EXPECT_EQ(video.cursor_col, 27);

  headless.push_keys({'x', 'R', '\r', 'A'});  // x is refused; R and Enter check again
  // The first call has beeped already, so only the difference counts.
  int beeps = headless.beeps();
  // The faked 100 still holds, so each recheck finds the disk full: prompt, x refused, R, prompt,
  // Enter, prompt, A.
  EXPECT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::not_saved);
  EXPECT_EQ(headless.beeps() - beeps, 4);  // three prompts and the refused key
  EXPECT_EQ(headless.text_at(24, 0, 76), std::string(76, ' '));
  EXPECT_FALSE(exists("SMITH.RPT"));
}

TEST_F(ReportTest, JustEnoughSpaceSaves) {
  // Free space equal to the file's size is enough; were it refused, the prompt would find no key
  // and throw.
  fs.fake_free_space = report::report_file_size(values);
  EXPECT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
}

}  // namespace
