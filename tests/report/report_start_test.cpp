// The start on a report: a missing report is recovered from its newest
// complete copy when the user agrees, a file that cannot be read ends the run
// without touching it, and a save keeps the old file's mode and refuses a
// read-only one.
#include "report/report_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/io_faults.h"
#include "platform/program_exit.h"
#include "report/report_claim.h"
#include "report_fixture.h"
#include "support/dead_pid.h"

namespace {

using platform::IoOp;
using report::LoadResult;
using report::SaveResult;
using report::StartResult;

constexpr const char* kPath = "C:\\SMITH.RPT";

class ReportStartTest : public ReportTest {
 protected:
  // The bytes of a report whose first field holds `text`.
  std::string report_with(const std::string& text) {
    values.set(0, text);
    std::string bytes = report::encode_report(rep);
    values.set(0, "");
    return bytes;
  }
  void age(const std::string& name, int seconds_ago) {
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds_ago);
    std::filesystem::last_write_time(dir / name, when);
  }
  std::string dead_temp_name(const std::string& target = "SMITH.RPT") {
    return "." + target + "." + std::to_string(test_support::ended_process_id()) + ".q1w2e3.saving";
  }
};

TEST_F(ReportStartTest, AMissingReportIsRecoveredFromItsNewestCompleteCopy) {
  struct Case {
    const char* name;
    bool backup, aside, temp;
    bool temp_complete;
    std::string expect;  // what field 0 holds after the start; empty: a blank report
  } cases[] = {
      {"backup only", true, false, false, true, "from backup"},
      {"the aside file is newer than the backup", true, true, false, true, "from aside"},
      {"an interrupted save is newest", true, true, true, true, "from temp"},
      {"a cut temporary is no copy", true, false, true, false, "from backup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string temp = dead_temp_name();
    if (c.backup) write_file("SMITH.RPK", report_with("from backup")), age("SMITH.RPK", 300);
    if (c.aside) write_file("SMITH.RP$", report_with("from aside")), age("SMITH.RP$", 200);
    if (c.temp) {
      std::string bytes = report_with("from temp");
      if (!c.temp_complete) bytes.resize(bytes.size() / 2);
      write_file(temp, bytes);
      age(temp, 100);
    }
    headless.push_keys({'\r', ' '});  // the question's default, then the message
    EXPECT_EQ(report::open_report_at_start(rep, con, fs, kPath), StartResult::recovered);
    EXPECT_EQ(headless.keys_left(), 0u);
    EXPECT_EQ(values.get(0), c.expect.substr(0, width(0)));
    // Written back under its own name at once; no temporary of a dead save stays.
    form::FieldValues again_values(form);
    form::EditorPosition again_at;
    report::Report again(again_values, again_at);
    ASSERT_EQ(report::load_report(again, fs, kPath), LoadResult::loaded);
    EXPECT_EQ(again_values.get(0), values.get(0));
    EXPECT_FALSE(exists(temp));
    // The aside file of the old save order does not outlive the save.
    EXPECT_FALSE(exists("SMITH.RP$"));
  }
}

// Opening SMITH clears its own cut-off saves and those of files of no report,
// never another report's: JONES's may be the only copy of a new JONES, which
// its own start offers.
TEST_F(ReportStartTest, OpeningOneReportLeavesAnotherReportsInterruptedSave) {
  write_file("SMITH.RPT", report_with("smith"));
  struct Case {
    const char* target;
    bool removed;
  } cases[] = {
      {"SMITH.RPT", true}, {"smith.rpk", true},  {"SMITH.BAD", true},  {"A-1-21.RPD", true},
      {"NOTES.TXT", true}, {"JONES.RPT", false}, {"JONES.RPK", false}, {"JONES.RPA", false},
  };
  std::vector<std::string> temps;
  for (const Case& c : cases) {
    temps.push_back(dead_temp_name(c.target));
    write_file(temps.back(), report_with("cut off"));
  }
  EXPECT_EQ(report::open_report_at_start(rep, con, fs, kPath), StartResult::existing);
  for (size_t i = 0; i < temps.size(); ++i) EXPECT_EQ(exists(temps[i]), !cases[i].removed) << cases[i].target;

  // JONES's start then offers its interrupted save.
  headless.push_keys({'\r', ' '});
  EXPECT_EQ(report::open_report_at_start(rep, con, fs, "C:\\JONES.RPT"), StartResult::recovered);
  EXPECT_EQ(values.get(0), "cut off");
}

TEST_F(ReportStartTest, TheQuestionNamesTheCopyAndNoStartsBlank) {
  write_file("SMITH.RPK", report_with("kept"));
  headless.push_keys({'n'});
  EXPECT_EQ(report::open_report_at_start(rep, con, fs, kPath), StartResult::created);
  EXPECT_EQ(values.get(0), "");
  EXPECT_EQ(read_file("SMITH.RPK"), report_with("kept")) << "the backup is left as it was";
  headless.push_keys({});
  EXPECT_THROW(report::open_report_at_start(rep, con, fs, kPath), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(24, 0, 56), "SMITH.RPT is missing. Open its backup SMITH.RPK <Y/N>? Y");
}

TEST_F(ReportStartTest, AReportThatCannotBeReadEndsTheRunAndIsLeftAlone) {
  struct Case {
    const char* name;
    IoOp op;
    int error;
    const char* reason;
  } cases[] = {
      {"no permission", IoOp::open, EACCES, "Permission denied"},
      {"a read error", IoOp::read, EIO, "Input/output error"},
  };
  const std::string good = report_with("precious");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("SMITH.RPT", good);
    platform::ScopedIoFault fault([&](IoOp op, const char*) { return op == c.op ? c.error : 0; });
    try {
      report::open_report_at_start(rep, con, fs, kPath);
      ADD_FAILURE() << "no exit";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, 1);
      EXPECT_EQ(e.text, std::string("Cannot read C:\\SMITH.RPT: ") + c.reason);
    }
    EXPECT_EQ(read_file("SMITH.RPT"), good);
    EXPECT_EQ(file_count(), 1u) << "never renamed to .BAD, never replaced";
  }
  // A folder in the report's place.
  std::filesystem::remove(dir / "SMITH.RPT");
  std::filesystem::create_directories(dir / "SMITH.RPT");
  try {
    report::open_report_at_start(rep, con, fs, kPath);
    ADD_FAILURE() << "no exit";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.text, "Cannot read C:\\SMITH.RPT: Is a directory");
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "SMITH.RPT"));
}

