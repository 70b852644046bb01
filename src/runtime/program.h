#pragma once
// What every program of the system owns for its whole run: the screen and
// keyboard backend, the launcher block, the console and the DOS file system
// view. The video memory that the backend shows belongs to the caller and
// outlives the program.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "platform/backend.h"
#include "platform/block.h"
#include "platform/dosfs.h"
#include "platform/host_environment.h"
#include "platform/video.h"

namespace frame {

// The launcher block's variables (its place, the drive map and current
// directory, the devices and commands) for a program that runs on a block its
// caller made in this same process. Empty for every program that KEDGE
// starts: this process's environment has them.
using LaunchEnvironment = std::map<std::string, std::string>;

struct Program {
  // A program on a backend; until find_block succeeds the console draws with
  // the built-in colours of `fallback`.
  explicit Program(std::unique_ptr<platform::Backend> backend);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  std::unique_ptr<platform::Backend> backend;
  std::unique_ptr<platform::Block> fallback;  // built-in colours before the block is found
  std::unique_ptr<platform::Block> block;     // null when not run through KEDGE
  std::unique_ptr<console::Console> con;
  platform::DosFs fs;
  platform::HostVariables host = platform::read_host_variables();
  // Handed on to every child program, so that it finds the block as this one did.
  LaunchEnvironment launch_env;

  // Runs first in exit_program: the program's own release and hand-back.
  std::function<void()> before_exit;
  bool restore_cursor_on_exit = false;  // VELDA sets scan lines 6-7 at the end

  platform::Settings settings() { return block ? block->settings() : fallback->settings(); }
  platform::Block* block_ptr() { return block.get(); }

  // A launch variable when it is set and not empty: from launch_env, else
  // from this process's environment.
  std::optional<std::string> variable(const char* name) const;
  // A table of names and texts in a launch variable; empty when unset.
  std::map<std::string, std::string> table(const char* name) const;
};

// Makes the screen and keyboard backend on a video memory; nullptr with an
// error text when it cannot (no terminal).
using BackendFactory = std::function<std::unique_ptr<platform::Backend>(platform::Video&, std::string& error)>;

// Builds a program on the backend and runs its body; returns the exit code.
// Without a backend it prints the error and returns 1.
int run_program(const BackendFactory& make_backend, const std::function<void(Program&)>& body,
                const LaunchEnvironment& launch_env = {});

// The built-in colour table (also the installation's default).
void set_builtin_colours(platform::Settings settings);

// Looks the block up through the launch variables; on failure ends the program
// with "MUST RUN WITH KEDGE" or "Improper Logon" (code 1). Also takes the drive
// map and the current directory from them.
void find_block(Program& program, uint8_t id);

// The one way a program ends: message on line 23, "Hit RETURN when ready" and a
// wait for Enter when the code is not 0, then platform::ProgramExit is thrown.
// The wait also ends when the keyboard is gone.
[[noreturn]] void exit_program(Program& program, int code, const std::string& message);

}  // namespace frame
