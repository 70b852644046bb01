// The queue run: entries, done marks, and what is not printed.
#include "tamsu/queue/queue_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "runtime/launcher_block.h"
#include "tamsu/queue/stateline.h"
#include "tamsu_install.h"

namespace {

using tamsu_test::TamsuInstall;

// Offsets are byte positions in the file, with the line ends counted: SMITH, CR and LF put JONES
// at 7. A done entry has the top bit set in its first byte, so 0xC2 is 'B' (0x42) plus 0x80. A
// last line without a line end counts, and a long line is not split.
TEST(QueueEntries, SplitsLinesAndKeepsALastLineWhole) {
  auto e = tamsu::queue_entries("SMITH\r\nJONES\n\xc2LD\nLAST");
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].name, "SMITH");
  EXPECT_EQ(e[1].offset, 7u);
  EXPECT_EQ(e[1].name, "JONES");
  EXPECT_TRUE(e[2].done);
  EXPECT_EQ(e[3].name, "LAST");
  const std::string long_line(150, 'A');
  auto l = tamsu::queue_entries(long_line + "\nB\n");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].name, long_line);
}

// What one run did, gathered while it ran, since the marks in the queue file are gone again when
// it ends.
struct QueueRun {
  std::vector<std::string> printed;  // report name and stateline of every print run
  std::vector<std::string> boxes;
  std::vector<std::string> file_during;  // the queue file at each print run
  std::vector<int> pushed;               // keys waiting for the menu at each print run
  std::string file_after;
  int code = 0;
  int keys_read = 0;
};

// Runs the program on a queue file with a hook in place of the menus, so an entry counts as
// printed when its menu would start. The options pass through, so a test can run it headless.
QueueRun run_queue(TamsuInstall& install, const std::string& queue, std::vector<std::string> args = {"PRINT.Q"},
                   tamsu::RunOptions options = {}) {
  QueueRun out;
  install.write("DATA/PRINT.Q", queue);
  // Each read leaves another Enter behind, so a message box cannot leave the run waiting; the box
  // text is taken at the read, while it is still on the screen.
  install.keys->on_read = [&](long) {
    ++out.keys_read;
    const std::string t = install.box_text();
    if (!t.empty()) out.boxes.push_back(t);
    install.keys->push_key(key::Enter);
  };
  install.keys->push_key(key::Enter);
  out.code = install.run_tamsu(
      args,
      [&](tamsu::PrintContext& ctx) {
        ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
          // The first four characters of the stateline are enough to tell a given one from the
          // default: function, ~, menu item and copies, as in F~A1.
          out.printed.push_back(c.report_name + " " + c.st.stateline.substr(0, 4) + " " + c.st.queue_f);
          out.file_during.push_back(install.read("DATA/PRINT.Q"));
          out.pushed.push_back(c.con().top + 1);
        };
      },
      options);
  out.file_after = install.read("DATA/PRINT.Q");
  return out;
}

TEST(QueueRun, PrintsEveryEntryWithTheDefaultStatelineAndClearsTheMarks) {
  TamsuInstall install("queue_all");
  install.write_report("SMITH");
  install.write_report("JONES");
  QueueRun r = run_queue(install, "SMITH\nJONES");
  EXPECT_EQ(r.printed, (std::vector<std::string>{"SMITH F~A1 F", "JONES F~A1 F"}));
  EXPECT_TRUE(r.boxes.empty()) << r.boxes[0];
  // The entry being printed is not marked yet; those before it are.
  EXPECT_EQ(r.file_during, (std::vector<std::string>{"SMITH\nJONES", "\xd3MITH\nJONES"}));
  EXPECT_EQ(r.file_after, "SMITH\nJONES");
}

// 0xD3 is 'S' (0x53) and 0xCA is 'J' (0x4A) with the top bit set. When every entry is marked
// nothing prints, yet the marks are still cleared, so the following run would start from the top.
TEST(QueueRun, MarkedEntriesArePassedOverAndAllMarksEndCleared) {
  TamsuInstall install("queue_marked");
  install.write_report("SMITH");
  install.write_report("JONES");
  QueueRun r = run_queue(install, "\xd3MITH\nJONES\n");
  EXPECT_EQ(r.printed, std::vector<std::string>{"JONES F~A1 F"});
  EXPECT_EQ(r.file_after, "SMITH\nJONES\n");
  // The second run needs a fresh program on the same installation, where the reports are still in
  // place.
  install.fresh_program();
  QueueRun all = run_queue(install, "\xd3MITH\n\xcaONES\n");
  EXPECT_TRUE(all.printed.empty());
  EXPECT_EQ(all.file_after, "SMITH\nJONES\n");
}

