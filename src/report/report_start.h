#pragma once
// The start-up rule: load the report, recover it from a copy when it is gone,
// refuse a file that cannot be read, and start blank otherwise.
#include <string_view>

#include "console/console.h"
#include "platform/dosfs.h"
#include "report/report_file.h"

namespace report {

enum class StartResult { existing, recovered, created };

// Loads the report. When there is none but a complete copy of it (the backup,
// an aside file of the old save order, or the temporary of a save that was cut
// off), the user is asked whether to open the newest one; it is then written
// back under the report's name. A file that cannot be read ends the program
// with code 1 and a message naming it and the reason; a file of an old version
// too. A file that was read and is not a report is announced and kept aside at
// the first save. Temporaries of dead saves in the folder are removed.
StartResult open_report_at_start(Report& r, console::Console& con, const platform::DosFs& fs, std::string_view path);

}  // namespace report
