#pragma once
// `kedge init DIR` as a test runs it: the installation defaults taken from the
// folder `source`, as KEDGE_DATA names it.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kedge/kedge_init.h"

inline bool init_from_data(const std::filesystem::path& source, const std::filesystem::path& dir, std::string& message,
                           bool refresh = false) {
  setenv("KEDGE_DATA", source.c_str(), 1);
  const bool made = launcher::init_installation(dir.string(), "", message, refresh);
  unsetenv("KEDGE_DATA");
  return made;
}
