// Calculations as a user meets them: through KEDGE, in a terminal.
#include <gtest/gtest.h>

#include <memory>

#include "e2e_fixture.h"
#include "pty_session.h"

namespace {

// The bytes an xterm sends: Alt with a key is ESC followed by that key.
const std::string kF1 = "\x1bOP", kAltEquals = "\x1b=";

// KEDGE started on a new report SMITH; VELDA opens it on A-1-1.
class VeldaCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(inst.ok);
    s = std::make_unique<PtySession>(
        std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(),
        inst.dir.string());
    // A fatal failure in SetUp makes gtest skip the test body, so no test types before the first
    // field is up.
    ASSERT_TRUE(s->wait_for("A-1-1")) << s->screen();
  }
  // Declared before the session so that it is destroyed after it.
  E2eInstallation inst;
  std::unique_ptr<PtySession> s;
};

}  // namespace

TEST_F(VeldaCalc, DimensionsOnTheSiteScreenGiveTheArea) {
  s->send(kF1);
  ASSERT_TRUE(s->wait_for("Please Make a Selection")) << s->screen();
  s->send("C");
  ASSERT_TRUE(s->wait_for("C-1-1")) << s->screen();
  s->send("60X120\r");
  // 60 x 120 = 7200.
  ASSERT_TRUE(s->wait_for("7200+/-")) << s->screen();
  EXPECT_NE(s->row(4).find("60X120"), std::string::npos) << s->row(4);
}

TEST_F(VeldaCalc, AltEqualsWorksOutASumAndF3PastesIt) {
  s->send(kAltEquals);
  ASSERT_TRUE(s->wait_for("ORV CALCULATOR")) << s->screen();
  EXPECT_TRUE(s->contains("Example: ((120+150)/2)X200")) << s->screen();
  // X multiplies: (120+150)/2 = 135, and 135 x 200 = 27000.
  s->send("((120+150)/2)X200\r");
  ASSERT_TRUE(s->wait_for("27000")) << s->screen();
  s->send(xterm::F3);
  // The calculator showed 27000 too, so the form's row is checked only once its box is gone.
  ASSERT_TRUE(s->pump_until([&] { return !s->contains("ORV CALCULATOR"); })) << s->screen();
  EXPECT_NE(s->row(2).find("File No.: 27000"), std::string::npos) << s->screen();
}
