// Two VELDAs on one report: the second is told that it is in use and goes
// back to the file selector, which marks the report; the first keeps working
// and its save is the one on the disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e_fixture.h"
#include "pty_session.h"

namespace {

std::unique_ptr<PtySession> kedge_on(const E2eInstallation& inst, const std::string& report) {
  return std::make_unique<PtySession>(
      std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), report}, inst.env(),
      inst.dir.string());
}

}  // namespace

TEST(ReportClaim, ASecondVeldaOnTheSameReportIsToldItIsInUse) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  auto first = kedge_on(inst, "SMITH");
  ASSERT_TRUE(first->wait_for("A-1-1")) << first->screen();
  first->send("F-101\r");
  first->send("\x1bOQ");  // F2
  const auto file = inst.dir / "DATA" / "SMITH.RPT";
  ASSERT_TRUE(first->pump_until([&] { return std::filesystem::exists(file); })) << first->screen();
  const auto saved = std::filesystem::last_write_time(file);

  auto second = kedge_on(inst, "SMITH");
  ASSERT_TRUE(second->wait_for("Report SMITH is in use")) << second->screen();
  second->send(xterm::Enter);  // "Hit RETURN when ready"
  ASSERT_TRUE(second->wait_for("KEDGE - Select a Report")) << second->screen();
  ASSERT_TRUE(second->wait_for("in use")) << second->screen();
  EXPECT_NE(second->row(5).find("SMITH"), std::string::npos) << second->screen();  // the line after DEFAULTS
  EXPECT_NE(second->row(5).find("in use"), std::string::npos) << second->screen();
  EXPECT_EQ(std::filesystem::last_write_time(file), saved) << "nothing was saved from the second";

  // The first still owns the report: its work is what lands on the disk.
  first->send(xterm::F3);
  ASSERT_TRUE(first->wait_for("Are you sure <Y/N>? Y")) << first->screen();
  first->send("y");
  ASSERT_TRUE(first->wait_for("KEDGE - Select a Report")) << first->screen();
  second->send(xterm::Esc);
  ASSERT_TRUE(second->wait_for("Leave KEDGE <Y/N>? Y")) << second->screen();
  second->send("y");
  EXPECT_EQ(second->wait_exit(), 0) << second->screen();
}
