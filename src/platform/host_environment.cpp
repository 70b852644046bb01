/*
 * Reads environment variables into owned strings, treating an empty value as unset except for the
 * two print switches, where presence alone counts.
 */
#include "platform/host_environment.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> environment_text(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  // Copied because a later change of the environment may overwrite the text that getenv points to.
  return std::string(value);
}

HostVariables read_host_variables() {
  HostVariables v;
  v.apex3 = environment_text("APEX3");
  // Set at all, even empty, is what turns these on.
  v.print_trace = std::getenv("PRINT_QJX") != nullptr;
  v.print_diagnostics = std::getenv(kDiagnosticEnv) != nullptr;
  v.shell = environment_text("SHELL");
  v.temp = environment_text("TEMP").value_or("");
  return v;
}

std::string user_data_home() {
  // An empty XDG_DATA_HOME falls through to HOME.
  if (auto xdg = environment_text("XDG_DATA_HOME")) return *xdg;
  return environment_text("HOME").value_or(".") + "/.local/share";
}

}  // namespace platform
