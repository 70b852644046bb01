#pragma once
// Starting child programs: by argv and never through a shell, except where the
// job is to run a shell.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ChildResult {
  bool started = false;  // false: the program could not be run at all
  int exit_code = -1;    // exit status, or 128 + signal
  int end_signal = 0;    // SIGHUP or SIGTERM when one of them ended it: asked to end, not a crash
};

// Runs argv[0] (a path, or a name looked up on PATH) with extra environment
// variables and an optional working directory, and waits for it.
ChildResult run_child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env = {},
                      const std::string& working_dir = {});
// Runs a command line through the shell: only for the DOS shell and commands
// whose job is to be run by a shell.
ChildResult run_shell(const std::string& command_line, const std::map<std::string, std::string>& extra_env = {},
                      const std::string& working_dir = {});

// This program's environment as "NAME=value" texts, with `changes` in place of
// (or beside) the variables of the same names.
std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes);

// Splits a DOS command line at blanks (no quoting in DOS command tails).
std::vector<std::string> split_command_line(const std::string& line);
// True when the file exists and may be run.
bool is_executable(const std::string& path);
// This process's id.
int process_id();
// Directory of the running executable.
std::string executable_dir();

// True when a program of that name can be started from the PATH.
bool program_on_path(const std::string& name);

}  // namespace platform
