// The PAK interpreter through a recording printer and a scripted dialogue:
// what each PAK prints and says, with nothing on a screen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <sstream>
#include <string>
#include <vector>

#include "recording_port.h"
#include "report/report_claim.h"
#include "report/report_file.h"
#include "scripted_dialogue.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/interpreter/interpreter.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/pak/pak_setup.h"
#include "tamsu_install.h"

namespace {

using tamsu_test::TamsuInstall;

// Feeds short PAK scripts to the interpreter and checks what comes out: the log returned by
// run_blocks, the dialogue's messages, or the files left in the test's TamsuInstall. The table
// cases go through the run_pak helpers. The token and queue tests call run_blocks themselves,
// because they must change the PrintContext in its setup callback. That callback runs before the
// PAK does, so whatever the PAK depends on is set there.
struct Case {
  const char* name;
  const char* blocks;  // the PAK after its title line
  // A digit character, not a number: with '3' the L command of loop_3_copies goes back until P 1 0
  // has run three times, giving P1P1P1.
  char copies;
  // Decides whether a masked command runs: C3 65 is left out under 1 (log B) and runs under 2 (log
  // AB).
  int config;
  // A C command shows up as its character, so C 65 logs A; P 1 0 logs P1 and P 2 5 logs P2+5.
  const char* log;
};

// The setup callback holds the dialogue by reference, so the caller's object has to live through
// the run; its messages are read afterwards.
std::string run_pak(TamsuInstall& install, const Case& c, tamsu_test::ScriptedDialogue& dialogue) {
  return tamsu_test::run_blocks(install, c.blocks, c.copies, c.config,
                                [&dialogue](tamsu::PrintContext& ctx) { dialogue.install(ctx); });
}

// For PAKs that should run without a word: a message fails the test under the case's name, but the
// log still comes back to be compared.
std::string run_pak(TamsuInstall& install, const Case& c) {
  tamsu_test::ScriptedDialogue dialogue;
  const std::string log = run_pak(install, c, dialogue);
  EXPECT_EQ(dialogue.messages, std::vector<std::string>{}) << c.name;
  return log;
}

class Interpreter : public testing::TestWithParam<Case> {};

TEST_P(Interpreter, PrintsWhatThePakSays) {
  TamsuInstall install(std::string("interp_") + GetParam().name);
  EXPECT_EQ(run_pak(install, GetParam()), GetParam().log);
}

// In rep3 the N line repeats the first block three times and the second once: AAAB. In
// goto_later_block, G LAB finds ": lab" in the second block whatever the case of the letters,
// drops the first block's remaining repeat and skips C 66; the block entered this way runs out
// once although its N line says 2, so the log is ACD. In the J cases a log of B means the jump was
// taken over C 65, and AB means it was not. The case names become test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Interpreter,
    testing::Values(
        Case{"rep3", "T One\nN 1 3 0 0 0\nC 65\n*\nT Two\nN 2 1 0 0 0\nC 66\n*\n", '1', 1, "AAAB"},
        Case{"goto_later_block",
             "T One\nN 1 2 0 0 0\nC 65\nG LAB\n*\nT Two\nN 2 2 0 0 0\nC 66\n: lab\nC 67\n*\nT Three\nN 3 1 0 0 0\nC "
             "68\n*\n",
             '1', 1, "ACD"},
        Case{"loop_3_copies", "T One\nN 1 1 0 0 0\n: TOP\nP 1 0\nL TOP\n*\n", '3', 1, "P1P1P1"},
        Case{"page_offset", "T One\nN 1 1 0 0 0\nP 2 5\n*\n", '1', 1, "P2+5"},
        Case{"j_left_shorter_is_equal", "T One\nN 1 1 0 0 0\nJ \"X\" \"AB\" \"==\" \"ABC\" \"L\"\nC 65\n: L\nC 66\n*\n",
             '1', 1, "B"},
        Case{"j_left_longer_differs", "T One\nN 1 1 0 0 0\nJ \"X\" \"ABC\" \"==\" \"AB\" \"L\"\nC 65\n: L\nC 66\n*\n",
             '1', 1, "AB"},
        Case{"j_n_folds", "T One\nN 1 1 0 0 0\nJ \"N\" \"abc\" \"==\" \"ABC\" \"L\"\nC 65\n: L\nC 66\n*\n", '1', 1,
             "B"},
        Case{"j_x_keeps_case", "T One\nN 1 1 0 0 0\nJ \"X\" \"abc\" \"==\" \"ABC\" \"L\"\nC 65\n: L\nC 66\n*\n", '1', 1,
             "AB"},
        Case{"j_not_equal", "T One\nN 1 1 0 0 0\nJ \"X\" \"A\" \"!=\" \"B\" \"L\"\nC 65\n: L\nC 66\n*\n", '1', 1, "B"},
        Case{"mask_kind3_off", "T One\nN 1 1 0 0 0\nC3 65\nC 66\n*\n", '1', 1, "B"},
        Case{"mask_kind3_on", "T One\nN 1 1 0 0 0\nC3 65\nC 66\n*\n", '1', 2, "AB"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(InterpreterFiles, ITestsWhetherTheFileExists) {
  struct FileCase {
    const char* letter;
    bool file_there;
    const char* log;
  };
  // B means the jump to L was taken. Y jumps when the file is there and N when it is not, while a
  // small y jumps in both cases, so the letter is not folded.
  for (const FileCase& f : {FileCase{"Y", true, "B"}, FileCase{"Y", false, "AB"}, FileCase{"N", false, "B"},
                            FileCase{"N", true, "AB"}, FileCase{"y", true, "B"}, FileCase{"y", false, "B"}}) {
    TamsuInstall install(std::string("interp_i_") + f.letter + (f.file_there ? "1" : "0"));
    if (f.file_there) install.write("DATA/THERE.TXT", "x");
    const std::string blocks =
        std::string("T One\nN 1 1 0 0 0\nI \"") + f.letter + "\" \"C:\\DATA\\THERE.TXT\" \"L\"\nC 65\n: L\nC 66\n*\n";
    // The empty log in this Case is not looked at; the result is compared with f.log. blocks must
    // outlive the call because Case keeps only a pointer into it.
    EXPECT_EQ(run_pak(install, {"i", blocks.c_str(), '1', 1, ""}), f.log) << f.letter << f.file_there;
  }
}

// The tokens of a command as the job runs it: an E command writes its text to
// T.TXT. Photo page 1 may have a title, layout box 1 and size box 1 marked and
// a caption; a text with a photo token of a page with photos writes that
// page's photo export file, and an empty page does not replace it.
struct TokenCase {
  const char* name;
  const char* commands;
  bool photo_page;
  // Without its line end, which the test adds before comparing.
  const char* line;
  const char* export_title;  // line 5 of SMITH.RP!; none: no file
};

// GoogleTest finds this by its name and the argument's namespace; without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class InterpreterTokens : public testing::TestWithParam<TokenCase> {};

// Printer 1 is loaded before the PAK runs because &OUTDEV& is expected to give its device; a D
// command earlier in the PAK changes what the token gives to a later E.
TEST_P(InterpreterTokens, HaveTheirValuesWhenTheCommandRuns) {
  const TokenCase& c = GetParam();
  TamsuInstall install(std::string("interp_tokens_") + c.name);
  tamsu_test::run_blocks(install, std::string("T One\nN 1 1 0 0 0\n") + c.commands + "*\n", '1', 1,
                         [&c](tamsu::PrintContext& ctx) {
                           tamsu::load_printer(ctx, 1);
                           if (!c.photo_page) return;
                           // Only photo page 1 gets values, so &PHOTO1& becomes TRUE and &PHOTO2&
                           // stays FALSE in the same command.
                           for (auto [id, text] : {std::pair{"R-1-1", "Front view"}, std::pair{"R-1-2", "X"},
                                                   std::pair{"R-1-6", "X"}, std::pair{"R-1-8", "Taken in May"}})
                             ctx.values.set_by_id(id, text);
                         });
  EXPECT_EQ(install.read("DATA/T.TXT"), std::string(c.line) + "\n");
  // Checked both ways: no_photo_page also uses a photo token, yet it must leave no export file
  // behind.
  ASSERT_EQ(install.exists("DATA/SMITH.RP!"), c.export_title != nullptr);
  if (!c.export_title) return;
  std::istringstream photo(install.read("DATA/SMITH.RP!"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(photo, l);) lines.push_back(l);
  // The count must hold before lines[4] and lines[5], the fifth and sixth lines, may be read, so
  // this one ends the test on failure.
  ASSERT_EQ(lines.size(), 135u);
  EXPECT_EQ(lines[4], c.export_title);
  EXPECT_EQ(lines[5], "Taken in May");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterpreterTokens,
    testing::Values(TokenCase{"outdev_of_the_printer", "E C:\\DATA\\T.TXT &OUTDEV&\n", false, "C:\\PRINT\\OUT.TXT",
                              nullptr},
                    TokenCase{"outdev_after_d", "D C:\\PRINT\\D.TXT\nE C:\\DATA\\T.TXT &OUTDEV&\n", false,
                              "C:\\PRINT\\D.TXT", nullptr},
                    TokenCase{"no_photo_page", "E C:\\DATA\\T.TXT &PHOTO1&\n", false, "FALSE", nullptr},
                    TokenCase{"photo_page_1", "E C:\\DATA\\T.TXT &PHOTO1&/&PHOTOBG1&/&PHOTOFG1&/&PHOTO2&\n", true,
                              "TRUE/101/101/FALSE", "Front view"}),
    [](const testing::TestParamInfo<TokenCase>& i) { return std::string(i.param.name); });

TEST(InterpreterErrors, AMissingLabelEndsTamsuWithBlockCommandAndPak) {
  TamsuInstall install("interp_label");
  tamsu_test::ScriptedDialogue dialogue;
  std::string log = run_pak(install, {"label", "T One\nN 1 1 0 0 0\nC 65\nG NOWHERE\n*\n", '1', 1, ""}, dialogue);
  EXPECT_EQ(log, "A");
  // Blocks and commands are counted from 0: C 65 is command 0 of block 0, and the G that finds no
  // label is command 1.
  EXPECT_EQ(dialogue.messages, std::vector<std::string>{"ERROR: Label missing. {B0 C1 [C:\\PAK\\1025-A.PAK]}."});
  EXPECT_EQ(install.box_text(), "") << "the box is the dialogue's, not the interpreter's";
}

TEST(InterpreterReplace, AFailedReplaceStopsTheJobBeforeTheCommand) {
  TamsuInstall install("interp_replace");
  tamsu_test::ScriptedDialogue dialogue;
  // An "&" that is not closed fails the first step of the replacement.
  const std::string log =
      run_pak(install, {"r", "T One\nN 1 1 0 0 0\nC 65\nE C:\\DATA\\Q.TXT &FILE\nC 66\n*\n", '1', 1, ""}, dialogue);
  // C 65 had run before the E command failed; C 66 after it must not.
  EXPECT_EQ(log, "A");
  ASSERT_EQ(dialogue.messages.size(), 1u);
  // Compares only the start of the message, so the wording after the prefix is free to change.
  EXPECT_EQ(dialogue.messages[0].rfind("WARNING: ", 0), 0u) << dialogue.messages[0];
  EXPECT_FALSE(install.exists("DATA/Q.TXT"));
}

}  // namespace

namespace {

// The first T line is the PAK's title and the second opens its only block. The E command puts the
// report's name into PRINT.Q.
const char* kQueuePak = "V 071387\nT Queue\nT Queue\nN 1 1 0 0 0\nE &DATPATH&PRINT.Q &FILE&\n*\n";

// Five copies with queuing on: the queue PAK runs once and nothing is printed.
std::string queue_five(TamsuInstall& install, long fail_write_after, const std::function<void()>& before = {}) {
  install.write("PAK/1025-Q.PAK", kQueuePak);
  // A block with nothing but a label, so running it leaves no output.
  install.write("PAK/NOOP.PAK", "V 071387\nT Nothing\nT Nothing\nN 1 1 0 0 0\n: X\n*\n");
  tamsu::RunOptions headless;
  headless.headless = true;
  return tamsu_test::run_blocks(
      install, "T One\nN 1 1 0 0 0\nC 65\n*\n", '1', 1,
      [fail_write_after, &before](tamsu::PrintContext& ctx) {
        // Runs when the report is already loaded but not yet saved for the queue, which is where
        // another program's save has to fall.
        if (before) before();
        // 'N' turns queuing on for this one print_item; it goes to 'F' again before run_blocks
        // starts its own run.
        ctx.st.queue_f = 'N';
        // 0 makes writes fail from the start and -1 lets them all through. It is put back right
        // after print_item so that the rest of the run is not hit.
        ctx.program.fs.fail_write_after = fail_write_after;
        tamsu::print_item(ctx, '5');
        ctx.program.fs.fail_write_after = -1;
        ctx.st.queue_f = 'F';
        ctx.items[0].path = tamsu::pak_file_path(ctx, "NOOP.PAK");  // run_blocks' own run prints nothing
      },
      headless);
}

}  // namespace

TEST(InterpreterQueue, FiveCopiesAreQueuedOnceWithAQStateline) {
  TamsuInstall install("interp_queue");
  EXPECT_EQ(queue_five(install, -1).find('A'), std::string::npos);  // nothing printed
  EXPECT_EQ(install.read("DATA/PRINT.Q"), "SMITH\n");
  const std::string report = install.read("DATA/SMITH.RPT");
  // Item A with five copies, as passed to print_item.
  EXPECT_NE(report.find("Q~A5~"), std::string::npos);
}

// VELDA saved SMITH after TAMSU read it: the queue save reads it again under
// the claim, and only the state line is TAMSU's.
TEST(InterpreterQueue, TheQueueSaveKeepsWhatAnotherProgramSavedMeanwhile) {
  TamsuInstall install("interp_queue_fresh");
  queue_five(install, -1, [&] {
    form::Form form;
    form::FieldValues values{form};
    values.allocate_values();
    form::EditorPosition position;
    report::Report velda{values, position};
    // An ASSERT leaves only this lambda: the test is marked failed, but queue_five still goes on.
    ASSERT_EQ(report::load_report(velda, install.fs, "C:\\DATA\\SMITH.RPT"), report::LoadResult::loaded);
    values.set(0, "VELDA");
    ASSERT_EQ(report::write_report(velda, install.fs, "C:\\DATA\\SMITH.RPT", "RPT"), report::SaveResult::saved);
  });
  const std::string report = install.read("DATA/SMITH.RPT");
  // Both texts must be there: saving the values read at the start would lose VELDA, and not saving
  // at all would lose the state line.
  EXPECT_NE(report.find("Q~A5~"), std::string::npos);
  EXPECT_NE(report.find("VELDA"), std::string::npos);
}

// Another process holds SMITH's claim: nothing is saved over it, nothing is
// queued, and stderr says why.
TEST(InterpreterQueue, AReportAnotherProcessHoldsIsNotSavedOverNorQueued) {
  TamsuInstall install("interp_queue_held");
  // The child writes to taken once it has tried for the claim, and the parent closes done to let
  // it go.
  int taken[2], done[2];
  ASSERT_EQ(pipe(taken), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t velda = fork();
  if (velda == 0) {
    // The child's own copy of the write end must be closed, or its read below would never see the
    // end of the pipe.
    close(done[1]);
    report::ReportClaim claim;
    const bool held = claim.take(install.fs, "C:\\DATA\\SMITH.RPT") == report::ClaimResult::held;
    char c = held ? 'y' : 'n';
    if (write(taken[1], &c, 1) != 1) _exit(2);
    (void)!read(done[0], &c, 1);  // held until the parent is through
    // _exit runs no destructors, so the child does not tear down its copy of the parent's install.
    _exit(0);
  }
  char c = 0;
  // Waits for the child's answer, so that queue_five cannot start before the claim is held.
  ASSERT_EQ(read(taken[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  testing::internal::CaptureStderr();
  queue_five(install, -1);
  const std::string err = testing::internal::GetCapturedStderr();
  // Has to come before waitpid: the child ends only when its read returns, and waiting first would
  // block both.
  close(done[1]);
  int status = 0;
  waitpid(velda, &status, 0);
  for (int fd : {taken[0], taken[1], done[0]}) close(fd);
  EXPECT_EQ(install.read("DATA/SMITH.RPT").find("Q~A5~"), std::string::npos);
  EXPECT_FALSE(install.exists("DATA/PRINT.Q"));
  EXPECT_NE(err.find("Report SMITH is in use"), std::string::npos) << err;
}

// The disk refuses the write, or another program holds the report: the report
// on the disk stays as it was and nothing is queued.
TEST(InterpreterQueue, AReportThatCannotBeSavedIsNotQueued) {
  for (const bool held : {false, true}) {
    TamsuInstall install(std::string("interp_queue_fail") + (held ? "_held" : ""));
    install.write_report("SMITH");
    // Declared inside the loop and before queue_five, so the claim lasts through the run and is
    // gone by the next round.
    report::ReportClaim velda;
    if (held) {
      ASSERT_EQ(velda.take(install.fs, "C:\\DATA\\SMITH.RPT"), report::ClaimResult::held);
    }
    const std::string before = install.read("DATA/SMITH.RPT");
    // With the claim held the disk is left working, so only the claim can stop the save.
    queue_five(install, held ? -1 : 0);
    EXPECT_FALSE(install.exists("DATA/PRINT.Q")) << held;
    EXPECT_EQ(install.read("DATA/SMITH.RPT"), before) << held;
  }
}
