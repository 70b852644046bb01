/*
 * Runs DOS-style commands one after another: each command line is resolved to the file selector or
 * a host program, run, and the block then read for the command to run next. The block is a file in
 * a fresh temporary directory; it carries settings and commands between the launcher and its
 * children, and the environment tells them where it is. The current directory comes back from a
 * child through a second file in the same place. Once set up, the loop ends when the selector
 * returns no pick, the start limit is reached or an end signal is pending.
 */
#include "launcher/launcher_loop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "frame/launcher_block.h"
#include "platform/current_dir_handoff.h"
#include "platform/end_signal.h"
#include "platform/process.h"

namespace launcher {

namespace {

// The cast to unsigned char matters: toupper is undefined for the negative values that bytes above
// 127 can have as plain char.
std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Cuts after the last separator or drive colon, so both "C:\APEX\KX.EXE" and "C:KX.EXE" give
// "KX.EXE".
std::string dos_base_name(const std::string& program) {
  size_t cut = program.find_last_of("\\/:");
  return cut == std::string::npos ? program : program.substr(cut + 1);
}

bool executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace

LaunchTarget resolve_command(const std::string& command_line, const InstallationSettings& settings,
                             const std::string& bin_dir) {
  LaunchTarget t;
  auto words = platform::split_command_line(command_line);
  if (words.empty()) return t;
  t.dos_name = dos_base_name(words[0]);
  const std::string name = upper(t.dos_name);
  std::vector<std::string> args(words.begin() + 1, words.end());
  if (name == "TANDEL.EXE" || name == "KX.EXE") {
    t.kind = LaunchTarget::Kind::file_selector;
    return t;
  }
  std::string host;
  // The name from the settings and the fixed name lead to the same host program. The form program
  // is tested first, so it wins if both settings hold the same name.
  if (name == upper(settings.form_program_file) || name == "VELDA.EXE") host = bin_dir + "/velda";
  else if (name == upper(settings.print_program_file) || name == "TAMSU.EXE") host = bin_dir + "/tamsu";
  else if (name == "PRTDX.COM") host = bin_dir + "/docprint";
  // Runs after the choices above and without a break, so a mapped command replaces a built-in one,
  // and the last matching entry wins.
  for (auto& [dos, mapped] : settings.commands)
    if (upper(dos) == name) host = mapped;
  if (host.empty() || !executable(host)) {
    t.kind = LaunchTarget::Kind::not_installed;
    return t;
  }
  t.kind = LaunchTarget::Kind::program;
  t.argv.push_back(host);
  t.argv.insert(t.argv.end(), args.begin(), args.end());
  return t;
}

// No separator is put between directory and file name, so a stored directory that is not empty
// must end in one; otherwise dos_base_name would see both as a single name.
std::string form_command(platform::Settings s, const std::string& report) {
  using platform::PathSlot;
  return s.path_drive(PathSlot::form_program) + s.path_dir(PathSlot::form_program) +
         s.program_file(PathSlot::form_program) + " " + report;
}

std::string file_selector_command(platform::Settings s) { return s.use_tandel() ? "tandel.exe" : "kx.exe"; }

int run_launcher(Installation& inst, const LauncherOptions& options, LauncherUi& ui) {
  char dir_template[] = "/tmp/kedge-XXXXXX";
  const char* base = std::getenv("XDG_RUNTIME_DIR");
  std::string block_dir;
  if (base && *base) {
    std::string t = std::string(base) + "/kedge-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> buf(t.begin(), t.end());
    buf.push_back(0);
    if (mkdtemp(buf.data())) block_dir = buf.data();
  }
  // Reached with an empty path when the variable is unset or empty, or when no directory could be
  // made there; /tmp is the second try.
  if (block_dir.empty()) {
    if (!mkdtemp(dir_template)) {
      ui.message("Cannot create the launcher block.");
      return 1;
    }
    block_dir = dir_template;
  }
  const std::string block_path = block_dir + "/BLOCK";
  auto block = platform::Block::create_file(block_path);
  // Set up before the null check so that every later return removes the directory with the block
  // and CWD files. It is destroyed before `block`, whose mapping stays valid after its file is
  // gone.
  struct Cleanup {
    std::string dir;
    ~Cleanup() { std::filesystem::remove_all(dir); }
  } cleanup{block_dir};
  if (!block) {
    ui.message("Cannot create the launcher block.");
    return 1;
  }
  std::string error;
  if (!fill_block(inst.settings, block->settings(), error)) {
    ui.message("Settings: " + error);
    return 1;
  }
  block->data()[platform::block_at::signature] = platform::kSignature;

  // The DOS current directory a program leaves is where the next one starts.
  const std::string cwd_back = block_dir + "/CWD";
  std::map<std::string, std::string> env = {
      {platform::kBlockEnv, block_path},
      {platform::kBlockOffsetEnv, "0"},
      {kDrivesEnv, drive_map_text(inst.settings)},
      {platform::kCwdEnv, platform::dos_current_dir(inst.fs)},
      {platform::kCwdBackEnv, cwd_back},
  };
  // Worked out once, so a child that changes use_tandel in the block does not change the selector
  // for this run. form_command, in contrast, reads the block anew for each pick.
  const std::string selector = file_selector_command(block->settings());
  std::string command = options.report ? form_command(block->settings(), *options.report) : selector;
  int starts = 0;
  for (;;) {
    // A negative limit means none. Only selector and program rounds raise `starts`; empty and
    // not-installed commands do not use it up.
    if (options.max_starts >= 0 && starts >= options.max_starts) return 0;
    LaunchTarget target = resolve_command(command, inst.settings, options.bin_dir);
    // A program that dies without writing the slot must not start itself again.
    frame::clear_next_command(block.get());
    // Set again each round because children share these bytes and may have changed them.
    block->data()[platform::block_at::program_id] = platform::kProgramId;
    block->sync();
    switch (target.kind) {
      case LaunchTarget::Kind::empty:
        command = selector;
        continue;
      case LaunchTarget::Kind::file_selector: {
        ++starts;
        auto pick = ui.file_selector(inst, *block);
        if (!pick) return 0;
        command = form_command(block->settings(), *pick);
        continue;
      }
      case LaunchTarget::Kind::not_installed: {
        ui.message(target.dos_name + " is not installed here. Going back.");
        std::string back = frame::read_return_command(block.get());
        // A way back to the program just missed would ask for it forever.
        command = back.empty() || back == command ? selector : back;
        continue;
      }
      case LaunchTarget::Kind::program:
        break;
    }
    ++starts;
    ui.before_child();
    // Falls back to the installation directory when the DOS directory has no host path or is not a
    // directory there.
    const auto start_dir = inst.fs.host_path(env[platform::kCwdEnv]);
    platform::ChildResult result =
        platform::run_child(target.argv, env, start_dir && std::filesystem::is_directory(*start_dir) ? *start_dir : inst.dir);
    // If the program handed nothing back, the old value stays and the next program starts where
    // this one did.
    if (auto left = platform::take_handed_back_dir(cwd_back)) env[platform::kCwdEnv] = *left;
    // A hang-up or termination went on to the program, which kept its work; KEDGE ends too.
    if (platform::pending_end_signal()) return 1;
    ui.after_child();
    // Exit codes from 128 up are read as 128 plus a signal number: 139 is shown as signal 11.
    // Neither message ends the loop.
    if (!result.started) ui.message("Cannot start " + target.argv[0] + ".");
    else if (result.exit_code >= 128)
      ui.message(target.dos_name + " ended unexpectedly (signal " + std::to_string(result.exit_code - 128) + ").");
    // The slot was cleared before the start, so an empty text means this program named no
    // successor.
    std::string next = frame::read_next_command(block.get());
    command = next.empty() ? selector : next;
  }
}

}  // namespace launcher
