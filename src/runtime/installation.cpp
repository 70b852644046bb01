/*
 * Turns a host directory into an opened installation: it checks that the settings file is there,
 * reads it and maps its drives. The order counts, because configure_fs works from the settings
 * that read_settings has filled in.
 */
#include "runtime/installation.h"

#include <filesystem>

#include "platform/host_environment.h"
#include "runtime/paths.h"

namespace fs = std::filesystem;

namespace launcher {

std::string default_installation_dir() { return platform::user_data_home() + "/kedge"; }

// A folder that cannot be looked at (a symlink loop, a name too long) is a
// refusal naming it, never an exception out of main.
std::optional<bool> settings_file_there(const std::string& ini, std::string& message) {
  std::error_code ec;
  // A file that is merely absent leaves `ec` clear and gives false; other failures set it and give
  // nullopt.
  const bool there = fs::exists(ini, ec);
  if (ec) {
    message = ini + ": " + ec.message();
    return std::nullopt;
  }
  return there;
}

std::string absolute_dir(const std::string& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec);
  // Normalising keeps a trailing slash, so the loop below removes it but leaves a lone "/" whole.
  std::string out = (ec ? fs::path(dir) : p).lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

void configure_fs(Installation& inst) {
  for (auto& [letter, dir] : inst.settings.drives) inst.fs.map_drive(letter, dir);
  // Without a C: the first drive in the table becomes current, so the table must hold at least one
  // drive.
  inst.fs.set_current_drive(inst.settings.drives.count('C') ? 'C' : inst.settings.drives.begin()->first);
}

std::optional<Installation> open_installation(const std::string& dir, std::string& message) {
  const std::string ini = dir + "/" + kSettingsFileName;
  const std::optional<bool> there = settings_file_there(ini, message);
  if (!there) return std::nullopt;
  if (!*there) {
    message = "No installation in " + dir + " (run: kedge init " + dir + ")";
    return std::nullopt;
  }
  Installation inst;
  inst.dir = absolute_dir(dir);
  if (!read_settings(ini, inst.settings, message)) return std::nullopt;
  configure_fs(inst);
  return inst;
}

}  // namespace launcher
