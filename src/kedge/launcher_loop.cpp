#include "kedge/launcher_loop.h"

#include "console/text_utils.h"
#include "platform/drive_environment.h"
#include "platform/end_signal.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "runtime/launch_block.h"
#include "runtime/launcher_block.h"

namespace launcher {

namespace {

std::string dos_base_name(const std::string& program) {
  size_t cut = program.find_last_of("\\/:");
  return cut == std::string::npos ? program : program.substr(cut + 1);
}

// After a program: what it asked for next; else the way back, taken once (the
// slot is cleared as it starts, and a way back to the program that just ran
// is not taken); else the file selector.
std::string command_after(platform::Block* block, const std::string& ran, const std::string& selector) {
  std::string next = frame::read_next_command(block);
  if (!next.empty()) return next;
  std::string back = frame::read_return_command(block);
  if (back.empty()) return selector;
  frame::write_return_command(block, "");
  return back == ran ? selector : back;
}

}  // namespace

LaunchTarget resolve_command(const std::string& command_line, const InstallationSettings& settings,
                             const std::string& bin_dir) {
  LaunchTarget t;
  auto words = platform::split_command_line(command_line);
  if (words.empty()) return t;
  t.dos_name = dos_base_name(words[0]);
  const std::string name = console::upper_text(t.dos_name);
  std::vector<std::string> args(words.begin() + 1, words.end());
  if (name == "TANDEL.EXE" || name == "KX.EXE") {
    t.kind = LaunchTarget::Kind::file_selector;
    return t;
  }
  std::string host;
  if (name == console::upper_text(settings.form_program_file) || name == "VELDA.EXE")
    host = bin_dir + "/velda";
  else if (name == console::upper_text(settings.print_program_file) || name == "TAMSU.EXE")
    host = bin_dir + "/tamsu";
  else if (name == "PRTDX.COM")
    host = bin_dir + "/docprint";
  for (auto& [dos, mapped] : settings.commands)
    if (console::upper_text(dos) == name) host = mapped;
  if (host.empty() || !platform::is_executable(host)) {
    t.kind = LaunchTarget::Kind::not_installed;
    return t;
  }
  t.kind = LaunchTarget::Kind::program;
  t.argv.push_back(host);
  t.argv.insert(t.argv.end(), args.begin(), args.end());
  return t;
}

std::string form_command(platform::Settings s, const std::string& report) {
  using platform::PathSlot;
  return s.path_drive(PathSlot::form_program) + s.path_dir(PathSlot::form_program) +
         s.program_file(PathSlot::form_program) + " " + report;
}

std::string file_selector_command(platform::Settings s) { return s.use_tandel() ? "tandel.exe" : "kx.exe"; }

int run_launcher(Installation& inst, const LauncherOptions& options, LauncherUi& ui) {
  std::string error;
  std::optional<LaunchBlock> made = make_launch_block(inst, error);
  if (!made) {
    ui.message(error);
    return 1;
  }
  std::unique_ptr<platform::Block>& block = made->block;
  std::map<std::string, std::string>& env = made->env;
  env[platform::kScreenSharedEnv] = "1";
  const std::string selector = file_selector_command(block->settings());
  std::string command = options.report ? form_command(block->settings(), *options.report) : selector;
  int starts = 0;
  // What became of the last program. When the selector comes next it shows
  // this over the list read afresh, so a report made meanwhile is listed.
  std::string notice;
  for (;;) {
    LaunchTarget target = resolve_command(command, inst.settings, options.bin_dir);
    const bool stop = options.max_starts >= 0 && starts >= options.max_starts;
    const bool to_selector =
        target.kind == LaunchTarget::Kind::file_selector || target.kind == LaunchTarget::Kind::empty;
    if (!notice.empty() && (stop || !to_selector)) {
      ui.message(notice);
      notice.clear();
    }
    if (stop) return 0;
    // A program that dies without writing the slot must not start itself again.
    frame::clear_next_command(block.get());
    block->data()[platform::block_at::program_id] = platform::kProgramId;
    block->sync();
    switch (target.kind) {
      case LaunchTarget::Kind::empty: command = selector; continue;
      case LaunchTarget::Kind::file_selector: {
        ++starts;
        auto pick = ui.file_selector(inst, *block, notice);
        notice.clear();
        if (!pick) return 0;
        // A report opened from here has no way back to an earlier program.
        frame::write_return_command(block.get(), "");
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
      case LaunchTarget::Kind::program: break;
    }
    ++starts;
    ui.before_child();
    // Each program starts in the DOS current directory the one before left.
    if (const std::string dir = frame::read_current_dir(block.get()); !dir.empty()) env[platform::kCurrentDirEnv] = dir;
    const auto start_dir = inst.fs.host_path(env[platform::kCurrentDirEnv]);
    const bool start_there = start_dir && inst.fs.is_directory(env[platform::kCurrentDirEnv]);
    platform::ChildResult result = platform::run_child(target.argv, env, start_there ? *start_dir : inst.dir);
    // A hang-up or termination went on to the program, which kept its work; KEDGE ends too.
    if (platform::pending_end_signal()) return 1;
    // Only the program was asked to end: it kept its work, and KEDGE ends the same way.
    if (result.end_signal) {
      platform::note_end_signal(result.end_signal);
      return 1;
    }
    if (!result.started)
      notice = "Cannot start " + target.argv[0] + ".";
    else if (result.exit_code >= 128)
      notice = target.dos_name + " ended unexpectedly (signal " + std::to_string(result.exit_code - 128) + ").";
    command = command_after(block.get(), command, selector);
  }
}

}  // namespace launcher
