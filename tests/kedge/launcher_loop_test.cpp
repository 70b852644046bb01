#include "kedge/launcher_loop.h"

#include "kedge/kedge_init.h"
#include "platform/end_signal.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {

// A bin directory with fake programs that write the slots as real ones would.
struct FakeBin {
  test_support::TempDir temp_folder{"kedge_bin"};
  std::filesystem::path dir = temp_folder.path();
  void script(const std::string& name, const std::string& body) {
    auto path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
  }
};

struct RecordingUi : launcher::LauncherUi {
  std::vector<std::string> messages;
  int selector_calls = 0;
  std::vector<std::optional<std::string>> picks;
  std::vector<std::string> notices;  // what each call of the selector was to show over its list
  std::optional<std::string> file_selector(launcher::Installation&, platform::Block&,
                                           const std::string& notice) override {
    notices.push_back(notice);
    if (selector_calls >= static_cast<int>(picks.size())) return std::nullopt;
    return picks[static_cast<size_t>(selector_calls++)];
  }
  void message(const std::string& text) override { messages.push_back(text); }
};

// Opens (making it) an installation in the bin folder and runs KEDGE's loop on it.
int run_kedge(FakeBin& bin, RecordingUi& ui, std::optional<std::string> report,
              const std::map<std::string, std::string>& commands = {}) {
  std::string message;
  auto inst = launcher::open_installation((bin.dir / "inst").string(), true, message);
  EXPECT_TRUE(inst) << message;
  if (!inst) return -1;
  for (auto& [dos, host] : commands) inst->settings.commands[dos] = host;
  launcher::LauncherOptions opt{bin.dir.string(), std::move(report), 10};
  return launcher::run_launcher(*inst, opt, ui);
}

}  // namespace

TEST(ResolveCommand, DosNamesMapToInstalledProgramsOrNothing) {
  FakeBin bin;
  bin.script("velda", "exit 0");
  bin.script("tamsu", "exit 0");
  auto s = launcher::default_settings("/x");
  using K = launcher::LaunchTarget::Kind;
  struct Case {
    const char* line;
    K kind;
    std::vector<std::string> args;
  } cases[] = {
      {"C:\\BIN\\VELDA.EXE SMITH", K::program, {"SMITH"}},
      {"c:\\bin\\velda.exe SMITH create", K::program, {"SMITH", "create"}},
      {"C:\\BIN\\TAMSU.EXE SMITH", K::program, {"SMITH"}},
      {"tandel.exe", K::file_selector, {}},
      {"kx.exe", K::file_selector, {}},
      {"C:\\BIN\\ZUN.EXE SMITH A", K::not_installed, {}},
      {"C:\\BIN\\KORDA.EXE SMITH", K::not_installed, {}},
      {"PRTDX.COM X", K::not_installed, {}},
      {"   ", K::empty, {}},
  };
  for (auto& c : cases) {
    auto t = launcher::resolve_command(c.line, s, bin.dir.string());
    EXPECT_EQ(t.kind, c.kind) << c.line;
    if (c.kind == K::program) {
      std::vector<std::string> args(t.argv.begin() + 1, t.argv.end());
      EXPECT_EQ(args, c.args) << c.line;
    }
  }
  // A shell metacharacter is only a word: nothing is run through a shell.
  auto t = launcher::resolve_command("C:\\BIN\\VELDA.EXE a;rm", s, bin.dir.string());
  EXPECT_EQ(t.argv.back(), "a;rm");
}

