/*
 * Composes DOS paths from the settings' path slots and decides which slot a report belongs to. The
 * make_path that takes a slot looks up its drive and directory and passes them to the other one,
 * which resolves "0:" and empty parts. addendum_files builds on both and applies the DEFAULTS
 * rule; it alone asks whether a file exists.
 */
#include "runtime/paths.h"

#include "console/text_utils.h"
#include "report/report_file.h"

namespace frame {

namespace {

constexpr std::string_view kDefaultsName = "DEFAULTS";

std::string addendum_name(std::string_view report_name, std::string_view report_ext) {
  return report::companion_path(report_file_name(report_name, report_ext), report_ext, 'A');
}

}  // namespace

std::optional<std::string> make_path(const platform::Settings& settings, const platform::DosFs& fs,
                                     std::string_view drive_part, std::string_view dir_part,
                                     std::string_view file_name) {
  using platform::PathSlot;
  std::string drive(drive_part);
  // Resolved in two steps: "0:" borrows the mas drive, and if that is empty or "0:" itself, the
  // current drive is used. The directory below goes the same way.
  if (drive == "0:") drive = settings.path_drive(PathSlot::mas);
  if (drive.empty() || drive == "0:") drive = std::string(1, fs.current_drive()) + ":";
  std::string dir(dir_part);
  if (dir == "0:") dir = settings.path_dir(PathSlot::mas);
  if (dir.empty() || dir == "0:") {
    // Asks for the directory of the drive just resolved, so the drive must be settled first.
    std::string cwd = fs.current_dir(drive[0]);
    dir = "\\" + cwd;
  }
  // Added only when missing, so a root directory "\" is not doubled.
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
  // Without a copy: a sort of thousands of reports asks this of every pair.
  if (name.size() < kDefaultsName.size()) return false;
  // Only the first eight characters are compared: "defaults2" matches, "default" is too short.
  for (size_t i = 0; i < kDefaultsName.size(); ++i)
    if (console::to_upper(static_cast<unsigned char>(name[i])) != kDefaultsName[i]) return false;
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

text::AddendumFiles addendum_files(const platform::Settings& settings, const platform::DosFs& fs,
                                   std::string_view report_name) {
  auto in_slot = [&](platform::PathSlot slot, const std::string& name) {
    // An empty string stands for a path that was too long.
    return make_path(settings, fs, slot, name).value_or(std::string());
  };
  const std::string ext(settings.report_ext());
  text::AddendumFiles files;
  const std::string defaults = addendum_name(kDefaultsName, ext);
  files.defaults = {in_slot(platform::PathSlot::def, defaults), in_slot(platform::PathSlot::add, defaults)};
  if (is_defaults_report(report_name)) {
    // DEFAULTS uses its file in the def slot when that exists, else the one in the add slot. If
    // neither exists, the next line goes back to the def path, unless that one was too long to
    // build.
    files.own = files.defaults[0].empty() || !fs.exists(files.defaults[0]) ? files.defaults[1] : files.defaults[0];
    if (!fs.exists(files.own) && !files.defaults[0].empty()) files.own = files.defaults[0];
  } else {
    files.own = in_slot(platform::PathSlot::add, addendum_name(report_name, ext));
  }
  return files;
}

}  // namespace frame
