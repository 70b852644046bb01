#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "e2e_fixture.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/dosfs.h"
#include "pty_session.h"
#include "report/report_file.h"
#include "support/saved_report.h"

namespace {

using test_support::SavedReport;

const std::string kAltP = "\x1bp", kF1 = "\x1bOP", kF2 = "\x1bOQ";

// Starts KEDGE directly on SMITH and waits for the first field of A-1.
std::unique_ptr<PtySession> open_smith(const E2eInstallation& inst) {
  auto s = std::make_unique<PtySession>(
      std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(),
      inst.dir.string());
  return s;
}

// F2, and the wait for the new report: the save lands by rename, so the file
// is whole once it exists.
void save_with_f2(PtySession& s, const E2eInstallation& inst) {
  s.send(kF2);
  ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPT"); })) << s.screen();
}

}  // namespace

TEST(VeldaForm, ANewReportOpensOnA1AndF2SavesWhatWasTyped) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  auto s = open_smith(inst);
  ASSERT_TRUE(s->wait_for("**** LENDER INFORMATION ****")) << s->screen();
  ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
  s->send("F-101\r");
  s->send("JONES\r");
  for (int i = 0; i < 8; ++i) s->send("\r");  // to the sale price
  s->send("250k\r");
  s->send("\r\r");  // date of sale, loan term
  s->send("2");     // the second property right; "Other" (A-1-17) is skipped
  ASSERT_TRUE(s->wait_for("A-1-18")) << s->screen();
  ASSERT_NO_FATAL_FAILURE(save_with_f2(*s, inst));
  SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.value("A-1-1"), "F-101");
  EXPECT_EQ(saved.value("A-1-2"), "JONES");
  EXPECT_EQ(saved.value("A-1-11"), "         250K");
  EXPECT_EQ(saved.value("A-1-14"), "");
  EXPECT_EQ(saved.value("A-1-15"), "X");
  EXPECT_EQ(saved.value("A-1-16"), "");
  // The header: form id, version, the saved position (A, screen 0, field 17).
  std::ifstream file(inst.dir / "DATA" / "SMITH.RPT", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  ASSERT_GT(bytes.size(), 129u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("1025:\0", 6));
  EXPECT_EQ(bytes[6], 5);
  EXPECT_EQ(bytes.substr(18, 3), std::string("A\0\x11", 3));
  EXPECT_EQ(bytes[128], 26);
  EXPECT_EQ(bytes.size(), report::report_file_size(saved.values));

  // Esc then Y leaves without saving what came after F2.
  s->send("LATER\r");
  s->send("\x1b");
  ASSERT_TRUE(s->wait_for("Exit Without Saving?")) << s->screen();
  s->send("y");
  ASSERT_TRUE(s->wait_for("KEDGE - Select a Report")) << s->screen();
  SavedReport again(inst.dir, "SMITH");
  EXPECT_EQ(again.value("A-1-18"), "");

  // Opening it again comes back to the field where it was saved.
  s->send("\x1b[B");  // DEFAULTS, then SMITH
  s->send("\r");
  ASSERT_TRUE(s->wait_for("A-1-18")) << s->screen();
}

// Numbers typed longer than their fields are kept by the number rules, not cut.
TEST(VeldaForm, AnOverlongNumberIsFittedNotCut) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  auto s = open_smith(inst);
  ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
  for (int i = 0; i < 13; ++i) s->send("\r");  // to the property rights
  s->send("2");                                // on to the taxes, A-1-18
  ASSERT_TRUE(s->wait_for("A-1-18")) << s->screen();
  s->send("12345678901\r");  // ten wide
  ASSERT_TRUE(s->wait_for("A-1-19")) << s->screen();
  s->send("12345678\r");  // seven wide
  ASSERT_TRUE(s->wait_for("A-1-20")) << s->screen();
  EXPECT_NE(s->row(14).find(" 12346K"), std::string::npos) << s->screen();
  ASSERT_NO_FATAL_FAILURE(save_with_f2(*s, inst));
  SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.value("A-1-18"), " 12345679K");
  EXPECT_EQ(saved.value("A-1-19"), " 12346K");
}

TEST(VeldaForm, AltPOnTheMenuPrintsAndComesBackToTheSameReport) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  auto s = open_smith(inst);
  ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
  s->send("F-202\r");
  s->send(kF1);
  ASSERT_TRUE(s->wait_for("Please Make a Selection")) << s->screen();
  s->send(kAltP);
  // TAMSU shows its menu; leaving it hands back, and VELDA opens SMITH again where it was left.
  ASSERT_TRUE(s->wait_for("MAIN PRINT-MENU", 15000)) << s->screen();
  s->send("\x1b");
  ASSERT_TRUE(answer_stop_question(*s, "\r")) << s->screen();
  ASSERT_TRUE(s->wait_for("A-1-2", 15000)) << s->screen();
  SavedReport saved(inst.dir, "SMITH");
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.value("A-1-1"), "F-202");
  // Through both hand-overs the alternate screen stayed up: the shell's
  // screen never showed in between.
  EXPECT_EQ(s->raw_output().find("\x1b[?1049l"), std::string::npos);
}

// The window closes, or KEDGE is told to end, in the middle of a field: what
// was typed is saved, and the programs end by the signal.
TEST(VeldaForm, AHangUpOrTerminationKeepsWhatWasTyped) {
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(sig);
    E2eInstallation inst;
    ASSERT_TRUE(inst.ok);
    auto s = open_smith(inst);
    ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
    s->send("F-303\r");
    ASSERT_TRUE(s->wait_for("A-1-2")) << s->screen();
    s->send("HALFWAY");  // no Enter: still in the field
    ASSERT_TRUE(s->wait_for("HALFWAY")) << s->screen();
    if (sig == SIGHUP)
      s->hang_up();
    else
      s->send_signal(SIGTERM);  // to KEDGE, which passes it on
    EXPECT_EQ(s->wait_exit(), 128 + sig);
    SavedReport saved(inst.dir, "SMITH");
    ASSERT_TRUE(saved.loaded);
    EXPECT_EQ(saved.value("A-1-1"), "F-303");
    EXPECT_EQ(saved.value("A-1-2"), "HALFWAY");
  }
}
