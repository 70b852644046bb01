/*
 * Runs the built kedge and velda programs and checks how they start, hand over to each other,
 * refuse bad input and end. Tests that need a screen drive a PtySession, waiting for a known text
 * before they go on; the others run a command to its end and look at its exit code, its redirected
 * output or the files it left. Each test has its own E2eInstallation, so they share no files and
 * need no order.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>

#include "e2e_fixture.h"
#include "pty_session.h"

TEST(Kedge, FileSelectorCreatesAReportThatVeldaOpensAndHandsBack) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  PtySession s({inst.program("kedge"), "--install", inst.dir.string()}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("KEDGE - Select a Report")) << s.screen();
  EXPECT_TRUE(s.contains("DEFAULTS"));
  s.send(xterm::Insert);
  ASSERT_TRUE(s.wait_for("New report name:")) << s.screen();
  // Typed in small letters on purpose: the new report must come up as SMITH.
  s.send("smith");
  s.send(xterm::Enter);
  // VELDA opens the new report on A-1; leaving it hands back to the file selector.
  ASSERT_TRUE(s.wait_for("**** LENDER INFORMATION ****")) << s.screen();
  EXPECT_NE(s.row(0).find("SMITH"), std::string::npos);
  leave_velda_and_kedge(s);
  // Leaving gives the normal screen back.
  const std::string& raw = s.raw_output();
  // The sequence that leaves the alternate screen is 8 bytes long and must be the very last
  // output. The size is checked first because size() - 8 is unsigned and would wrap round on
  // shorter output.
  ASSERT_GE(raw.size(), 8u);
  EXPECT_EQ(raw.substr(raw.size() - 8), "\x1b[?1049l");
}

TEST(Kedge, WithoutATerminalItSaysSoOnce) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  auto out = inst.dir / "out.txt";
  auto r = platform::run_shell("'" + inst.program("kedge") + "' --install '" + inst.dir.string() +
                               "' SMITH </dev/null >'" + out.string() + "' 2>&1");
  EXPECT_EQ(r.exit_code, 1);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Both streams go to the one file, and the whole text is compared, so a message said twice, or
  // once on each stream, fails.
  EXPECT_EQ(text, "kedge: This program needs a terminal (at least 80 x 25).\n");
}

TEST(Kedge, InitInstallsTheDefaultDataFiles) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  for (const char* name : {"KEDGE.INI", "FORM.HLP", "RPT_MAP.FMI", "CUSTOM.SMP"})
    EXPECT_TRUE(std::filesystem::exists(inst.dir / name)) << name;
  // The sample custom form is not active until the user names it so.
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "CUSTOM.FRM"));
  // The help file must be a whole multiple of 4008 bytes long, so a copy cut off in between is
  // caught.
  EXPECT_EQ(std::filesystem::file_size(inst.dir / "FORM.HLP") % 4008, 0u);
}

TEST(Kedge, InvalidReportNamesNeverReachAProgram) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  // Each name is wrong in its own way: a path out of the folder, a shell separator, too many
  // letters, and an extension.
  for (const char* bad : {"../x", "a;b", "TOOLONGNAME", "A.RPT"}) {
    auto r = platform::run_child({inst.program("kedge"), "--install", inst.dir.string(), bad}, inst.env());
    EXPECT_EQ(r.exit_code, 1) << bad;
  }
}

TEST(Velda, OutsideKedgeItAsksForReturnAndExitsWithOne) {
  E2eInstallation inst;
  std::map<std::string, std::string> env = inst.env();
  // Starts velda directly, with an empty KEDGE_BLOCK, as if no launcher had prepared anything for
  // it.
  env["KEDGE_BLOCK"] = "";
  PtySession s({inst.program("velda"), "SMITH"}, env, inst.dir.string());
  ASSERT_TRUE(s.wait_for("Hit RETURN when ready")) << s.screen();
  EXPECT_EQ(s.row(23).substr(0, 19), "MUST RUN WITH KEDGE");
  EXPECT_EQ(s.row(24).substr(0, 21), "Hit RETURN when ready");
  s.send("x ");
  // Without this wait velda could still be running merely because it had not read the two keys
  // yet.
  ASSERT_TRUE(s.wait_keys_read()) << s.screen();
  EXPECT_TRUE(s.running()) << "only RETURN ends the wait";
  s.send(xterm::Enter);
  EXPECT_EQ(s.wait_exit(), 1);
}

TEST(Velda, WithoutATerminalItSaysSoAndExitsWithOne) {
  E2eInstallation inst;
  auto out = inst.dir / "out.txt";
  // The shell opens out.txt before velda starts, so the folder has to exist even if init failed.
  std::filesystem::create_directories(inst.dir);
  auto r = platform::run_shell("'" + inst.program("velda") + "' SMITH </dev/null >'" + out.string() + "' 2>&1");
  EXPECT_EQ(r.exit_code, 1);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("terminal"), std::string::npos) << text;
}

// A launcher killed outright leaves no block behind: it lives in memory that
// the system frees with the last program holding it.
TEST(Kedge, AKilledLauncherLeavesNothingBehind) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const std::filesystem::path scratch = inst.dir / "scratch";
  std::filesystem::create_directories(scratch);
  auto env = inst.env();
  // Both usual places for temporary files point to the empty scratch folder, so a file the
  // programs leave in either shows up there.
  env["TMPDIR"] = scratch.string();
  env["XDG_RUNTIME_DIR"] = scratch.string();
  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, env, inst.dir.string());
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
  // Sent once the form is up, when launcher and VELDA are both running. SIGKILL cannot be caught,
  // so the launcher gets no chance to clean up; its exit shows as 128 + 9 = 137.
  s.send_signal(SIGKILL);
  EXPECT_EQ(s.wait_exit(), 128 + SIGKILL);
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

// A folder that cannot even be looked at is an error naming it, not an abort.
TEST(Kedge, AnInstallFolderThroughASymlinkLoopOrTooLongIsRefusedWithItsPath) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const std::filesystem::path loop = inst.dir / "loop";
  // A link to itself, which the system gives up following.
  std::filesystem::create_symlink(loop, loop);
  // A single name of 300 characters, beyond the 255 that common file systems allow.
  const std::string too_long = inst.dir.string() + "/" + std::string(300, 'x');
  const std::filesystem::path err = inst.dir / "stderr.txt";
  struct Case {
    std::string folder, reason;
  } cases[] = {{loop.string(), "Too many levels of symbolic links"}, {too_long, "File name too long"}};
  for (const Case& c : cases) {
    // The report screen, the export and the print program each get both folders, six runs in all,
    // and each must give the full path and the system's reason.
    for (const std::string& command : {"'" + inst.program("kedge") + "' --install '" + c.folder + "' SMITH",
                                       "'" + inst.program("kedge") + "' export --install '" + c.folder + "' SMITH",
                                       "'" + inst.program("tamsu") + "' --install '" + c.folder + "' --print SMITH"}) {
      auto r = platform::run_shell(command + " </dev/null >/dev/null 2>'" + err.string() + "'");
      std::ifstream in(err);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(r.exit_code, 1) << command << "\n" << text;
      EXPECT_NE(text.find(c.folder + "/KEDGE.INI: " + c.reason), std::string::npos) << command << "\n" << text;
    }
  }
}
