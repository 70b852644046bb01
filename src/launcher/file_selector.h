#pragma once
// The built-in file selector: lists the reports of dat_path (and DEFAULTS),
// opens one, or creates a new one by name.
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "platform/dosfs.h"

namespace launcher {

// Report base names of dat_path, sorted, with DEFAULTS first.
std::vector<std::string> list_reports(platform::Settings settings, const platform::DosFs& fs);

// Runs the selector on the console; the chosen report name, or nullopt when the
// user leaves KEDGE.
std::optional<std::string> run_file_selector(console::Console& con, const platform::DosFs& fs);

}  // namespace launcher
