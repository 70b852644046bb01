// The interpreter and the device commands on a dialogue that a test scripts:
// nothing of theirs reaches the screen, every question goes through the hook.
#include "tamsu/interpreter/print_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "recording_port.h"
#include "scripted_dialogue.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/pak/pak_setup.h"

namespace {

using tamsu_test::ScriptedDialogue;
using tamsu_test::TamsuInstall;

// Runs the blocks as a print job on the scripted dialogue and returns what the job printed. The
// dialogue goes into the context before the printer is loaded, and `more` comes last, so it finds
// both in place and can still change the context before the blocks run.
std::string run_scripted(TamsuInstall& install, ScriptedDialogue& dialogue, const std::string& blocks,
                         const std::function<void(tamsu::PrintContext&)>& more = {}) {
  tamsu::RunOptions headless;
  headless.headless = true;
  return tamsu_test::run_blocks(
      install, blocks, '1', 1,
      [&](tamsu::PrintContext& ctx) {
        dialogue.install(ctx);
        tamsu::load_printer(ctx, 1);
        if (more) more(ctx);
      },
      headless, tamsu_test::aligning_pcd(0));
}

// The x is no valid answer and only beeps, the space prints the alignment row and Enter lets the
// job go on. Codes 88 and 89 of the A line come out as X and Y, ahead of the B of C 66.
TEST(PrintDialogue, AlignmentAsksThroughTheHookAndReadsItsKeysThere) {
  TamsuInstall install("dialogue_align");
  ScriptedDialogue d;
  d.keys = {'x', ' ', key::Enter};
  const std::string log = run_scripted(install, d, "T One\nN 1 1 0 0 0\nA 5 3 4 88 30 89 65 1\nC 66\n*\n");
  EXPECT_EQ(log, "\r    X                        Y\r\nB");
  EXPECT_EQ(d.shown, (std::vector<std::string>{"15,3 _ Press RETURN to print or SPACE to align paper.",
                                               "12,33 Exiting print..."}));
  EXPECT_EQ(d.asked, std::vector<std::string>{"beep"});  // for the x
  EXPECT_TRUE(d.keys.empty());
}

TEST(PrintDialogue, AYesToTheStopKeyStopsTheJobAtTheCommandItWasSeenBefore) {
  struct Case {
    // Counts looks from 0, one before each C command; -1 never says yes. With 2, looks 0 and 1 let
    // A and B through and the third stops the job before C, so the log is "AB!".
    int stop_at_look;
    const char* printed;
  };
  for (const Case& c : {Case{-1, "ABC"}, Case{0, "!"}, Case{2, "AB!"}}) {
    TamsuInstall install("dialogue_stop" + std::to_string(c.stop_at_look));
    ScriptedDialogue d;
    d.stop_at_look = c.stop_at_look;
    EXPECT_EQ(run_scripted(install, d, "T One\nN 1 1 0 0 0\nC 65\nC 66\nC 67\n*\n"), c.printed) << c.stop_at_look;
  }
}

// The order matters: the terminal is given up before the program starts and taken back once it has
// ended.
TEST(PrintDialogue, AProgramRunsWithTheTerminalHandedOver) {
  TamsuInstall install("dialogue_shell");
  ScriptedDialogue d;
  run_scripted(install, d, "T One\nN 1 1 0 0 0\nS true\n*\n");
  EXPECT_EQ(d.asked, (std::vector<std::string>{"leave", "take"}));
}

// Five copies with queuing on while the report cannot be written: the answer
// to Abort/Retry decides whether the job is queued.
TEST(PrintDialogue, AFailedReportWriteAsksAbortOrRetry) {
  struct Case {
    std::vector<bool> answers;
    bool queued;
  };
  int n = 0;
  for (const Case& c : {Case{{true}, true}, Case{{false}, false}}) {
    TamsuInstall install("dialogue_retry" + std::to_string(n++));
    // The E line of this PAK writes PRINT.Q, so that file's existence tells whether the job was
    // queued.
    install.write("PAK/1025-Q.PAK", "V 071387\nT Queue\nT Queue\nN 1 1 0 0 0\nE &DATPATH&PRINT.Q &FILE&\n*\n");
    install.write("PAK/NOOP.PAK", "V 071387\nT Nothing\nT Nothing\nN 1 1 0 0 0\n: X\n*\n");
    ScriptedDialogue d;
    d.retry_answers = c.answers;
    run_scripted(install, d, "T One\nN 1 1 0 0 0\nC 65\n*\n", [](tamsu::PrintContext& ctx) {
      ctx.st.queue_f = 'N';
      // Writes fail only around print_item; the -1 afterwards lifts the fault for the rest of the
      // run.
      ctx.program.fs.fail_write_after = 0;
      tamsu::print_item(ctx, '5');
      ctx.program.fs.fail_write_after = -1;
      ctx.st.queue_f = 'F';
      // The run goes on after this callback, so item A is pointed at a PAK with nothing to print.
      ctx.items[0].path = tamsu::pak_file_path(ctx, "NOOP.PAK");
    });
    EXPECT_EQ(d.asked, std::vector<std::string>{"retry C:\\DATA\\SMITH.RPT"}) << c.queued;
    EXPECT_EQ(install.exists("DATA/PRINT.Q"), c.queued);
  }
}

}  // namespace
