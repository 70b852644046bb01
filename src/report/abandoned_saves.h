#pragma once
// Temporaries that cut-off saves left beside the files they were to replace.
// A program removes only those it may: of the report it opens, or of files
// that belong to no report (stores, print outputs, PAKs). Another report's
// temporary may be the only copy of a new report, which its own start offers.
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace report {

// Whether the file `name` (NAME.EXT) is a report's or a companion of one (its
// backup, addendum, pictures, exports, a damaged file kept aside): the
// report's base name, else empty.
std::string report_owning(std::string_view name, std::string_view report_ext);

// Removes, in the host folder, the temporaries whose writer is gone and whose
// file is of the report `report_base` or of no report; an empty base spares
// every report's. Returns how many went.
int remove_abandoned_saves(const std::string& host_folder, std::string_view report_ext, std::string_view report_base);
// The same in the folder of the DOS file `beside`.
int remove_abandoned_saves_beside(const platform::DosFs& fs, std::string_view beside, std::string_view report_ext,
                                  std::string_view report_base);

}  // namespace report
