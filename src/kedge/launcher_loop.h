#pragma once
// KEDGE's loop: build the block, start a program, and after every exit start
// whatever it wrote into next_command.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/block.h"
#include "runtime/installation.h"

namespace launcher {

struct LaunchTarget {
  enum class Kind { program, file_selector, not_installed, empty };
  Kind kind = Kind::empty;
  std::vector<std::string> argv;  // host program and its arguments
  std::string dos_name;           // program name as the command gave it, e.g. "ZUN.EXE"
};

// Maps the DOS program of a command line to an installed binary in bin_dir.
// Never runs anything through a shell.
LaunchTarget resolve_command(const std::string& command_line, const InstallationSettings& settings,
                             const std::string& bin_dir);

// What the loop needs from the screen: the built-in file selector, messages,
// and handing the terminal to a child.
class LauncherUi {
 public:
  virtual ~LauncherUi() = default;
  // The chosen report name, or nullopt to leave KEDGE. A notice that is not
  // empty is shown over the list as it is read now, until a key is pressed.
  virtual std::optional<std::string> file_selector(Installation& inst, platform::Block& block,
                                                   const std::string& notice) = 0;
  virtual void message(const std::string& text) = 0;
  // The terminal goes to a child; the UI takes it back when it next shows something.
  virtual void before_child() {}
};

// The command that starts VELDA (or the file selector) as the block describes it.
std::string form_command(platform::Settings settings, const std::string& report);
std::string file_selector_command(platform::Settings settings);

struct LauncherOptions {
  std::string bin_dir;                // where velda, tamsu ... are installed
  std::optional<std::string> report;  // start VELDA on this report instead of the selector
  int max_starts = -1;                // for tests: stop after this many program starts
};

// Runs until the file selector is left. Returns KEDGE's exit code.
int run_launcher(Installation& inst, const LauncherOptions& options, LauncherUi& ui);

}  // namespace launcher
