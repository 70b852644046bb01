#pragma once
// Opening an installation: its settings file and the drive map it gives.
#include <optional>
#include <string>

#include "platform/dosfs.h"
#include "runtime/settings_file.h"

namespace launcher {

struct Installation {
  std::string dir;  // host directory holding KEDGE.INI
  InstallationSettings settings;
  platform::DosFs fs;  // drive map of the settings, current drive C:
};

// The default installation: $XDG_DATA_HOME/kedge, else ~/.local/share/kedge.
std::string default_installation_dir();
// Whether the settings file INI is there; none, with the message, when its
// folder cannot be looked at (a symlink loop, a name too long).
std::optional<bool> settings_file_there(const std::string& ini, std::string& message);
// DIR made absolute and normal, without a trailing slash.
std::string absolute_dir(const std::string& dir);
// Maps the drives of the settings; the current drive is C: when there is one.
void configure_fs(Installation& inst);

// Reads DIR's settings; an installation that is not there is a refusal.
std::optional<Installation> open_installation(const std::string& dir, std::string& message);

}  // namespace launcher
