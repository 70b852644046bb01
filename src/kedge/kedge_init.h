#pragma once
// kedge init: creating an installation with its settings file, its directories
// and the default data files.
#include <optional>
#include <string>

#include "runtime/installation.h"

namespace launcher {

// Directory that holds the default data files (FORM.HLP, PAK files ...).
std::string data_source_dir();

// Creates DIR with a settings file, a directory for every path entry and the
// default data files. Keeps an existing settings file. `drive_c` overrides
// where C: points (default DIR). A data file already there whose bytes differ
// from the shipped one is kept (and counted in the message) unless `refresh`
// asks to replace it. Every copy goes through the safe writer; a failed one
// fails the init, naming the file.
bool init_installation(const std::string& dir, const std::string& drive_c, std::string& message, bool refresh = false);
// Reads DIR's settings; creates the installation first when `create` is set
// and it does not exist.
std::optional<Installation> open_installation(const std::string& dir, bool create, std::string& message);

}  // namespace launcher
