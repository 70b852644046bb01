#pragma once
// How KEDGE hands the drive map and the current directory to the programs it
// starts: two environment variables, written and read here only.
//   KEDGE_DRIVES  "C=/host/dir;D=/other"  (';' and '%' in a folder as %3B, %25)
//   KEDGE_CWD     "C:\DATA"               (current drive and its directory)
// and the installation's tables of printer devices and program names:
//   KEDGE_DEVICES  "LPT1=spool lp;LPT2=file C:\PRINT\LPT2.PRN"
//   KEDGE_COMMANDS "KORDA.EXE=/opt/korda/bin/korda"
//   KEDGE_PRINT    "configuration=4"
#include <map>
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace platform {

inline constexpr const char* kDrivesEnv = "KEDGE_DRIVES";
inline constexpr const char* kCurrentDirEnv = "KEDGE_CWD";
inline constexpr const char* kDevicesEnv = "KEDGE_DEVICES";
inline constexpr const char* kCommandsEnv = "KEDGE_COMMANDS";
// The [comps] database setting, for the data service.
inline constexpr const char* kCompsDatabaseEnv = "KEDGE_COMPS_DATABASE";
inline constexpr const char* kPrintEnv = "KEDGE_PRINT";

std::string drive_map_text(const std::map<char, std::string>& drives);
// "C:\" or "C:\APEX": the current drive and its directory.
std::string current_dir_text(const DosFs& fs);
// Maps the drives of a drive map text; the current drive becomes C: when it is
// mapped, else the first. False when the text maps no drive.
bool apply_drive_map(DosFs& fs, std::string_view text);

// The variables for a started program: the drives, and the current drive and
// directory of `fs`.
std::map<std::string, std::string> drive_environment(const std::map<char, std::string>& drives, const DosFs& fs);
// Takes both from this program's environment; false when there is no drive map.
bool take_drive_environment(DosFs& fs);
// The same from the two texts (null or empty: unset).
bool take_drive_environment(DosFs& fs, const char* drive_map, const char* current_dir);

// A table of names and texts in one variable, and back.
std::string table_text(const std::map<std::string, std::string>& table);
std::map<std::string, std::string> table_from_text(std::string_view text);

}  // namespace platform
