#include "platform/process.h"

#include "platform/end_signal.h"

#include <limits.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>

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

ChildResult spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env,
                  const std::string& working_dir) {
  ChildResult result;
  if (argv.empty()) return result;
  int status_pipe[2];
  if (pipe2(status_pipe, O_CLOEXEC) != 0) return result;
  PassOnEndSignals pass_on_end;
  pid_t pid = fork();
  if (pid < 0) {
    close(status_pipe[0]);
    close(status_pipe[1]);
    return result;
  }
  if (pid == 0) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    for (auto& [k, v] : extra_env) setenv(k.c_str(), v.c_str(), 1);
    if (!working_dir.empty() && chdir(working_dir.c_str()) != 0) {
      int e = errno;
      (void)!write(status_pipe[1], &e, sizeof e);
      _exit(127);
    }
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    int e = errno;
    (void)!write(status_pipe[1], &e, sizeof e);
    _exit(127);
  }
  pass_on_end.child_started(pid);
  close(status_pipe[1]);
  int child_errno = 0;
  ssize_t n;
  do n = read(status_pipe[0], &child_errno, sizeof child_errno);
  while (n < 0 && errno == EINTR);
  close(status_pipe[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (n > 0) return result;  // exec failed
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

bool program_on_path(const std::string& name) {
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  size_t at = 0;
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
