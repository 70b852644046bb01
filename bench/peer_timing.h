#pragma once
// A figure of ours beside the same figure of a peer program, measured in the
// same run: the two taken in turn (ours, peer, ours, peer ...) so that a
// machine that speeds up or slows down meets both alike, then the medians and
// the median of the pairwise ratios.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace bench_support {

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Paired {
  double ours = 0, peer = 0, ratio = 0;  // medians
};

// `runs` pairs after one of each as a warm-up.
inline Paired interleave(int runs, const std::function<double()>& ours, const std::function<double()>& peer) {
  ours();
  peer();
  std::vector<double> a, b, r;
  for (int i = 0; i < runs; ++i) {
    a.push_back(ours());
    b.push_back(peer());
    r.push_back(b.back() > 0 ? a.back() / b.back() : 0);
  }
  return {median(a), median(b), median(r)};
}

inline void print_paired(const char* what, const char* unit, const Paired& p, const char* peer_name, int runs) {
  std::printf("%s: %.3f %s against %s %.3f %s: %.2f x (medians of %d interleaved runs)\n", what, p.ours, unit,
              peer_name, p.peer, unit, p.ratio, runs);
}

struct ChildTimes {
  double wall_ms = -1, cpu_ms = -1;  // -1: it failed
};

// Starts argv with stdin and stdout on the files given (empty: /dev/null) and
// waits: its wall time and the CPU time the kernel counted for it.
inline ChildTimes time_child(const std::vector<std::string>& argv, const std::string& in = {},
                             const std::string& out = {}) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, in.empty() ? "/dev/null" : in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int err = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ChildTimes t;
  if (err != 0) return t;
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return t;
  t.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  auto ms = [](const timeval& v) { return v.tv_sec * 1e3 + v.tv_usec / 1e3; };
  t.cpu_ms = ms(ru.ru_utime) + ms(ru.ru_stime);
  return t;
}

}  // namespace bench_support
