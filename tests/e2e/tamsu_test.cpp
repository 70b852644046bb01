// TAMSU as a user meets it: from VELDA's Alt-P through KEDGE in a terminal,
// and headless from the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <fstream>
#include <sstream>

#include "e2e_fixture.h"
#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/headless.h"
#include "pty_session.h"
#include "report/report_file.h"

namespace {

const std::string kAltP = "\x1bp", kF1 = "\x1bOP";
const std::string kNeedVersion = "ERROR: Need version line. {L1 [C:\\PAK\\1025-A.PAK]}.";

void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A blank report SMITH in the installation's data directory.
void write_smith(const E2eInstallation& inst) {
  platform::Video video;
  platform::Headless keys(video);
  auto block = platform::Block::in_memory();
  console::Console con(keys, block->settings());
  form::Form form;
  form::FieldValues values{form};
  values.allocate_values();
  form::EditorPosition position;
  report::Report r{values, position};
  platform::DosFs fs;
  fs.map_drive('C', inst.dir.string());
  report::save_report(r, con, fs, "C:\\DATA\\SMITH.RPT", {false, false});
}

struct Headless {
  int code = -1;
  std::string err;
};

Headless run_headless(const E2eInstallation& inst, const std::string& options) {
  const std::filesystem::path err = inst.dir / "stderr.txt";
  auto r = platform::run_shell(inst.program("tamsu") + " --install '" + inst.dir.string() + "' " + options +
                               " 2>'" + err.string() + "' </dev/null");
  return {r.exit_code, read_file(err)};
}

// KEDGE on SMITH, VELDA's section menu, then Alt-P.
std::unique_ptr<PtySession> press_alt_p(const E2eInstallation& inst, const std::map<std::string, std::string>& env) {
  auto s = std::make_unique<PtySession>(std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), "SMITH"},
                                        env, inst.dir.string());
  if (!s->wait_for("A-1-1")) return s;
  s->send(kF1);
  if (!s->wait_for("Please Make a Selection")) return s;
  s->send(kAltP);
  return s;
}

}  // namespace

TEST(Tamsu, AltPWithABadPakShowsTheErrorBoxAndReturnGoesBackToVelda) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_file(inst.dir / "PAK" / "1025-A.PAK", "T Test\n");
  auto p = press_alt_p(inst, inst.env());
  PtySession& s = *p;
  ASSERT_TRUE(s.wait_for(kNeedVersion, 15000)) << s.screen();
  EXPECT_TRUE(s.contains(" Error Message ")) << s.screen();
  EXPECT_TRUE(s.contains(" Press RETURN to continue ")) << s.screen();
  s.send("\r");
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPS"));
}

TEST(Tamsu, HeadlessABadPakIsOneLineOnStderrAndExitCode1) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  write_file(inst.dir / "PAK" / "1025-A.PAK", "T Test\n");
  Headless h = run_headless(inst, "--print SMITH");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, kNeedVersion + "\n");
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "DATA" / "SMITH.RPS"));
}

TEST(Tamsu, HeadlessOnAFreshInstallationLoadsThePakAndSaysPrintingIsNotThereYet) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  Headless h = run_headless(inst, "--print SMITH --copies 2 --config 1");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, "WARNING: Printing is not built yet.\n");
  Headless missing = run_headless(inst, "--print JONES");
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "WARNING: Report JONES not printed.\n");
  Headless config = run_headless(inst, "--print SMITH --config 2");
  EXPECT_EQ(config.code, 1);
  EXPECT_EQ(config.err, "ERROR: No printer configuration 2.\n");
}

TEST(Tamsu, HeadlessUsageIsExitCode2) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  for (const std::string bad : {"", "--print SMITH --pak Z", "--print SMITH --copies 10", "--print SMITH --bogus x",
                                "--print"}) {
    Headless h = run_headless(inst, bad);
    EXPECT_EQ(h.code, 2) << bad;
    EXPECT_NE(h.err.find("usage: tamsu --install DIR --print NAME"), std::string::npos) << bad;
  }
}

TEST(Tamsu, HeadlessQueueRunLeavesTheQueueUnmarked) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  write_smith(inst);
  write_file(inst.dir / "DATA" / "PRINT.Q", "SMITH\nNOBODY\n");
  Headless h = run_headless(inst, "--print PRINT.Q");
  EXPECT_EQ(h.code, 1);
  EXPECT_EQ(h.err, "WARNING: Printing is not built yet.\nWARNING: Report NOBODY not printed.\n");
  EXPECT_EQ(read_file(inst.dir / "DATA" / "PRINT.Q"), "SMITH\nNOBODY\n");
}

// A PAK command that runs an outside program chains through KEDGE: the
// program runs once, then TAMSU resumes the job from its J stateline (and does
// not chain again), then VELDA comes back on the report.
TEST(Tamsu, AChainOutRunsTheOutsideProgramThenResumesAsJ) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  const std::filesystem::path script = inst.dir / "outside.sh";
  const std::filesystem::path marker = inst.dir / "ran.txt";
  write_file(script, "#!/bin/sh\necho \"$@\" >> '" + marker.string() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  {
    std::ofstream ini(inst.dir / "KEDGE.INI", std::ios::app);
    ini << "OUTSIDE.EXE = " << script.string() << "\n";
  }
  auto env = inst.env();
  env["TAMSU_TEST_CHAIN"] = "OUTSIDE.EXE ARG";
  auto p = press_alt_p(inst, env);
  PtySession& s = *p;
  for (int i = 0; i < 300 && !std::filesystem::exists(marker); ++i) s.pump(50);
  ASSERT_TRUE(std::filesystem::exists(marker)) << s.screen();
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
  EXPECT_EQ(read_file(marker), "ARG\n");
}