TEST_F(ReportStartTest, ASaveKeepsTheModeAndRefusesAReadOnlyReport) {
  write_file("SMITH.RPT", report_with("old"));
  std::filesystem::permissions(dir / "SMITH.RPT",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  values.set(0, "new");
  ASSERT_EQ(report::write_report(rep, fs, kPath, "RPT", {.backup = true}), SaveResult::saved);
  for (const char* name : {"SMITH.RPT", "SMITH.RPK"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
  const std::string before = read_file("SMITH.RPT");
  std::filesystem::permissions(dir / "SMITH.RPT", std::filesystem::perms::owner_read);
  values.set(0, "newer");
  EXPECT_EQ(report::write_report(rep, fs, kPath, "RPT"), SaveResult::write_failed);
  EXPECT_EQ(rep.save_error, EACCES);
  EXPECT_EQ(read_file("SMITH.RPT"), before);
}

// Each step of the save failing once with each error a disk gives: the report
// and its backup are as they were (or, once the report is replaced, the new
// report and the old one as the backup), and the failure is reported.
TEST_F(ReportStartTest, EachFailingStepOfASaveIsAFailedSave) {
  const std::string old_report = report_with("old"), old_backup = report_with("older");
  values.set(0, "new");
  const std::string new_report = report::encode_report(rep);
  for (IoOp op :
       {IoOp::open, IoOp::write, IoOp::sync, IoOp::stat, IoOp::chmod, IoOp::link, IoOp::rename, IoOp::sync_dir}) {
    for (int error : {ENOSPC, EIO, EACCES}) {
      SCOPED_TRACE(::testing::Message() << "op " << static_cast<int>(op) << " errno " << error);
      std::filesystem::remove(dir / "SMITH.RPK");
      write_file("SMITH.RPT", old_report);
      write_file("SMITH.RPK", old_backup);
      bool hit = false;
      platform::ScopedIoFault fault([&](IoOp o, const char*) {
        if (o != op || hit) return 0;
        hit = true;
        return error;
      });
      const SaveResult result = report::write_report(rep, fs, kPath, "RPT", {.backup = true});
      const std::string now = read_file("SMITH.RPT");
      if (op == IoOp::sync_dir) {
        // After the rename: saved, and the disk's silence is told.
        EXPECT_EQ(result, SaveResult::saved);
        EXPECT_TRUE(rep.save_unconfirmed);
        EXPECT_TRUE(now == new_report);
        EXPECT_TRUE(read_file("SMITH.RPK") == old_report);
      } else {
        EXPECT_EQ(result, SaveResult::write_failed);
        EXPECT_EQ(rep.save_error, error);
        EXPECT_TRUE(now == old_report);
        EXPECT_TRUE(read_file("SMITH.RPK") == old_backup);
      }
      EXPECT_EQ(file_count(), 2u);
    }
  }
}

TEST_F(ReportStartTest, AClaimedReportIsInUseUntilItsHolderLetsGo) {
  report::ReportClaim mine;
  ASSERT_EQ(mine.take(fs, kPath), report::ClaimResult::held);
  const pid_t child = fork();
  if (child == 0) {
    report::ReportClaim theirs;
    _exit(theirs.take(fs, kPath) == report::ClaimResult::in_use && report::report_in_use(fs, kPath) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // A program without the claim never saves over the holder's report.
  if (fork() == 0) {
    write_file("SMITH.RPT", "holder's");
    form::FieldValues other_values(form);
    form::EditorPosition other_at;
    report::Report other(other_values, other_at);
    other_values.allocate_values();
    const bool refused = report::write_unclaimed_report(other, fs, kPath, "RPT") == SaveResult::write_failed &&
                         other.save_error == EBUSY;
    _exit(refused ? 0 : 1);
  }
  wait(&status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_file("SMITH.RPT"), "holder's");
  mine.release();
  EXPECT_FALSE(report::report_in_use(fs, kPath));
  EXPECT_EQ(report::write_unclaimed_report(rep, fs, kPath, "RPT"), SaveResult::saved);
  // A holder that dies leaves the claim free for the next one.
  const pid_t holder = fork();
  if (holder == 0) {
    report::ReportClaim c;
    c.take(fs, kPath);
    raise(SIGKILL);
  }
  waitpid(holder, &status, 0);
  EXPECT_EQ(mine.take(fs, kPath), report::ClaimResult::held);
}

}  // namespace
