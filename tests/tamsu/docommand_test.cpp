// The device and program commands of PAK blocks, through the recording printer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/drive_environment.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "recording_port.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/pak/pak_setup.h"

namespace {

using tamsu_test::aligning_pcd;
using tamsu_test::run_blocks;
using tamsu_test::TamsuInstall;

// Types the keys of `script` one at a time, each only when TAMSU waits for a
// key and none is waiting; `look` sees the screen just before each.
void type_when_asked(TamsuInstall& install, std::vector<uint16_t> script, std::function<void(size_t)> look = {}) {
  // The counter next lives in the lambda, which is why it is mutable, and look gets the index of
  // the key about to be typed. Keys that a test pushes itself are used up first, because nothing
  // is typed while one is ready. After the last key nothing more is supplied. The lambda holds
  // install by reference, so install must outlive the reads.
  install.keys->on_read = [&install, script = std::move(script), look = std::move(look),
                           next = size_t{0}](long) mutable {
    if (install.keys->key_ready() || next == script.size()) return;
    if (look) look(next);
    install.keys->push_key(script[next++]);
  };
}

TEST(Docommand, BCopiesAFileRawOrAsTextWithItsSwitches) {
  struct Copy {
    const char* switches;
    std::string printed;
  };
  // The literal is split because a hex escape takes in every hex digit that follows: "\x1Ac" would
  // be one escape and not 0x1A and then c.
  const std::string file = std::string("a\r\nb\x1A") + "c\n";
  // With /T the copy ends before the 0x1A, so c is lost too. /R puts a line feed before the
  // carriage return, and /L a carriage return before each line feed, even where one stands
  // already: \r\n becomes \r\r\n. The last case shows that switches combine and may be lower case.
  for (const Copy& c : {Copy{"", file}, Copy{" /Z", file}, Copy{" /T", "a\r\nb"},
                        Copy{" /R",
                             "a\n\r\nb\x1A"
                             "c\n"},
                        Copy{" /L",
                             "a\r\r\nb\x1A"
                             "c\r\n"},
                        Copy{" /t/l", "a\r\r\nb"}}) {
    // Static, so it counts on through the loop and each case gets an installation name of its own.
    static int n = 0;
    TamsuInstall install("doc_b" + std::to_string(n++));
    install.write("DATA/IN.TXT", file);
    EXPECT_EQ(run_blocks(install, std::string("T One\nN 1 1 0 0 0\nB C:\\DATA\\IN.TXT") + c.switches + "\n*\n"),
              c.printed)
        << c.switches;
  }
}

TEST(Docommand, BOfAMissingFileIsAWarningAndTheJobGoesOn) {
  TamsuInstall install("doc_b_missing");
  tamsu::RunOptions headless;
  headless.headless = true;  // the warning is a line on stderr
  // 65 is the code of A: its arrival shows that the command after the failed B still ran.
  EXPECT_EQ(run_blocks(install, "T One\nN 1 1 0 0 0\nB C:\\DATA\\NONE.TXT\nC 65\n*\n", '1', 1, {}, headless), "A");
}

TEST(Docommand, EAppendsALineAndWithoutABlankAnEmptyOne) {
  TamsuInstall install("doc_e");
  run_blocks(install,
             "T One\nN 1 1 0 0 0\nE C:\\DATA\\LOG.TXT first line\nE C:\\DATA\\LOG.TXT\nE &DATPATH&LOG.TXT &FILE&\n*\n");
  // The file is not written beforehand, so the first E also creates it. The second E has nothing
  // after the name and leaves an empty line; the third shows tokens replaced both in the file name
  // and in the text.
  EXPECT_EQ(install.read("DATA/LOG.TXT"), "first line\n\nSMITH\n");
}

TEST(Docommand, FileNamesResolveOnlyThroughTheDriveMap) {
  TamsuInstall install("doc_names");
  const std::filesystem::path outside = install.root.parent_path() / "outside.txt";
  // A file left from an earlier run would make the check below fail, so it goes first.
  std::filesystem::remove(outside);
  // Three ways past the drive map: a path of the host system, a climb above the root of C: with ..
  // and a pipe in place of a name. The first two point to the same file beside the installation.
  run_blocks(install, "T One\nN 1 1 0 0 0\nE " + outside.string() + " x\nE C:\\..\\outside.txt x\nE |cat x\n*\n");
  EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST(Docommand, KDeletesTheFile) {
  TamsuInstall install("doc_k");
  install.write("DATA/OLD.TXT", "x");
  run_blocks(install, "T One\nN 1 1 0 0 0\nK C:\\DATA\\OLD.TXT\n*\n");
  EXPECT_FALSE(install.exists("DATA/OLD.TXT"));
}

// An append that cannot be completed leaves the file as it was and says so;
// a delete that fails (a folder in the file's place) says so too.
TEST(Docommand, AFailedAppendOrDeleteLeavesTheFileAndWarns) {
  TamsuInstall install("doc_e_fail");
  install.write("DATA/LOG.TXT", "first\n");
  // The folder is given a child because deleting an empty folder could succeed; one with something
  // in it cannot be removed by a plain delete.
  std::filesystem::create_directories(install.root / "DATA" / "OLD.TXT" / "inside");
  tamsu::RunOptions headless;
  headless.headless = true;
  testing::internal::CaptureStderr();
  {
    // The && binds tighter than the ?:, so EIO comes back only for a rename whose path ends in
    // LOG.TXT. Renames of other files in the run go through.
    platform::ScopedIoFault fault([](platform::IoOp op, const char* path) {
      return op == platform::IoOp::rename && std::string(path).ends_with("LOG.TXT") ? EIO : 0;
    });
    run_blocks(install, "T One\nN 1 1 0 0 0\nE C:\\DATA\\LOG.TXT second\nK C:\\DATA\\OLD.TXT\nC 65\n*\n", '1', 1, {},
               headless);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(install.read("DATA/LOG.TXT"), "first\n");
  EXPECT_NE(err.find("docommand() write error [C:\\DATA\\LOG.TXT]"), std::string::npos) << err;
  EXPECT_NE(err.find("docommand() delete error [C:\\DATA\\OLD.TXT]"), std::string::npos) << err;
  // The failed append must not leave its working file behind, or such files would pile up in the
  // data folder.
  for (const auto& e : std::filesystem::directory_iterator(install.root / "DATA"))
    EXPECT_FALSE(e.path().filename().string().ends_with(".saving")) << e.path();
}

// An append in place that the disk did not confirm is kept, and told.
TEST(Docommand, AnAppendTheDiskDidNotConfirmIsKeptAndWarns) {
  TamsuInstall install("doc_e_unconfirmed");
  install.write("DATA/LOG.TXT", "first\n");
  tamsu::RunOptions headless;
  headless.headless = true;
  testing::internal::CaptureStderr();
  {
    // Here the new text is already in place when the sync of its folder fails, so it stays and
    // only a warning is due. In the test above the failing rename means that nothing was saved.
    // The folder's path arrives with a slash at its end, which the match relies on.
    platform::ScopedIoFault fault([](platform::IoOp op, const char* path) {
      return op == platform::IoOp::sync_dir && std::string(path).ends_with("/DATA/") ? EIO : 0;
    });
    run_blocks(install, "T One\nN 1 1 0 0 0\nE C:\\DATA\\LOG.TXT second\nC 65\n*\n", '1', 1, {}, headless);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(install.read("DATA/LOG.TXT"), "first\nsecond\n");
  EXPECT_NE(err.find("WARNING: Saved; the disk did not confirm it - check the disk."), std::string::npos) << err;
}

TEST(Docommand, XEndsTamsuWithItsExitCode) {
  for (const auto& [bytes, code] : {std::pair{"0", 0}, std::pair{"3", 3}}) {
    TamsuInstall install(std::string("doc_x") + bytes);
    // The first value of X is the exit code; 66 121 101 are the character codes of Bye, the text
    // looked for on the screen below.
    install.write("PAK/1025-A.PAK",
                  std::string("V 071387\nT Test\nT One\nN 1 1 0 0 0\nX ") + bytes + " 66 121 101\n*\n");
    install.write_report("SMITH");
    tamsu::RunOptions headless;
    headless.headless = true;
    const int got = install.run_tamsu(
        {"SMITH"},
        [](tamsu::PrintContext& ctx) {
          // Prints the first PAK directly in place of the menu, so the run needs no key to get as
          // far as the X command.
          ctx.hooks.menu_loop = [](tamsu::PrintContext& x) { tamsu::doprint(x, x.items[0].path, -1, false, 0, 0); };
        },
        headless);
    if (code == 0) {
      EXPECT_EQ(got, 0);
    } else {
      // A nonzero code waits for RETURN under its text; the script has no more keys.
      EXPECT_EQ(got, -1);
      EXPECT_NE(install.keys->text_at(23, 0, 80).find("Bye"), std::string::npos) << install.keys->text_at(23, 0, 80);
    }
  }
}

TEST(Docommand, DChangesTheDeviceWithTheEndAndStartCommandsAround) {
  TamsuInstall install("doc_d");
  std::string device;
  const std::string log = run_blocks(install, "T One\nN 1 1 0 0 0\nC 65\nD C:\\PRINT\\OTHER.PRN\nC 66\nD\nC 67\n*\n",
                                     '1', 1, [&](tamsu::PrintContext& ctx) {
                                       // The printer is loaded and its port opened by hand, so no
                                       // start command stands before the A in the log.
                                       tamsu::load_printer(ctx, 1);
                                       ctx.hooks.port->open();
                                     });
  // End command, the device changes, no start command while the override is active;
  // back on the printer's own device the start command runs again.
  EXPECT_EQ(log, "[A>][B][<C");
}

// A script in the installation, named in [commands] as the launcher does.
struct Script {
  // The file must be executable and the table in the environment before the job runs. setenv
  // copies its text, so the temporary string may go at once.
  Script(TamsuInstall& install, const std::string& body) {
    path = install.root / "prog.sh";
    install.write("prog.sh", "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    setenv(platform::kCommandsEnv, platform::table_text({{"PROG.EXE", path.string()}}).c_str(), 1);
  }
  // The environment belongs to the whole process: left set, the table would still name this script
  // in later tests, after its installation is gone.
  ~Script() { unsetenv(platform::kCommandsEnv); }
  std::filesystem::path path;
};

TEST(Docommand, ZStopsTheJobWhenItsProgramExits1AndWDoesNot) {
  for (const auto& [type, log] : {std::pair{'W', "[AB"}, std::pair{'Z', "["}}) {
    TamsuInstall install(std::string("doc_spawn_") + type);
    // The script exits with 1 for both commands, so the difference in the logs comes from the
    // command letter alone: W lets A and B follow, Z prints neither.
    Script script(install, "echo \"$1 $2\" > ran.txt\nexit 1\n");
    const std::string got =
        run_blocks(install, std::string("T One\nN 1 1 0 0 0\n") + type + " PROG.EXE one two\nC 65\nC 66\n*\n");
    EXPECT_EQ(got, log) << type;
    EXPECT_EQ(install.read("ran.txt"), "one two\n") << "the program runs in the current DOS directory";
  }
}

TEST(Docommand, SQuotesEveryTokenValueForTheShell) {
  TamsuInstall install("doc_s");
  // A report name cannot hold a quote; the test puts one there to show that it stays text.
  const std::string got = run_blocks(install, "T One\nN 1 1 0 0 0\nS echo &FILE& > &DATPATH&s.txt\n*\n", '1', 1,
                                     [](tamsu::PrintContext& ctx) { ctx.report_name = "X'; touch HACKED; '"; });
  EXPECT_EQ(install.read("DATA/s.txt"), "X'; touch HACKED; '\n");
  EXPECT_FALSE(install.exists("HACKED"));
  EXPECT_FALSE(install.exists("DATA/HACKED"));
}

TEST(Docommand, ShellQuotingOfOneValue) {
  // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added and
  // the quote opened again. An empty value becomes '' because it would otherwise vanish as an
  // argument.
  EXPECT_EQ(tamsu::single_quoted("it's"), "'it'\\''s'");
  EXPECT_EQ(tamsu::single_quoted(""), "''");
}

TEST(Docommand, PositionFormRefusesAColumnCountOrStepThatCannotWork) {
  struct Bad {
    int first, count, step, second;
  };
  int n = 0;
  // Each case spoils one value and leaves the rest usable: count 0, step 0, count -1, then first
  // column 0 and second column 103, so the two column positions are checked as well as count and
  // step.
  for (const Bad& b : {Bad{5, 0, 1, 40}, Bad{5, 3, 0, 40}, Bad{5, -1, 1, 40}, Bad{0, 3, 1, 40}, Bad{5, 3, 1, 103}}) {
    TamsuInstall install("doc_align" + std::to_string(n++));
    install.write_report("SMITH");
    install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
      ctx.hooks.menu_loop = [&](tamsu::PrintContext& x) {
        tamsu::position_form(x, b.first, b.count, b.step, 'X', b.second, 'Y', 0);
      };
    });
    EXPECT_NE(install.box_text().find("position_form() Bad values in align command of current PAK"), std::string::npos)
        << b.count << " " << b.step << ": " << install.box_text();
  }
}

TEST(Docommand, PTypedWhilePagesPrintAsksAndYesStopsTheJobAtTheNextCommand) {
  struct Case {
    uint16_t answer;
    const char* printed;  // "!" is the stop command
  };
  // Enter answers as Y does, the prompt's default. The question comes at the command after page 2,
  // so on yes neither the A nor pages 3 and 4 are printed; N carries on through the second block.
  for (const Case& c : {Case{'Y', "P1P2!"}, Case{key::Enter, "P1P2!"}, Case{'N', "P1P2AP3P4"}}) {
    TamsuInstall install("doc_stop" + std::to_string(c.answer));
    std::string asked;
    type_when_asked(install, {c.answer}, [&](size_t) {
      asked = install.keys->text_at(24, 0, 30) + "|" + install.keys->text_at(24, 35, 21);
    });
    const std::string log = run_blocks(
        install, "T One\nN 1 1 0 0 0\nP 1 0\nP 2 0\nC 65\nP 3 0\n*\nT Two\nN 2 1 0 0 0\nP 4 0\n*\n", '1', 1,
        [&install](tamsu::PrintContext& x) {
          tamsu::load_printer(x, 1);
          // A copy of the hook is kept before it is replaced, so that the new one can call it.
          // Without the copy the new hook would call itself.
          auto page = x.hooks.print_form_page;
          x.hooks.print_form_page = [page, &install](tamsu::PrintContext& y, int n, int extra) {
            const bool ok = page(y, n, extra);
            // The 'x' comes first to show that an unrelated key typed ahead neither asks the
            // question nor hides the 'p' behind it.
            if (n == 2) install.keys->push_keys({'x', 'p'});  // typed while page 2 prints
            return ok;
          };
        },
        {}, aligning_pcd(0));
    EXPECT_EQ(log, c.printed) << c.answer;
    EXPECT_EQ(asked, "Do you want to stop. Y/N <Y> _|STOP PRINTING KEY HIT") << c.answer;
  }
}

TEST(Docommand, AlignmentPrintsItsMarksUntilReturn) {
  struct Case {
    const char* name;
    int offset;
    const char* a_line;  // first column, count, step, marks, second column, ask, line feeds
    std::vector<uint16_t> keys;
    std::string printed;
  };
  // The patterns follow from A 5 3 4 88 30: the first mark, code 88 or X, stands in columns 5, 9
  // and 13, while Y stays in column 30. Column 5 means four blanks before the mark.
  const std::string pattern5 = "\r    X                        Y", pattern9 = "\r        X                    Y",
                    pattern13 = "\r            X                Y";
  // Three positions are used up by three blanks, so the fourth goes back to column 5. An offset of
  // 2 moves the marks to 7 and 32. With the first mark in column 40 the second, in 30, would lie
  // behind it and is left out. Where the last value is missing, no line feeds follow the carriage
  // return. Esc at the prompt sends nothing; Esc at a mark still ends the line and sends the
  // feeds, but B is not printed.
  const std::vector<Case> cases = {
      {"return_prints_at_once", 0, "A 5 3 4 88 30 89 65 2", {key::Enter}, "\r\n\nB"},
      {"space_walks_the_positions_and_wraps",
       0,
       "A 5 3 4 88 30 89 65 2",
       {' ', ' ', ' ', ' ', key::Enter},
       pattern5 + pattern9 + pattern13 + pattern5 + "\r\n\nB"},
      {"offset_moves_both_marks",
       2,
       "A 5 3 4 88 30 89 65 1",
       {' ', key::Enter},
       "\r      X                        Y\r\nB"},
      {"second_mark_left_of_the_first_is_left_out",
       0,
       "A 40 1 1 88 30 89 65",
       {' ', key::Enter},
       "\r" + std::string(39, ' ') + "X\rB"},
      {"esc_at_the_prompt_stops", 0, "A 5 3 4 88 30 89 65 2", {key::Esc}, ""},
      {"esc_at_a_mark_stops", 0, "A 5 3 4 88 30 89 65 2", {' ', key::Esc}, pattern5 + "\r\n\n"},
  };
  for (const Case& c : cases) {
    TamsuInstall install(std::string("doc_align_") + c.name);
    std::string prompt;
    type_when_asked(install, c.keys, [&](size_t i) {
      // Only the first wait is recorded: the expected text is the prompt as it stands before any
      // mark has been printed.
      if (i == 0) prompt = install.keys->text_at(15, 3, 48);
    });
    const std::string log = run_blocks(
        install, std::string("T One\nN 1 1 0 0 0\n") + c.a_line + "\nC 66\n*\n", '1', 1,
        [](tamsu::PrintContext& x) { tamsu::load_printer(x, 1); }, {}, aligning_pcd(c.offset));
    EXPECT_EQ(log, c.printed) << c.name;
    EXPECT_EQ(prompt, "_ Press RETURN to print or SPACE to align paper.") << c.name;
  }
}

}  // namespace
