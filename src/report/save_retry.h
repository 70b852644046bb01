#pragma once
// The save that repeats until it succeeds or the user gives up.
#include <functional>
#include <string>

#include "console/console.h"

namespace report {

// On failure shows "Error writing %s:  A=Abort/R=Retry " on line 23 and
// retries on R or Enter. True when saved, false when the user answered A.
bool save_with_retry(console::Console& con, const std::string& full_name, const std::function<bool()>& save);

}  // namespace report
