#include "runtime/paths.h"

#include "console/text_utils.h"

namespace frame {

std::optional<std::string> make_path(const platform::Settings& settings, const platform::DosFs& fs,
                                     std::string_view drive_part, std::string_view dir_part,
                                     std::string_view file_name) {
  using platform::PathSlot;
  std::string drive(drive_part);
  if (drive == "0:") drive = settings.path_drive(PathSlot::mas);
  if (drive.empty() || drive == "0:") drive = std::string(1, fs.current_drive()) + ":";
  std::string dir(dir_part);
  if (dir == "0:") dir = settings.path_dir(PathSlot::mas);
  if (dir.empty() || dir == "0:") {
    std::string cwd = fs.current_dir(drive[0]);
    dir = "\\" + cwd;
  }
  if (dir.back() != '\\' && dir.back() != '/') dir += '\\';
  std::string path = drive + dir + std::string(file_name);
  if (path.size() > platform::kDosPathMax) return std::nullopt;
  return path;
}

std::optional<std::string> make_path(const platform::Settings& settings, const platform::DosFs& fs,
                                     platform::PathSlot slot, std::string_view file_name) {
  return make_path(settings, fs, settings.path_drive(slot), settings.path_dir(slot), file_name);
}

bool is_defaults_report(std::string_view name) {
  static constexpr std::string_view kDefaults = "DEFAULTS";
  // Without a copy: a sort of thousands of reports asks this of every pair.
  if (name.size() < kDefaults.size()) return false;
  for (size_t i = 0; i < kDefaults.size(); ++i)
    if (console::to_upper(static_cast<unsigned char>(name[i])) != kDefaults[i]) return false;
  return true;
}

platform::PathSlot report_dir_slot(std::string_view name) {
  return is_defaults_report(name) ? platform::PathSlot::def : platform::PathSlot::dat;
}

std::string report_file_name(std::string_view report_name, std::string_view report_ext) {
  return std::string(report_name) + "." + std::string(report_ext);
}

bool valid_report_name(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  for (unsigned char c : name)
    if (!console::is_letter(c) && !console::is_digit(c) && c != '_' && c != '-') return false;
  return true;
}

}  // namespace frame
