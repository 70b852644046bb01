#pragma once
// The built-in file selector: lists the reports of dat_path (and DEFAULTS)
// with their borrower, address, city and last save, narrows the list to what
// is typed, opens one, or creates a new one by name.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "kedge/report_list.h"
#include "platform/dosfs.h"

namespace launcher {

// Runs the selector on the console; the chosen report name, or nullopt when the
// user leaves KEDGE. A notice (what became of the last program) is shown over
// the freshly read list until a key is pressed.
std::optional<std::string> run_file_selector(console::Console& con, const platform::DosFs& fs,
                                             std::string_view notice = {});

}  // namespace launcher
