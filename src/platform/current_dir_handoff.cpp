/*
 * Passes a drive and directory on as the bare text of a host file, which the writer replaces whole
 * and the reader takes once, checking its shape.
 */
#include "platform/current_dir_handoff.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace platform {

std::string dos_current_dir(const DosFs& fs) {
  const char drive = fs.current_drive();
  return std::string(1, drive) + ":\\" + fs.current_dir(drive);
}

void hand_back_current_dir(const DosFs& fs) {
  const char* file = std::getenv(kCwdBackEnv);
  if (!file || !*file) return;
  std::ofstream(file, std::ios::trunc) << dos_current_dir(fs);
}

std::optional<std::string> take_handed_back_dir(const std::string& host_file) {
  std::ifstream in(host_file);
  if (!in) return std::nullopt;
  std::string dir((std::istreambuf_iterator<char>(in)), {});
  in.close();
  // Removed before the check, so a rejected text is not found again by a later call.
  std::remove(host_file.c_str());
  // A drive letter, a colon and a directory; anything else is not taken.
  if (dir.size() < 3 || dir.size() > kDosPathMax || dir[1] != ':' || dir[2] != '\\') return std::nullopt;
  return dir;
}

}  // namespace platform
