#pragma once
// The save that repeats until it succeeds or the user gives up.
#include <functional>
#include <string>

#include "console/console.h"

namespace report {

// Shows "Error writing %s:  A=Abort/R=Retry " on line 23 with the cursor on
// its last blank and reads the answer: true for R or Enter, false for A.
bool ask_retry(console::Console& con, const std::string& full_name);

// Saves until it succeeds or ask_retry says A. True when saved.
bool save_with_retry(console::Console& con, const std::string& full_name, const std::function<bool()>& save);

}  // namespace report