TEST(LauncherLoop, FollowsNextCommandAndTheWayBackPastAMissingProgram) {
  FakeBin bin;
  auto log = bin.dir / "log";
  // velda: first start hands over to ZUN (not installed) with the way back to
  // itself; the second start goes to the file selector.
  bin.script(
      "velda",
      "echo \"velda $*\" >> " + log.string() +
          "\n"
          "if [ -f " +
          (bin.dir / "once").string() +
          " ]; then printf 'kx.exe\\0\\0' | dd of=\"$KEDGE_BLOCK\" conv=notrunc 2>/dev/null; exit 0; fi\n"
          "touch " +
          (bin.dir / "once").string() +
          "\n"
          "printf 'C:\\\\BIN\\\\ZUN.EXE R1 A\\0\\0' | dd of=\"$KEDGE_BLOCK\" conv=notrunc 2>/dev/null\n"
          "printf 'C:\\\\BIN\\\\VELDA.EXE R1\\0\\0' | dd of=\"$KEDGE_BLOCK\" bs=1 seek=126 conv=notrunc 2>/dev/null\n");
  RecordingUi ui;
  EXPECT_EQ(run_kedge(bin, ui, std::string("R1")), 0);
  std::ifstream in(log);
  std::string l1, l2, l3;
  std::getline(in, l1);
  std::getline(in, l2);
  EXPECT_EQ(l1, "velda R1");
  EXPECT_EQ(l2, "velda R1");
  EXPECT_FALSE(std::getline(in, l3));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("ZUN.EXE"), std::string::npos);
  EXPECT_EQ(ui.selector_calls, 0);  // the selector was reached and left
}

TEST(LauncherLoop, AProgramThatWritesNothingLeadsToTheSelectorNotALoop) {
  FakeBin bin;
  auto log = bin.dir / "log";
  bin.script("velda", "echo x >> " + log.string());
  RecordingUi ui;
  ui.picks = {std::string("SMITH")};
  EXPECT_EQ(run_kedge(bin, ui, std::nullopt), 0);
  EXPECT_EQ(std::filesystem::file_size(log), 2u);  // velda ran once
  EXPECT_EQ(ui.selector_calls, 1);
}

TEST(LauncherLoop, AProgramKilledBySignalIsReportedOverTheSelectorReadAfresh) {
  FakeBin bin;
  bin.script("velda", "kill -SEGV $$");
  RecordingUi ui;
  EXPECT_EQ(run_kedge(bin, ui, std::string("R1")), 0);
  // The selector comes next: it reads the list first, then shows the notice over it.
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(ui.notices.size(), 1u);
  EXPECT_NE(ui.notices[0].find("VELDA.EXE ended unexpectedly (signal 11)."), std::string::npos) << ui.notices[0];
}

TEST(LauncherLoop, AProgramEndedByHangUpOrTerminationEndsKedgeTooWithoutANotice) {
  for (const char* sig : {"TERM", "HUP"}) {
    FakeBin bin;
    bin.script("velda", std::string("kill -") + sig + " $$");
    RecordingUi ui;
    EXPECT_EQ(run_kedge(bin, ui, std::string("R1")), 1) << sig;
    EXPECT_TRUE(ui.messages.empty()) << sig;
    EXPECT_TRUE(ui.notices.empty()) << sig;  // the selector never came
    EXPECT_EQ(platform::pending_end_signal(), std::string(sig) == "TERM" ? SIGTERM : SIGHUP) << sig;
    platform::clear_pending_end_signal();
  }
}

TEST(LauncherLoop, ANoticeIsShownOnceAndOnlyBeforeTheNextSelector) {
  FakeBin bin;
  auto once = (bin.dir / "once").string();
  // First start dies; the second (from the selector) ends cleanly.
  bin.script("velda", "if [ -f " + once + " ]; then exit 0; fi\ntouch " + once + "\nkill -SEGV $$");
  RecordingUi ui;
  ui.picks = {std::string("SMITH")};
  EXPECT_EQ(run_kedge(bin, ui, std::string("R1")), 0);
  ASSERT_EQ(ui.notices.size(), 2u);
  EXPECT_NE(ui.notices[0].find("ended unexpectedly"), std::string::npos) << ui.notices[0];
  EXPECT_EQ(ui.notices[1], "");
  EXPECT_TRUE(ui.messages.empty());
}

