/*
 * Runs other programs to their end and answers questions about this process and its environment.
 * Both ways of running a child meet in one spawn, which builds the argument and environment lists,
 * starts the program, blocks until it ends and turns its wait status into a ChildResult. The
 * started flag is set only once a child has been launched and waited for.
 */
#include "platform/process.h"

#include "platform/end_signal.h"
#include "platform/split_words.h"

#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace platform {

namespace {

// What exec takes: the arguments and the environment as a list, the caller's
// own environment left as it is.
struct ExecLists {
  std::vector<std::string> env;
  std::vector<char*> envp, args;
  ExecLists(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env)
      : env(environment_with(extra_env)) {
    // The pointers refer to the strings in env and in the caller's argv, so env must not change
    // after this and argv must outlive the lists. Each list ends in a null pointer, as exec
    // requires.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
  }
};

// Started without copying this process first (as a fork would, page table
// and all): the program to start is named by argv, found on our PATH.
ChildResult spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env,
                  const std::string& working_dir) {
  ChildResult result;
  if (argv.empty()) return result;
  // Made before the spawn: the child only executes.
  ExecLists lists(argv, extra_env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str());
  // Ctrl-C and Ctrl-\ belong to the child even where we ignore them.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // An ignored signal stays ignored across exec, and the set of defaults takes effect only with
  // this flag.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  PassOnEndSignals pass_on_end;
  pid_t pid = -1;
  const int err = posix_spawnp(&pid, lists.args[0], &actions, &attr, lists.args.data(), lists.envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return result;  // no such program, or the directory would not do
  pass_on_end.child_started(pid);
  int status = 0;
  // A signal handler can interrupt the wait. Without the retry, status would still be 0 and read
  // as a clean exit.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.started = true;
  // Death by signal follows the shell's convention: SIGTERM, 15, gives 143. A child that itself
  // exits with 143 gets the same code but no end_signal.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGHUP || WTERMSIG(status) == SIGTERM))
    result.end_signal = WTERMSIG(status);
  return result;
}

}  // namespace

ChildResult run_child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env,
                      const std::string& working_dir) {
  return spawn(argv, extra_env, working_dir);
}

ChildResult run_shell(const std::string& command_line, const std::map<std::string, std::string>& extra_env,
                      const std::string& working_dir) {
  // The whole line is one argument, so sh does the quoting and pipes. A command that sh cannot
  // find still counts as started, with exit code 127.
  return spawn({"/bin/sh", "-c", command_line}, extra_env, working_dir);
}

std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    // Names being changed are dropped here and added below, so the child sees one value for each.
    if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [k, v] : changes) env.push_back(k + "=" + v);
  return env;
}

std::vector<std::string> split_command_line(const std::string& line) { return split_words(line, " \t"); }

bool is_executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

int process_id() { return static_cast<int>(getpid()); }

std::string executable_dir() {
  char buf[PATH_MAX];
  // readlink writes no terminating null, so the string is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/'));
}

bool program_on_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t at = 0;
  // The <= lets an empty last entry count: "/bin:" tries /bin, then the current directory, as an
  // empty entry means ".".
  while (at <= dirs.size()) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = end > at ? dirs.substr(at, end - at) : ".";
    if (::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace platform
