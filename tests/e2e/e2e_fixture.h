#pragma once
// A fresh installation in a temporary directory and the paths of the built programs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/process.h"
#include "pty_session.h"
#include "support/temp_dir.h"

struct E2eInstallation {
  test_support::TempDir temp_folder{"e2e"};
  std::filesystem::path dir = temp_folder.path() / "inst";
  std::string bin = std::string(VELDA_BINARY_DIR);

  E2eInstallation() {
    auto r = platform::run_child({bin + "/kedge", "init", dir.string()});
    ok = r.started && r.exit_code == 0;
  }

  std::string program(const std::string& name) const { return bin + "/" + name; }
  std::map<std::string, std::string> env() const { return {{"HOME", dir.string()}, {"KEDGE_DATA", bin + "/data"}}; }
  bool ok = false;
};

// Makes printing start on printer configuration n, whatever kedge init found
// on this machine's PATH.
inline void start_printing_on(const E2eInstallation& inst, int n) {
  const std::filesystem::path ini = inst.dir / "KEDGE.INI";
  std::string text;
  {
    std::ifstream in(ini, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  const size_t at = text.find("\nconfiguration = ");
  if (at == std::string::npos) return;
  text.replace(at, 18, "\nconfiguration = " + std::to_string(n));
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << text;
}

// Key sequences as an xterm sends them.
namespace xterm {
inline const std::string Enter = "\r", Esc = "\x1b", Insert = "\x1b[2~", F3 = "\x1bOR", Up = "\x1b[A", Down = "\x1b[B";
}

// KEDGE on report SMITH, VELDA's section menu, Alt-P: the print program starts.
inline std::unique_ptr<PtySession> press_alt_p(const E2eInstallation& inst,
                                               const std::map<std::string, std::string>& env) {
  auto s = std::make_unique<PtySession>(
      std::vector<std::string>{inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, env, inst.dir.string());
  if (!s->wait_for("A-1-1")) return s;
  s->send("\x1bOP");  // F1
  if (!s->wait_for("Please Make a Selection")) return s;
  s->send("\x1bp");  // Alt-P
  return s;
}

// Answers TAMSU's "Do you want to stop" with `answer` until the question is
// gone: the program throws away keys typed before it asks, so a key that
// arrives while the question is being drawn may be dropped.
inline bool answer_stop_question(PtySession& s, const std::string& answer) {
  if (!s.wait_for("Do you want to stop")) return false;
  for (int i = 0; i < 20; ++i) {
    s.send(answer);
    for (int j = 0; j < 20 && s.contains("Do you want to stop"); ++j) s.pump(50);
    if (!s.contains("Do you want to stop")) return true;
  }
  return false;
}

// Leaves VELDA without saving, then KEDGE, as a user does; KEDGE ends with 0.
inline void leave_velda_and_kedge(PtySession& s) {
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("Exit Without Saving?")) << s.screen();
  s.send("y");
  ASSERT_TRUE(s.wait_for("KEDGE - Select a Report")) << s.screen();
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("Leave KEDGE <Y/N>? Y")) << s.screen();
  s.send("y");
  EXPECT_EQ(s.wait_exit(), 0);
}
