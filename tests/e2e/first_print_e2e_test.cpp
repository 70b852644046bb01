// Printing works the first time on a machine without a print spooler: a
// fresh installation starts on the PDF printer, and Alt-P, A, RETURN makes
// C:\PRINT\NAME.PDF with no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e_fixture.h"
#include "pty_session.h"
#include "support/file_bytes.h"
#include "support/host_tools.h"
#include "support/wait_for.h"

namespace {

// A PATH of its own: gs, and a stand-in lp when asked for.
struct HostPath {
  // Must stay declared before dir, whose initial value is built from it.
  test_support::TempDir temp{"e2e_path"};
  std::filesystem::path dir = temp.path() / "bin";
  explicit HostPath(bool with_lp) {
    std::filesystem::create_directories(dir);
    // Looks gs up on the test's own PATH and links to it. The output is cut at its line end, which
    // would otherwise become part of the link's target. Without gs no link is made.
    const std::string gs = test_support::command_output("command -v gs");
    if (!gs.empty()) std::filesystem::create_symlink(gs.substr(0, gs.find('\n')), dir / "gs");
    if (with_lp) {
      std::ofstream(dir / "lp") << "#!/bin/sh\ncat >/dev/null\n";
      // A file made by ofstream is not executable, and a search of the PATH for a program would
      // pass it over.
      std::filesystem::permissions(dir / "lp", std::filesystem::perms::owner_all);
    }
  }
};

}  // namespace

TEST(FirstPrint, KedgeInitStartsOnThePdfPrinterOnlyWithoutASpooler) {
  // Each case pairs what init says with what it writes to KEDGE.INI, so the message and the stored
  // configuration cannot drift apart: 4 without lp, 1 with it.
  struct Case {
    bool with_lp;
    const char* closing;
    const char* ini;
  } cases[] = {
      {false, "no lp here, so printing makes PDFs in C:\\PRINT (configuration 4)", "[print]\nconfiguration = 4\n"},
      {true, "printing goes to lp (configuration 1)", "[print]\nconfiguration = 1\n"},
  };
  for (const Case& c : cases) {
    HostPath path(c.with_lp);
    test_support::TempDir temp{"e2e_init"};
    const std::string dir = (temp.path() / "inst").string();
    // The PATH assignment holds for this one command only. kedge is named by its full path because
    // the small PATH does not contain it.
    const std::string said =
        test_support::command_output("PATH=" + test_support::shell_quoted(path.dir.string()) + " " +
                                     test_support::shell_quoted(std::string(VELDA_BINARY_DIR) + "/kedge") + " init " +
                                     test_support::shell_quoted(dir));
    EXPECT_NE(said.find(c.closing), std::string::npos) << said;
    EXPECT_NE(test_support::file_bytes(dir + "/KEDGE.INI").find(c.ini), std::string::npos);
  }
}

TEST(FirstPrint, AltPThenAThenReturnMakesThePdfOnAMachineWithoutLp) {
  // A missing gs fails the test instead of skipping it, so a machine set up without it is noticed.
  if (!test_support::on_path("gs")) FAIL() << "gs is not installed; the test command installs it";
  HostPath path(false);
  E2eInstallation inst;  // made again below without lp on the PATH
  std::filesystem::remove_all(inst.dir);
  auto r = platform::run_child({inst.program("kedge"), "init", inst.dir.string()}, {{"PATH", path.dir.string()}});
  ASSERT_TRUE(r.started && r.exit_code == 0);
  auto env = inst.env();
  // The session needs the same small PATH as init, or the programs it starts could still find an
  // lp of this machine.
  env["PATH"] = path.dir.string();
  auto p = press_alt_p(inst, env);
  PtySession& s = *p;
  // press_alt_p returns its session even when one of its own waits ran out, so this is where a
  // failed start shows.
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send("A");
  s.send(xterm::Enter);
  const std::filesystem::path pdf = inst.dir / "PRINT" / "SMITH.PDF";
  // Pumping inside the condition keeps the terminal's output read while the file is awaited.
  ASSERT_TRUE(test_support::wait_for([&] {
    s.pump(50);
    return std::filesystem::exists(pdf);
  })) << s.screen();
  // The file can exist before printing is over; the menu's return marks the end. The short pump
  // after it gives a late error box time to appear before its absence is checked.
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU")) << s.screen();
  s.pump(300);
  EXPECT_FALSE(s.contains("ERROR")) << s.screen();
  EXPECT_EQ(test_support::file_bytes(pdf.string()).rfind("%PDF-", 0), 0u);
  s.send(xterm::F3);
  ASSERT_TRUE(answer_stop_question(s, "Y")) << s.screen();
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
}

TEST(FirstPrint, AFailingGhostscriptShowsItsLastLineInTheErrorBoxAndNothingElse) {
  if (!test_support::on_path("gs")) FAIL() << "gs is not installed; the test command installs it";
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  // Forces the PDF printer, which runs gs; on a machine with lp, init would have chosen
  // configuration 1.
  start_printing_on(inst, 4);
  // Replaces the installed file with a job that gs cannot run, so that gs itself ends with an
  // error after starting normally.
  std::ofstream(inst.dir / "PAK" / "1025-A.PAK", std::ios::trunc)
      << "V 071387\nT Broken PostScript\nT Page\nN 1 1 0 0 0\nC 37 33 80 83 10\nC 110 111 115 117 99 104 10\n*\n";
  auto p = press_alt_p(inst, inst.env());
  PtySession& s = *p;
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send("A");
  s.send(xterm::Enter);
  ASSERT_TRUE(s.wait_for("gs exited 1: ", 15000)) << s.screen();
  // The box holds the program's own error together with the exit code and last line of gs. The
  // loop below searches all the terminal output, not just the present screen, so earlier lines of
  // gs that flashed by would be found too.
  EXPECT_TRUE(s.contains("ERROR: prtclose() close error")) << s.screen();
  EXPECT_TRUE(s.contains("Unrecoverable error")) << s.screen();  // gs's last line, in the box
  // What gs said before it never reached the terminal.
  for (const char* said : {"Error: /undefined in nosuch", "Operand stack"})
    EXPECT_EQ(s.raw_output().find(said), std::string::npos) << said;
}
