#include "platform/process.h"

#include "platform/end_signal.h"

#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace platform {

namespace {

// The child that a hang-up or termination is passed on to.
volatile sig_atomic_t g_child = 0;

void pass_on(int sig) {
  note_end_signal(sig);
  if (g_child > 0) kill(static_cast<pid_t>(g_child), sig);
}

// While a child runs, SIGHUP and SIGTERM go on to it; the caller learns of
// them through pending_end_signal() once the child has ended.
class PassOnEndSignals {
 public:
  PassOnEndSignals() {
    for (size_t i = 0; i < 2; ++i) {
      struct sigaction action{};
      action.sa_handler = pass_on;
      sigemptyset(&action.sa_mask);
      installed_[i] = sigaction(kSignals[i], nullptr, &previous_[i]) == 0 && previous_[i].sa_handler != SIG_IGN &&
                      sigaction(kSignals[i], &action, nullptr) == 0;
    }
  }
  ~PassOnEndSignals() {
    g_child = 0;
    for (size_t i = 0; i < 2; ++i)
      if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
  }
  void child_started(pid_t pid) {
    g_child = pid;
    if (const int sig = pending_end_signal()) kill(pid, sig);  // came before the child was known
  }

 private:
  static constexpr int kSignals[2] = {SIGHUP, SIGTERM};
  struct sigaction previous_[2] {};
  bool installed_[2] = {};
};

// The environment of the child: ours with the extra variables set over it.
std::vector<std::string> child_environment(const std::map<std::string, std::string>& extra_env) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (!extra_env.count(std::string(entry.substr(0, entry.find('='))))) out.emplace_back(entry);
  }
  for (const auto& [k, v] : extra_env) out.push_back(k + "=" + v);
  return out;
}

// Started without copying this process first (as a fork would, page table
// and all): the program to start is named by argv, found on our PATH.
ChildResult spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env,
                  const std::string& working_dir) {
  ChildResult result;
  if (argv.empty()) return result;
  std::vector<std::string> env = child_environment(extra_env);
  std::vector<char*> envp, args;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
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
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  PassOnEndSignals pass_on_end;
  pid_t pid = -1;
  const int err = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return result;  // no such program, or the directory would not do
  pass_on_end.child_started(pid);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.started = true;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace

ChildResult run_child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env,
                      const std::string& working_dir) {
  return spawn(argv, extra_env, working_dir);
}

ChildResult run_shell(const std::string& command_line, const std::map<std::string, std::string>& extra_env,
                      const std::string& working_dir) {
  return spawn({"/bin/sh", "-c", command_line}, extra_env, working_dir);
}

std::vector<std::string> split_command_line(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool is_executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

std::string executable_dir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/'));
}

}  // namespace platform
