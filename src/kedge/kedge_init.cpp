#include "kedge/kedge_init.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/host_environment.h"
#include "platform/process.h"
#include "platform/safe_writer.h"
#include "runtime/paths.h"
#include "runtime/settings_file.h"

namespace fs = std::filesystem;

namespace launcher {

std::string data_source_dir() {
  return platform::environment_text("KEDGE_DATA").value_or(platform::executable_dir() + "/data");
}

namespace {

// A file in place that the disk did not confirm is no failure of the init,
// but the user hears of it.
void tell_unconfirmed(const platform::SafeWriter& out) {
  if (out.unconfirmed())
    std::fprintf(stderr, "kedge: %s: %s\n", out.host_target().c_str(),
                 std::string(platform::kUnconfirmedSaveText).c_str());
}

}  // namespace

bool init_installation(const std::string& dir, const std::string& drive_c, std::string& message, bool refresh) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    message = "Cannot create " + dir + ": " + ec.message();
    return false;
  }
  Installation inst;
  inst.dir = absolute_dir(dir);
  const std::string ini = inst.dir + "/" + kSettingsFileName;
  const std::optional<bool> there = settings_file_there(ini, message);
  if (!there) return false;
  if (*there) {
    if (!read_settings(ini, inst.settings, message)) return false;
  } else {
    const std::string c_dir = drive_c.empty() ? inst.dir : fs::absolute(drive_c).string();
    if (c_dir.find_first_of("\r\n") != std::string::npos) {
      message = "A folder name with a line end cannot go into " + ini;
      return false;
    }
    inst.settings = default_settings(c_dir);
    // Alt-M's data service is ours, installed beside KEDGE.
    inst.settings.commands["ZUN.EXE"] = platform::executable_dir() + "/comps";
    // Without a spooler the first print would fail: start on the PDF printer.
    inst.settings.print_configuration = platform::program_on_path("lp") ? 1 : 4;
    const std::string text = render_settings(inst.settings);
    InstallationSettings back;
    if (!parse_settings(text, ini, back, message)) return false;  // never write what cannot be read
    platform::SafeWriter out(ini);
    if (!out.write(text) || !out.commit()) {
      message = "Cannot write " + ini + ": " + std::strerror(out.error());
      return false;
    }
    tell_unconfirmed(out);
  }
  configure_fs(inst);
  for (auto& [letter, host] : inst.settings.drives) fs::create_directories(host, ec);
  auto record = platform::Block::in_memory();
  if (!fill_block(inst.settings, record->settings(), message)) return false;
  auto settings = record->settings();
  for (auto& [name, p] : inst.settings.paths) {
    auto path = frame::make_path(settings, inst.fs, p.drive, p.dir, "");
    if (!path) continue;
    auto host = inst.fs.host_path(*path);
    if (host) fs::create_directories(*host, ec);
  }
  // The default printer devices write their files here.
  if (auto host = inst.fs.host_path("C:\\PRINT")) fs::create_directories(*host, ec);
  // Default data files go to the master directory unless a path entry owns them.
  const std::string source = data_source_dir();
  std::string differing;  // the names of the data files kept as the user has them
  std::string failure;
  auto copy_into = [&](platform::PathSlot slot, const std::string& name) {
    auto path = frame::make_path(settings, inst.fs, slot, name);
    if (!path) return;
    auto host = inst.fs.host_path(*path);
    if (!host) return;
    const std::string from = source + "/" + name;
    const auto shipped = platform::read_host_file(from);
    if (!shipped) {
      failure = "Cannot read " + from;
      return;
    }
    if (fs::exists(*host)) {
      // The user's files are never overwritten unasked; a torn copy of ours shows here.
      if (platform::read_host_file(*host) == shipped) return;
      if (!refresh) {
        differing += (differing.empty() ? "" : ", ") + name;
        return;
      }
    }
    platform::SafeWriter out(*host);
    if (!out.write(*shipped) || !out.commit())
      failure = "Cannot write " + *host + ": " + std::strerror(out.error());
    else
      tell_unconfirmed(out);
  };
  if (fs::is_directory(source)) {
    for (auto& entry : fs::directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename().string();
      std::string upper_ext = entry.path().extension().string();
      for (auto& c : upper_ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // Print packages and the form drawings they copy live in pak_path.
      const bool print_file = upper_ext == ".PAK" || upper_ext == ".PCD" || upper_ext == ".PS";
      copy_into(print_file ? platform::PathSlot::pak : platform::PathSlot::mas, name);
      if (!failure.empty()) {
        message = failure;
        return false;
      }
    }
  }
  message =
      "Installation ready in " + inst.dir +
      (inst.settings.print_configuration == 4 ? "; no lp here, so printing makes PDFs in C:\\PRINT (configuration 4)"
                                              : "; printing goes to lp (configuration 1)");
  if (!differing.empty())
    message += "; kept, though they differ from the shipped ones: " + differing + " (--refresh replaces them)";
  return true;
}

std::optional<Installation> open_installation(const std::string& dir, bool create, std::string& message) {
  if (create) {
    const std::optional<bool> there = settings_file_there(dir + "/" + kSettingsFileName, message);
    if (!there) return std::nullopt;
    if (!*there && !init_installation(dir, "", message)) return std::nullopt;
  }
  return open_installation(dir, message);
}

}  // namespace launcher
