#pragma once
// What the host's environment says about where things are.
#include <optional>
#include <string>

namespace platform {

// A variable's value when it is set and not empty.
std::optional<std::string> environment_text(const char* name);
// The user's data folder: $XDG_DATA_HOME, else $HOME/.local/share, else
// .local/share under the current folder.
std::string user_data_home();

// The variables the programs consult while they run, read once at start so
// that nothing later depends on when it looks.
struct HostVariables {
  std::optional<std::string> apex3;  // the sketch program's DIR: and EX: parts
  bool print_trace = false;          // PRINT_QJX set: trace of resumed print jobs
  bool print_diagnostics = false;    // the diagnostic variable set: diagnostic mode
  std::optional<std::string> shell;  // the user's shell
  std::string temp;                  // TEMP, for the &TEMP& token
};
inline constexpr const char* kDiagnosticEnv = "PRTDIAG";

HostVariables read_host_variables();

}  // namespace platform
