#pragma once
// The DOS current directory travels from one program to the next through the
// launcher, as it did when every program ran in the same DOS session: the
// launcher names a file in the environment, a program writes the directory
// it leaves into it as it ends, and the launcher starts the next one there.
#include <optional>
#include <string>

#include "platform/dosfs.h"

namespace platform {

inline constexpr const char* kCwdEnv = "KEDGE_CWD";          // "C:\DATA": where a program starts
inline constexpr const char* kCwdBackEnv = "KEDGE_CWD_BACK";  // the file the directory comes back in

// "C:\" or "C:\APEX": the current drive and its directory.
std::string dos_current_dir(const DosFs& fs);
// The program's side, as it ends; nothing without the launcher's file.
void hand_back_current_dir(const DosFs& fs);
// The launcher's side: what the last program left, the file removed.
std::optional<std::string> take_handed_back_dir(const std::string& host_file);

}  // namespace platform
