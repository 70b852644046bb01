// From starting KEDGE to the first screen drawn in full: VELDA on a new
// report, and the file selector. Each beside a small C program that writes
// the same bytes to the same kind of terminal (the floor of a program that
// starts and draws), taken in turn, in pseudo-terminals read by this process.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "peer_timing.h"
#include "platform/process.h"

namespace {

const std::string bin_dir = VELDA_BINARY_DIR;

struct Started {
  pid_t pid = -1;
  int master = -1;
};

Started start_in_pty(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                     const std::string& cwd) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  Started s;
  s.pid = forkpty(&s.master, nullptr, nullptr, &ws);
  if (s.pid == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return s;
}

// Reads until `want` bytes came (0: until 300 ms pass without a byte); the
// bytes, and the time from `t0` to the last of them.
std::string read_screen(int master, size_t want, std::chrono::steady_clock::time_point t0, double& ms) {
  std::string got;
  char buf[16384];
  for (;;) {
    if (want > 0 && got.size() >= want) break;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, want > 0 ? 10000 : 300) <= 0) break;
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  return got;
}

// Keys that end the program from its first screen; then it is reaped.
void finish(Started& s, const std::vector<std::string>& keys) {
  char buf[16384];
  for (const std::string& k : keys) {
    [[maybe_unused]] ssize_t w = ::write(s.master, k.data(), k.size());
    pollfd p{s.master, POLLIN, 0};
    while (poll(&p, 1, 200) > 0 && ::read(s.master, buf, sizeof buf) > 0) {
    }
  }
  int status = 0;
  for (int i = 0; i < 200 && waitpid(s.pid, &status, WNOHANG) == 0; ++i) {
    pollfd p{s.master, POLLIN, 0};
    if (poll(&p, 1, 10) > 0 && ::read(s.master, buf, sizeof buf) <= 0) break;
  }
  if (waitpid(s.pid, &status, WNOHANG) == 0) {
    kill(s.pid, SIGKILL);
    waitpid(s.pid, &status, 0);
  }
  ::close(s.master);
}

struct Case {
  const char* what;
  std::vector<std::string> args;  // after kedge --install DIR
  std::vector<std::string> leave;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(11, std::atoi(argv[1])) : 11;
  const auto dir = std::filesystem::temp_directory_path() / ("bench_startup_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  if (platform::run_child({bin_dir + "/kedge", "init", dir.string()}).exit_code != 0) {
    std::fprintf(stderr, "kedge init failed\n");
    return 1;
  }
  const std::map<std::string, std::string> env = {{"HOME", dir.string()}, {"KEDGE_DATA", bin_dir + "/data"}};
  const std::string bytes_file = (dir / "FIRST.SCR").string();
  for (const Case& c : {Case{"VELDA on a new report through KEDGE", {"SMITH"}, {"\x1b", "y", "\x1b", "y"}},
                        Case{"the file selector", {}, {"\x1b", "y"}}}) {
    std::vector<std::string> argv_kedge = {bin_dir + "/kedge", "--install", dir.string()};
    argv_kedge.insert(argv_kedge.end(), c.args.begin(), c.args.end());
    auto ours = [&](size_t want, std::string* screen) {
      std::filesystem::remove(dir / "DATA" / "SMITH.RPT");
      const auto t0 = std::chrono::steady_clock::now();
      Started s = start_in_pty(argv_kedge, env, dir.string());
      double ms = -1;
      const std::string got = read_screen(s.master, want, t0, ms);
      if (screen) *screen = got;
      finish(s, c.leave);
      return ms;
    };
    // The bytes of the first screen, as this terminal gets them.
    std::string first;
    ours(0, &first);
    std::ofstream(bytes_file, std::ios::binary) << first;
    const auto p = bench_support::interleave(
        runs, [&] { return ours(first.size(), nullptr); },
        [&] {
          const auto t0 = std::chrono::steady_clock::now();
          Started s = start_in_pty({bin_dir + "/bench/peer_print_bytes", bytes_file}, {}, {});
          double ms = -1;
          read_screen(s.master, first.size(), t0, ms);
          finish(s, {"\r"});
          return ms;
        });
    const std::string what =
        std::string("start to first screen, ") + c.what + " (" + std::to_string(first.size()) + " bytes)";
    bench_support::print_paired(what.c_str(), "ms", p, "a C program writing them", runs);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
