#include "velda/form_main.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "console/console.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/headless.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "platform/safe_writer.h"
#include "report/report_claim.h"
#include "report/report_file.h"
#include "runtime/launcher_block.h"
#include "support/dead_pid.h"
#include "velda_install.h"

namespace {

// VELDA on a temporary installation, as KEDGE leaves it.
struct VeldaRun : ::testing::Test {
  velda_test::VeldaInstall inst{"form_main"};
  std::filesystem::path& root = inst.root;
  std::unique_ptr<platform::Block>& block = inst.block;
  std::unique_ptr<frame::Program>& program = inst.program;
  velda_test::WatchedKeys*& keys = inst.keys;
  std::string screen_at_exit;

  void fresh_program() { inst.fresh_program(); }
  // Runs VELDA to its end; the exit code.
  int run(std::vector<std::string> args) {
    int code = inst.run_velda(args);
    screen_at_exit = keys->dump();
    return code;
  }
  std::string next() { return frame::read_next_command(block.get()); }
  std::string back() { return frame::read_return_command(block.get()); }
  bool saved() { return std::filesystem::exists(inst.report_file("SMITH")); }
  std::string line(int row) { return keys->row_text(row); }
};

}  // namespace

TEST_F(VeldaRun, WithoutAReportNameItGoesBackAndWritesNoSlot) {
  frame::write_next_command(block.get(), "untouched");
  EXPECT_EQ(run({}), 0);
  EXPECT_EQ(line(23).substr(0, 27), "Loading Previous Program...");
  EXPECT_EQ(next(), "untouched");
}

TEST_F(VeldaRun, ABadReportNameEndsWithCodeOne) {
  keys->push_key(key::Enter);
  EXPECT_EQ(run({"../x"}), 1);
  EXPECT_FALSE(std::filesystem::exists(root / "x.RPT"));
}

