#include "kedge/kedge_main.h"

#include <cstdio>
#include <optional>

#include "console/console.h"
#include "console/screen_output.h"
#include "console/windows.h"
#include "kedge/file_selector.h"
#include "kedge/kedge_init.h"
#include "kedge/launcher_loop.h"
#include "platform/process.h"
#include "runtime/paths.h"
#include "transfer/report_transfer.h"

namespace launcher {

namespace {

constexpr const char* kUsage =
    "usage: kedge init DIR [--drive-c HOSTDIR] [--refresh]\n"
    "       kedge [--install DIR] [REPORT]\n"
    "       kedge export [--install DIR] REPORT [OUT]\n"
    "       kedge import [--install DIR] IN REPORT [--force]\n"
    "       kedge comps refresh|import|add ... (kedge comps for more)\n";

// The terminal is taken at start and handed to each program KEDGE starts. It
// is taken back only when KEDGE itself shows something, so that between two
// programs the screen keeps the last one's picture.
class TerminalUi : public LauncherUi {
 public:
  explicit TerminalUi(const frame::BackendFactory& make) : make_(make) {}

  bool open() {
    if (backend_) return true;
    if (!error_.empty()) return false;
    video_ = std::make_unique<platform::Video>();
    backend_ = make_(*video_, error_);
    if (!backend_) return false;
    colours_ = platform::Block::in_memory();
    frame::set_builtin_colours(colours_->settings());
    con_ = std::make_unique<console::Console>(*backend_, colours_->settings());
    return true;
  }

  std::optional<std::string> file_selector(Installation& inst, platform::Block& block,
                                           const std::string& notice) override {
    if (!take_back()) return std::nullopt;
    con_->settings = block.settings();
    std::optional<std::string> pick;
    try {
      pick = run_file_selector(*con_, inst.fs, notice);
    } catch (const platform::InputClosed&) {
      return std::nullopt;  // the terminal has gone: KEDGE ends
    }
    return pick;  // the selector stays up until the program draws
  }

  void message(const std::string& text) override {
    if (!take_back()) {
      std::fprintf(stderr, "kedge: %s\n", text.c_str());
      return;
    }
    try {
      console::message_line(*con_, text + "  Press any key.");
    } catch (const platform::InputClosed&) {
      // Nobody left to read it.
    }
  }

  void before_child() override {
    if (backend_ && !handed_over_) backend_->suspend();
    handed_over_ = true;
  }

  const std::string& error() const { return error_; }

 private:
  bool take_back() {
    if (!open()) return false;
    if (handed_over_) backend_->resume();
    handed_over_ = false;
    return true;
  }

  frame::BackendFactory make_;
  std::string error_;
  std::unique_ptr<platform::Video> video_;
  std::unique_ptr<platform::Backend> backend_;
  std::unique_ptr<platform::Block> colours_;
  std::unique_ptr<console::Console> con_;
  bool handed_over_ = false;
};

}  // namespace

// `kedge comps ...` is run by the comps program beside KEDGE, so that KEDGE
// itself never loads the database client libraries at its start.
static int run_comps_command(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {platform::executable_dir() + "/comps", "--command"};
  argv.insert(argv.end(), args.begin() + 1, args.end());
  const platform::ChildResult r = platform::run_child(argv);
  if (!r.started) {
    std::fprintf(stderr, "kedge: cannot start %s\n", argv[0].c_str());
    return 1;
  }
  return r.exit_code;
}

int kedge_main(const std::vector<std::string>& args, const frame::BackendFactory& make_backend) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!args.empty() && args[0] == "init") {
    std::string drive_c;
    bool refresh = false, usage = args.size() < 2;
    for (size_t i = 2; i < args.size() && !usage; ++i) {
      if (args[i] == "--drive-c" && i + 1 < args.size() && drive_c.empty())
        drive_c = args[++i];
      else if (args[i] == "--refresh" && !refresh)
        refresh = true;
      else
        usage = true;
    }
    if (usage) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    std::string message;
    bool ok = init_installation(args[1], drive_c, message, refresh);
    std::fprintf(ok ? stdout : stderr, "%s\n", message.c_str());
    return ok ? 0 : 1;
  }
  if (!args.empty() && (args[0] == "export" || args[0] == "import")) return report_transfer_main(args);
  if (!args.empty() && args[0] == "comps") return run_comps_command(args);
  std::string dir;
  std::optional<std::string> report;
  bool explicit_install = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--install" && i + 1 < args.size()) {
      dir = args[++i];
      explicit_install = true;
    } else if (!report && !args[i].empty() && args[i][0] != '-') {
      report = args[i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (report && !frame::valid_report_name(*report)) {
    std::fprintf(stderr, "kedge: %s\n", frame::kBadReportName);
    return 1;
  }
  if (!explicit_install) dir = default_installation_dir();
  std::string message;
  // The user's own installation is made on first use; a named one must exist.
  auto inst = open_installation(dir, !explicit_install, message);
  if (!inst) {
    std::fprintf(stderr, "kedge: %s\n", message.c_str());
    return 1;
  }
  TerminalUi ui(make_backend);
  // Every program it starts needs the terminal too: without one, say so once.
  if (!ui.open()) {
    std::fprintf(stderr, "kedge: %s\n", ui.error().c_str());
    return 1;
  }
  LauncherOptions options{platform::executable_dir(), report, -1};
  return run_launcher(*inst, options, ui);
}

}  // namespace launcher
