#pragma once
// The question before leaving a report without saving it.
#include <functional>
#include <string_view>

#include "console/console.h"
#include "report/report_file.h"

namespace screens {

// Saves the report (its path by the DEFAULTS rule) and the addendum file and
// tells what really happened.
using SaveHook = std::function<report::SaveResult()>;

inline constexpr std::string_view kSaveFailedText = "Save Failed - Report NOT Saved";
inline constexpr std::string_view kNotSavedText = "Report NOT Saved";

// 1 to leave, 0 to stay. Y leaves without saving, N or Enter stays, F3 saves
// and leaves. A save that did not happen never counts as one: the window
// stays, says so, and the user may press F3 again, leave knowingly with Y or
// stay with N. When 1 is returned the caller clears its save flag.
int exit_warning(console::Console& con, const SaveHook& save);

}  // namespace screens
