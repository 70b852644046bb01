/*
 * Carries a program from start to end: run_program makes the backend, builds the Program, runs the
 * body and turns the exception that ends it into an exit code. The console first draws with the
 * fallback block's settings, until find_block switches it to the launcher block. exit_program ends
 * by throwing ProgramExit, so a body must let that exception pass through to run_body.
 */
#include "runtime/program.h"

#include <algorithm>
#include <cstdio>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/status_rows.h"
#include "platform/backend.h"
#include "platform/drive_environment.h"
#include "platform/end_signal.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "runtime/launcher_block.h"
#include "runtime/settings_file.h"

namespace frame {

namespace {

void install_exit_hook(Program& p) {
  // The hook holds a reference to the Program, which stays valid because a Program can be neither
  // copied nor moved.
  p.con->fatal = [&p](int code, const std::string& message) { exit_program(p, code, message); };
}

}  // namespace

void set_builtin_colours(platform::Settings settings) {
  std::copy(launcher::kBuiltinColours.begin(), launcher::kBuiltinColours.end(), settings.colours());
}

Program::Program(std::unique_ptr<platform::Backend> b) : backend(std::move(b)) {
  // The fallback block must exist and have its colours before the console is built on its
  // settings.
  fallback = platform::Block::in_memory();
  set_builtin_colours(fallback->settings());
  con = std::make_unique<console::Console>(*backend, fallback->settings());
  install_exit_hook(*this);
}

std::optional<std::string> Program::variable(const char* name) const {
  // An entry in launch_env hides the process environment even when its text is empty: the variable
  // then counts as unset.
  const auto it = launch_env.find(name);
  if (it == launch_env.end()) return platform::environment_text(name);
  if (it->second.empty()) return std::nullopt;
  return it->second;
}

std::map<std::string, std::string> Program::table(const char* name) const {
  return platform::table_from_text(variable(name).value_or(""));
}

namespace {

int run_body(const BackendFactory& make_backend, const std::function<void(Program&)>& body,
             const LaunchEnvironment& launch_env) {
  auto video = std::make_unique<platform::Video>();
  std::string error;
  auto backend = make_backend(*video, error);
  if (!backend) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Program program(std::move(backend));  // the video outlives it
  // Set before the body runs, because find_block reads its variables through it.
  program.launch_env = launch_env;
  try {
    body(program);
  } catch (const platform::ProgramExit& e) {
    return e.code;
  } catch (const platform::InputClosed&) {
    // With an end signal pending nothing is printed, since run_program then hands over to that
    // signal.
    if (!platform::pending_end_signal()) std::fprintf(stderr, "The terminal has closed.\n");
    return 1;
  }
  return 0;
}

}  // namespace

int run_program(const BackendFactory& make_backend, const std::function<void(Program&)>& body,
                const LaunchEnvironment& launch_env) {
  // Program, backend and video are destroyed when run_body returns, so their clean-up is over
  // before a pending signal can end the process.
  const int code = run_body(make_backend, body, launch_env);
  // The work is kept and the terminal given back: a hang-up or termination
  // now ends the program as the signal does.
  platform::end_by_pending_signal();
  return code;
}

void find_block(Program& p, uint8_t id) {
  std::unique_ptr<platform::Block> block;
  const auto where = p.variable(platform::kBlockEnv);
  const auto offset = p.variable(platform::kBlockOffsetEnv);
  // exit_program does not return, so the first two cases cannot fall through. `p.block` is still
  // unset there, and the message is drawn with the fallback colours.
  switch (locate_block(where ? where->c_str() : nullptr, offset ? offset->c_str() : nullptr, id, block)) {
    case BlockLookup::missing: exit_program(p, 1, "MUST RUN WITH KEDGE");
    case BlockLookup::improper_logon: exit_program(p, 1, "Improper Logon");
    case BlockLookup::found: break;
  }
  p.block = std::move(block);
  // The console holds a settings view of its own; without this line it would go on using the
  // fallback block.
  p.con->settings = p.block->settings();
  const auto drives = p.variable(platform::kDrivesEnv);
  const auto cwd = p.variable(platform::kCurrentDirEnv);
  platform::take_drive_environment(p.fs, drives ? drives->c_str() : nullptr, cwd ? cwd->c_str() : nullptr);
}

void exit_program(Program& p, int code, const std::string& message) {
  if (p.before_exit) {
    // Taken out of the Program before it runs, so a hook that itself ends in exit_program is not
    // run again.
    auto hook = std::move(p.before_exit);
    p.before_exit = nullptr;
    hook();
  }
  console::Console& con = *p.con;
  con.fatal = nullptr;  // a failure while ending must not come back here
  if (!message.empty()) {
    console::put_text(con, console::kMessageRow, 0, message, console::colour::message);
    // With code 0 the message is shown without waiting for a key.
    if (code != 0) {
      console::put_text(con, console::kStatusRow, 0, "Hit RETURN when ready", console::colour::message);
      try {
        while (console::get_key(con) != key::Enter) {
        }
      } catch (const platform::InputClosed&) {
        // The keyboard is gone: as if Enter was read.
      }
    }
  }
  if (p.restore_cursor_on_exit) console::set_cursor_shape(con, 6, 7);
  p.backend->present();
  // Stored before the throw, so that the next program can pick up the directory this one ended in.
  if (p.block) write_current_dir(p.block.get(), platform::current_dir_text(p.fs));
  throw platform::ProgramExit(code, message);
}

}  // namespace frame
