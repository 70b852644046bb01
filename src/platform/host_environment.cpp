/*
 * Reads host variables, treating an empty one like an unset one.
 */
#include "platform/host_environment.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> environment_text(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string user_data_home() {
  if (auto xdg = environment_text("XDG_DATA_HOME")) return *xdg;
  // The suffix belongs to HOME only; XDG_DATA_HOME is returned unchanged.
  return environment_text("HOME").value_or(".") + "/.local/share";
}

}  // namespace platform
