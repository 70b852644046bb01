// A report that is gone while its backup is there: VELDA asks, opens the
// backup, and puts it back under the report's name.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e_fixture.h"
#include "pty_session.h"

TEST(ReportRecovery, AMissingReportIsOpenedFromItsBackupWhenTheUserSaysSo) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const auto report = inst.dir / "DATA" / "SMITH.RPT", backup = inst.dir / "DATA" / "SMITH.RPK";
  {
    PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
    ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
    s.send("F-777\r");
    s.send("\x1bOQ");  // F2
    ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(report); })) << s.screen();
    s.send("\x1b");
    ASSERT_TRUE(s.wait_for("Exit Without Saving?")) << s.screen();
    s.send("Y");
    ASSERT_TRUE(s.wait_for("KEDGE - Select a Report")) << s.screen();
    s.send(xterm::F3);
    ASSERT_TRUE(s.wait_for("Leave KEDGE <Y/N>? Y")) << s.screen();
    s.send("y");
    ASSERT_EQ(s.wait_exit(), 0);
  }
  // What an interrupted save of the old order left: the backup and no report.
  std::filesystem::rename(report, backup);

  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("SMITH.RPT is missing. Open its backup SMITH.RPK <Y/N>? Y")) << s.screen();
  s.send(xterm::Enter);
  ASSERT_TRUE(s.wait_for("SMITH.RPT recovered from its backup SMITH.RPK")) << s.screen();
  EXPECT_TRUE(std::filesystem::exists(report));
  s.send(xterm::Enter);
  ASSERT_TRUE(s.wait_for("F-777")) << s.screen();
}
