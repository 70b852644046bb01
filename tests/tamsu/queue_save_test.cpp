// Saving a report whose job is queued: the Q stateline in its header, and no
// save over a report that another program holds.
#include "tamsu/queue/queue_save.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "report/report_claim.h"
#include "tamsu/queue/stateline.h"
#include "tamsu_install.h"

namespace {

using tamsu_test::TamsuInstall;

// The save runs inside the menu hook because it needs the loaded report in the context. `saved`
// starts false, so a hook that is not reached fails the test.
TEST(QueueSave, StoresTheQStatelineInTheHeader) {
  TamsuInstall install("queue_save");
  install.write_report("SMITH");
  const std::string q = tamsu::default_stateline('Q', 'A', '2');
  bool saved = false;
  install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      c.st.stateline = q;
      saved = tamsu::save_queued_report(c);
    };
  });
  EXPECT_TRUE(saved);
  const std::string bytes = install.read("DATA/SMITH.RPT");
  // Stops before substr could throw on a short file. The stateline starts at byte 33, after bytes
  // 0 to 32 of the header.
  ASSERT_GT(bytes.size(), 33 + q.size());
  EXPECT_EQ(bytes.substr(33, q.size()), q);
}

// The claim is held until the test ends, so a retry could not succeed and the typed 'A' has to end
// the question. `saved` starts true, which makes false proof that the save was tried and gave up.
// Comparing all bytes shows that not even part of the header was written.
TEST(QueueSave, AReportHeldByAnotherProgramIsNotSavedOver) {
  TamsuInstall install("queue_save_busy");
  install.write_report("SMITH");
  const std::string before = install.read("DATA/SMITH.RPT");
  report::ReportClaim velda;
  ASSERT_EQ(velda.take(install.fs, "C:\\DATA\\SMITH.RPT"), report::ClaimResult::held);
  bool saved = true;
  std::string prompt;
  install.keys->on_read = [&](long) { prompt = install.keys->row_text(23); };
  install.keys->push_key('A');
  install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      c.st.stateline = tamsu::default_stateline('Q', 'A', '1');
      saved = tamsu::save_queued_report(c);
    };
  });
  EXPECT_FALSE(saved);
  EXPECT_NE(prompt.find("Error writing C:\\DATA\\SMITH.RPT:  A=Abort/R=Retry"), std::string::npos) << prompt;
  EXPECT_EQ(install.read("DATA/SMITH.RPT"), before);
}

}  // namespace