TEST_F(VeldaRun, EscYLeavesWithoutSavingAndF3InTheWarningSaves) {
  keys->push_text("F-1\r");
  keys->push_keys({key::Esc, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_FALSE(saved());
  EXPECT_EQ(next(), "tandel.exe");
  EXPECT_NE(screen_at_exit.find("Loading File Selector..."), std::string::npos);

  fresh_program();
  keys->push_text("F-1\r");
  keys->push_keys({key::Esc, key::F3});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_TRUE(saved());
}

TEST_F(VeldaRun, MenuF4ReturnsToTheFieldAndAltPHandsOverToPrinting) {
  keys->push_text("F-1\r");             // A-1-1, now on A-1-2
  keys->push_keys({key::F1, key::F4});  // the menu, and back
  keys->push_keys({key::F1, key::AltP});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_TRUE(saved());
  EXPECT_EQ(next(), "C:\\BIN\\TAMSU.EXE SMITH");
  EXPECT_EQ(back(), "C:\\BIN\\VELDA.EXE SMITH");
  EXPECT_NE(screen_at_exit.find("Loading Print Program..."), std::string::npos);

  // Started again on it, VELDA opens on the field where it was left.
  fresh_program();
  keys->push_keys({key::Esc, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_EQ(screen_at_exit.substr(0, 5), "A-1-2");
}

TEST_F(VeldaRun, ASaveFromTheMenuRecordsThePlaceLastEdited) {
  keys->push_text("F-1\r");  // on A-1-2
  keys->push_keys({key::F1, 'C', key::Enter, key::Enter, key::Enter, key::F1, key::AltP});
  EXPECT_EQ(run({"SMITH"}), 0);
  fresh_program();
  keys->push_keys({key::Esc, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_EQ(screen_at_exit.substr(0, 6), "C-1-5 ");
}

TEST_F(VeldaRun, AltMInAGridChosenFromTheMenuNamesThatGridsSection) {
  keys->push_keys({key::F1, 'J', key::AltM, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_EQ(next().substr(next().size() - 8), " SMITH J");
}

TEST_F(VeldaRun, CreateStartsOnSectionAEvenForAnExistingReport) {
  keys->push_text("F-1\r");
  keys->push_keys({key::Esc, key::F3});
  ASSERT_EQ(run({"SMITH"}), 0);
  fresh_program();
  keys->push_keys({key::Esc, 'Y'});
  EXPECT_EQ(run({"SMITH", "create"}), 0);
  EXPECT_EQ(screen_at_exit.substr(0, 5), "A-1-1");
}

TEST_F(VeldaRun, AFailedFinalSaveAsksBeforeLeavingTheReportUnsaved) {
  program->fs.fail_write_after = 0;
  keys->push_text("F-1\r");
  keys->push_keys({key::F1, key::F3});   // F3 on the menu: save and leave
  keys->push_keys({'A'});                // at "Error writing ...": give up
  keys->push_keys({'N'});                // do not leave: back to the menu
  keys->push_keys({key::F3, 'A', 'Y'});  // try again, give up, leave knowingly
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_FALSE(saved());
  EXPECT_EQ(next(), "tandel.exe");
}

TEST_F(VeldaRun, AnAddendumThatCannotBeWrittenIsAFailedFinalSave) {
  // A directory where the addendum file belongs: neither written nor removed.
  std::filesystem::create_directories(root / "SMITH.RPA");
  std::vector<std::string> seen;
  keys->on_read = [&](long) { seen.push_back(keys->row_text(23)); };
  keys->push_text("F-1\r");
  keys->push_keys({key::F1, key::F3, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_TRUE(saved());
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().substr(0, 45), "Addendum NOT saved - leave it anyway <Y/N>? N");
  EXPECT_TRUE(std::filesystem::is_directory(root / "SMITH.RPA"));
}

TEST_F(VeldaRun, AFailedAutomaticSaveAsksToRetry) {
  std::vector<std::string> seen;  // line 23 each time a key is read
  keys->on_read = [&](long) { seen.push_back(keys->row_text(23)); };
  block->settings().byte(platform::setting_at::autosave_screens) = 1;
  program->fs.fail_write_after = 0;
  // PgDn shows B-1, the second screen: its save fails, is retried once, and
  // given up; B-1 then opens on its question.
  keys->push_keys({key::PgDn, 'R', 'A', 'N', key::Esc, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  const std::string prompt = "Error writing C:\\DATA\\SMITH.RPT:  A=Abort/R=Retry ";
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[1].substr(4, prompt.size()), prompt);
  EXPECT_EQ(seen[2].substr(4, prompt.size()), prompt);
  EXPECT_EQ(screen_at_exit.substr(0, 5), "B-1-1");
  EXPECT_FALSE(saved());
}

// The folder sync after the rename fails: the new report is in place, so it is
// saved once, with a warning, and the backup stays the previous version (a
// retry would have made it a copy of the new one).
TEST_F(VeldaRun, ASaveTheDiskDidNotConfirmIsToldAndKeepsThePreviousBackup) {
  keys->push_text("FIRST\r");
  keys->push_keys({key::F1, key::F3});
  ASSERT_EQ(run({"SMITH"}), 0);
  auto bytes = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string first = bytes(inst.report_file("SMITH"));
  ASSERT_NE(first.find("FIRST"), std::string::npos);

  fresh_program();
  block->settings().byte(platform::setting_at::backup_on_save) = 1;
  std::vector<std::string> seen;
  keys->on_read = [&](long) { seen.push_back(keys->row_text(24)); };
  platform::ScopedIoFault fault(
      [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
  keys->push_text("SECOND\r");
  keys->push_keys({key::F1, key::F3});
  keys->push_keys({'R', 'A', 'Y'});  // what a retry prompt would take
  EXPECT_EQ(run({"SMITH"}), 0);
  EXPECT_NE(bytes(inst.report_file("SMITH")).find("SECOND"), std::string::npos);
  EXPECT_EQ(bytes(root / "DATA" / "SMITH.RPK"), first);
  const std::string warning(platform::kUnconfirmedSaveText);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& row) { return row.find(warning) == 0; }));
}

// The report's own cut-off saves in the addendum and picture folders go at its
// start; another report's stay for that report's start.
TEST_F(VeldaRun, TheStartRemovesTheReportsOwnCutOffSavesInEveryFolder) {
  for (const char* folder : {"ADDENDA", "PICTURES"}) std::filesystem::create_directories(root / folder);
  block->settings().set_path(platform::PathSlot::add, "C:", "\\ADDENDA\\");
  block->settings().set_path(platform::PathSlot::pim, "C:", "\\PICTURES\\");
  const pid_t child = test_support::ended_process_id();
  auto temp = [&](const char* folder, const char* target) {
    return root / folder / ("." + std::string(target) + "." + std::to_string(child) + ".abc123.saving");
  };
  struct Case {
    std::filesystem::path path;
    bool removed;
  } cases[] = {{temp("ADDENDA", "SMITH.RPA"), true},
               {temp("ADDENDA", "JONES.RPA"), false},
               {temp("PICTURES", "SMITH.RPP"), true},
               {temp("PICTURES", "JONES.RPP"), false}};
  for (const Case& c : cases) std::ofstream(c.path) << "cut off";
  keys->push_keys({key::Esc, 'Y'});
  EXPECT_EQ(run({"SMITH"}), 0);
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(c.path), !c.removed) << c.path;
}

// A report last saved on a screen that is not resumed (the extra sections)
// opens on the section menu; a run that visits no screen from there saves
// that place back instead of A-1.
TEST_F(VeldaRun, ARunThatVisitsNoScreenKeepsTheStoredPlace) {
  struct Case {
    const char* what;
    std::vector<uint16_t> keys;
  };
  const Case cases[] = {
      {"F3 on the menu", {key::F3}},
      {"F2, then leaving unsaved", {key::F2, key::Esc, 'Y'}},
      {"Alt-P", {key::AltP}},
  };
  for (const Case& c : cases) {
    {
      platform::Headless screen(inst.video);
      console::Console con(screen, inst.settings());
      platform::DosFs fs;
      fs.map_drive('C', root.string());
      form::Form form;
      form::FieldValues values(form);
      form::EditorPosition at{.section = 'P', .page = 0, .field = 3};
      report::Report r(values, at);
      report::blank_report(r, con);
      values.set_by_id("P-1-1", "KEPT");
      ASSERT_EQ(report::save_report(r, con, fs, "C:\\DATA\\SMITH.RPT"), report::SaveResult::saved);
    }
    fresh_program();
    for (uint16_t k : c.keys) keys->push_key(k);
    ASSERT_EQ(run({"SMITH"}), 0) << c.what;
    EXPECT_NE(screen_at_exit.find("Please Make a Selection"), std::string::npos) << c.what;
    std::ifstream in(inst.report_file("SMITH"), std::ios::binary);
    std::string header(21, '\0');
    in.read(header.data(), 21);
    EXPECT_EQ(header.substr(18, 3), std::string("P\0\3", 3)) << c.what;
  }
}

// A second VELDA on a report that another has open is told so and goes back
// to the file selector; nothing is saved from it.
TEST_F(VeldaRun, AReportClaimedByAnotherProgramIsInUse) {
  std::ofstream(inst.report_file("SMITH"), std::ios::binary) << "someone else's work";
  platform::DosFs fs;
  fs.map_drive('C', root.string());
  report::ReportClaim other;
  ASSERT_EQ(other.take(fs, "C:\\DATA\\SMITH.RPT"), report::ClaimResult::held);
  keys->push_key(key::Enter);  // "Hit RETURN when ready"
  EXPECT_EQ(run({"SMITH"}), 1);
  EXPECT_NE(screen_at_exit.find("Report SMITH is in use"), std::string::npos) << screen_at_exit;
  EXPECT_EQ(next(), "tandel.exe");
  std::ifstream in(inst.report_file("SMITH"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's work");
  // Once the other lets go, the report opens.
  other.release();
  EXPECT_FALSE(report::report_in_use(fs, "C:\\DATA\\SMITH.RPT"));
}