TEST(LauncherLoop, AWayBackToAMissingProgramLeadsToTheSelectorNotALoop) {
  FakeBin bin;
  bin.script(
      "velda",
      "printf 'C:\\\\BIN\\\\ZUN.EXE R1 A\\0\\0' | dd of=\"$KEDGE_BLOCK\" conv=notrunc 2>/dev/null\n"
      "printf 'C:\\\\BIN\\\\KORDA.EXE R1\\0\\0' | dd of=\"$KEDGE_BLOCK\" bs=1 seek=126 conv=notrunc 2>/dev/null\n");
  // Missing programs start nothing, so only the messages can show a loop.
  struct LimitedUi : RecordingUi {
    void message(const std::string& text) override {
      RecordingUi::message(text);
      if (messages.size() > 4) throw std::runtime_error("the launcher loops");
    }
  } ui;
  EXPECT_EQ(run_kedge(bin, ui, std::string("R1")), 0);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].find("ZUN.EXE"), std::string::npos);
  EXPECT_NE(ui.messages[1].find("KORDA.EXE"), std::string::npos);
  EXPECT_EQ(ui.selector_calls, 0);  // the selector was reached and left
}

// A program that writes no next command (an installed companion program) leads
// back where the way back says, once; the way back is cleared as it is taken,
// and when the file selector opens a report.
TEST(LauncherLoop, AProgramThatWritesNothingFollowsTheWayBackOnce) {
  FakeBin bin;
  auto log = bin.dir / "log";
  const std::string slots = "dd if=\"$KEDGE_BLOCK\" bs=1 skip=126 count=40 2>/dev/null | tr '\\000' '\\n' | head -n 1";
  bin.script(
      "velda",
      "echo \"velda $* back=$(" + slots + ")\" >> " + log.string() +
          "\n"
          // The second start goes to the file selector, leaving a way back behind.
          "if [ -f " +
          (bin.dir / "once").string() +
          " ]; then printf 'kx.exe\\0\\0' | dd of=\"$KEDGE_BLOCK\" conv=notrunc 2>/dev/null;\n"
          "printf 'C:\\\\BIN\\\\VELDA.EXE R1\\0\\0' | dd of=\"$KEDGE_BLOCK\" bs=1 seek=126 conv=notrunc 2>/dev/null; "
          "exit 0; fi\n"
          "touch " +
          (bin.dir / "once").string() +
          "\n"
          "printf 'C:\\\\BIN\\\\ZUN.EXE R1 A\\0\\0' | dd of=\"$KEDGE_BLOCK\" conv=notrunc 2>/dev/null\n"
          "printf 'C:\\\\BIN\\\\VELDA.EXE R1\\0\\0' | dd of=\"$KEDGE_BLOCK\" bs=1 seek=126 conv=notrunc 2>/dev/null\n");
  bin.script("zun", "echo \"zun $*\" >> " + log.string());
  RecordingUi ui;
  ui.picks = {std::string("R2")};
  EXPECT_EQ(run_kedge(bin, ui, std::string("R1"), {{"ZUN.EXE", (bin.dir / "zun").string()}}), 0);
  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  EXPECT_EQ(lines, (std::vector<std::string>{"velda R1 back=", "zun R1 A", "velda R1 back=", "velda R2 back="}));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.selector_calls, 1);
}

// A way back to the very program that just ended is not taken: that would
// start it again and again.
TEST(LauncherLoop, AWayBackToItselfLeadsToTheSelector) {
  FakeBin bin;
  auto log = bin.dir / "log";
  bin.script("velda", "echo x >> " + log.string() +
                          "\nprintf 'C:\\\\BIN\\\\VELDA.EXE R1\\0\\0' | dd of=\"$KEDGE_BLOCK\" bs=1 seek=126 "
                          "conv=notrunc 2>/dev/null\n");
  RecordingUi ui;
  EXPECT_EQ(run_kedge(bin, ui, std::string("R1")), 0);
  EXPECT_EQ(std::filesystem::file_size(log), 2u);  // velda ran once
  EXPECT_EQ(ui.selector_calls, 0);                 // reached, and left at once
}