// The box shows the first 35 characters of the 99. MISSING could be a report name but has no file,
// so it is passed over without a box, and neither line is changed in the queue file.
TEST(QueueRun, ABadNameIsSaidAnUnreadableEntryIsNotAndTheRunGoesOn) {
  TamsuInstall install("queue_bad");
  install.write_report("JONES");
  QueueRun r = run_queue(install, std::string(99, 'A') + "\nMISSING\nJONES\n");
  EXPECT_EQ(r.printed, std::vector<std::string>{"JONES F~A1 F"});
  EXPECT_EQ(r.boxes, (std::vector<std::string>{"WARNING: Not a report name <" + std::string(35, 'A') + ">."}));
  EXPECT_EQ(r.file_after, std::string(99, 'A') + "\nMISSING\nJONES\n");
}

// Five bytes are replaced by five, so the report keeps its length and only its first field
// differs. No key read at all means the run never stopped to ask.
TEST(QueueRun, EntriesThatFailTheHeaderCheckAreSkippedWithoutAKey) {
  TamsuInstall install("queue_skip");
  install.write_report("SMITH");
  install.write_report("JONES");
  install.write_report("OTHER");
  std::string other = install.read("DATA/OTHER.RPT");
  other.replace(0, 5, "1024:");
  install.write("DATA/OTHER.RPT", other);
  QueueRun r = run_queue(install, "SMITH\nNOSUCH\nOTHER\nJONES\n");
  EXPECT_EQ(r.printed, (std::vector<std::string>{"SMITH F~A1 F", "JONES F~A1 F"}));
  EXPECT_TRUE(r.boxes.empty()) << r.boxes[0];
  EXPECT_EQ(r.keys_read, 0);
  EXPECT_EQ(r.file_after, "SMITH\nNOSUCH\nOTHER\nJONES\n");
}

// C~B2 goes to SMITH alone; JONES falls back to the default F~A1, so a given function or number of
// copies does not spread over the queue.
TEST(QueueRun, AStatelineOnTheCommandLineIsForTheFirstEntryOnly) {
  TamsuInstall install("queue_sl");
  install.write_report("SMITH");
  install.write_report("JONES");
  QueueRun r = run_queue(install, "SMITH\nJONES\n", {"PRINT.Q", tamsu::default_stateline('C', 'B', '2')});
  EXPECT_EQ(r.printed, (std::vector<std::string>{"SMITH C~B2 F", "JONES F~A1 F"}));
}

// Marks belong to lines, not names: the first SMITH is passed over, but the third line prints
// though it has the same name. The two arguments after the stateline become the next command once
// the queue is done.
TEST(QueueRun, AJResumeGoesOnWithTheFirstUnmarkedEntryAndEndsItsRun) {
  TamsuInstall install("queue_j");
  install.write_report("SMITH");
  install.write_report("JONES");
  QueueRun r = run_queue(install, "\xd3MITH\nJONES\nSMITH\n",
                         {"PRINT.Q", tamsu::default_stateline('J', 'A', '1'), "C:\\BIN\\VELDA.EXE", "SMITH"});
  EXPECT_EQ(r.printed, (std::vector<std::string>{"JONES J~A1 F", "SMITH F~A1 F"}));
  // In a queue run the resumed job's keys are followed by the two F3 that end it.
  EXPECT_EQ(r.pushed, (std::vector<int>{4, 4}));
  EXPECT_EQ(r.file_after, "SMITH\nJONES\nSMITH\n");
  EXPECT_EQ(frame::read_next_command(install.block.get()), "C:\\BIN\\VELDA.EXE SMITH");
}

// One entry printed does not make up for one that was not: the exit code is 1 although SMITH went
// through.
TEST(QueueRun, WithoutAKeyboardAnEntryNotPrintedMeansExitCode1) {
  TamsuInstall install("queue_headless");
  install.write_report("SMITH");
  tamsu::RunOptions headless;
  headless.headless = true;
  install.keys->close_after_script = true;
  QueueRun r = run_queue(install, "SMITH\nMISSING\n", {"PRINT.Q"}, headless);
  EXPECT_EQ(r.printed, std::vector<std::string>{"SMITH F~A1 F"});
  EXPECT_EQ(r.code, 1);
}

// The missing queue file is named in a single warning, and comparing the whole list also proves
// that only one key was read.
TEST(QueueRun, AQueueFileThatDoesNotExistPrintsNothing) {
  TamsuInstall install("queue_none");
  install.keys->push_key(key::Enter);
  std::vector<std::string> boxes;
  install.keys->on_read = [&](long) { boxes.push_back(install.box_text()); };
  install.run_tamsu({"NONE.Q"});
  EXPECT_EQ(boxes, std::vector<std::string>{"WARNING: Report NONE.Q not printed."});
}

}  // namespace
