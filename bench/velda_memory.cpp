// VELDA as a user meets it, through KEDGE in a pseudo-terminal: the time from
// starting KEDGE on a report to VELDA's first screen, and VELDA's peak
// resident memory (VmHWM) after the section menu has shown sections A to S.
// Only figures from a Release build mean anything.
//
//   bench_velda_memory [RUNS [BUILD_DIR]]
//
// BUILD_DIR (default: this build) holds the kedge and velda to measure and
// their data folder, so two builds can be compared on the same machine.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/process.h"
#include "pty_session.h"

namespace {

std::string bin_dir = VELDA_BINARY_DIR;
const std::string kF1 = "\x1bOP", kEsc = "\x1b";
constexpr const char* kSections = "ABCDEFGHIJKLMNOPQRS";

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The first process whose parent is `parent` and whose name is `name`.
int child_named(int parent, const std::string& name) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream status(entry.path() / "status");
    std::string line, comm;
    int ppid = -1;
    while (std::getline(status, line)) {
      if (line.rfind("Name:", 0) == 0) comm = line.substr(line.find_first_not_of(" \t", 5));
      if (line.rfind("PPid:", 0) == 0) ppid = std::atoi(line.c_str() + 5);
    }
    if (ppid == parent && comm == name) return std::atoi(pid.c_str());
  }
  return -1;
}

// A field of /proc/PID/status in kB; -1 when missing.
long status_kb(int pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

// Waits for the text, reading the terminal in 1 ms slices so that the time
// it first shows is measured to the millisecond.
bool shows(PtySession& s, const std::string& text) {
  const auto t0 = std::chrono::steady_clock::now();
  while (!s.contains(text)) {
    if (ms_since(t0) > 10000) return false;
    s.pump(1);
  }
  return true;
}

// Resident kB per mapped file (or [heap], [stack], anonymous), largest first.
std::vector<std::pair<long, std::string>> resident_by_mapping(int pid) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  std::map<std::string, long> kb;
  std::string line, name;
  while (std::getline(smaps, line)) {
    if (line.rfind("Rss:", 0) == 0) {
      kb[name] += std::atol(line.c_str() + 4);
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
      const size_t path = line.find_first_of("/[");
      name = path == std::string::npos ? "(anonymous)" : line.substr(path);
    }
  }
  std::vector<std::pair<long, std::string>> out;
  for (const auto& [n, k] : kb) out.emplace_back(k, n);
  std::sort(out.rbegin(), out.rend());
  return out;
}

struct Run {
  double first_screen_ms = 0;
  long peak_kb = -1;
  std::vector<std::pair<long, std::string>> mappings;
};

bool fail(const char* what, const PtySession& s) {
  std::fprintf(stderr, "%s\n%s\n", what, s.screen().c_str());
  return false;
}

bool run_once(const std::filesystem::path& dir, Run& out) {
  const std::map<std::string, std::string> env = {{"HOME", dir.string()}, {"KEDGE_DATA", bin_dir + "/data"}};
  std::filesystem::remove(dir / "DATA" / "SMITH.RPT");
  const auto t0 = std::chrono::steady_clock::now();
  PtySession s({bin_dir + "/kedge", "--install", dir.string(), "SMITH"}, env, dir.string());
  if (!shows(s, "**** LENDER INFORMATION ****")) return fail("VELDA did not show A-1", s);
  out.first_screen_ms = ms_since(t0);
  const int velda = child_named(s.pid(), "velda");
  if (velda < 0) return fail("no VELDA process under KEDGE", s);
  for (const char* letter = kSections + 1; *letter; ++letter) {
    s.send(kF1);
    if (!shows(s, "Please Make a Selection")) return fail("no section menu", s);
    s.send(std::string(1, *letter));
    const std::string id = std::string(1, *letter) + "-1-";
    if (!shows(s, id)) return fail("section not shown", s);
  }
  out.peak_kb = status_kb(velda, "VmHWM");
  out.mappings = resident_by_mapping(velda);
  s.send(kEsc);
  if (!shows(s, "Exit Without Saving?")) return fail("no exit warning", s);
  s.send("y");
  if (!shows(s, "KEDGE - Select a Report")) return fail("no file selector", s);
  s.send(kEsc);
  if (!shows(s, "Leave KEDGE <Y/N>?")) return fail("KEDGE does not ask to leave", s);
  s.send("y");
  s.wait_exit();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (argc > 2) bin_dir = argv[2];
  const auto dir = std::filesystem::temp_directory_path() / ("bench_velda_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  if (platform::run_child({bin_dir + "/kedge", "init", dir.string()}).exit_code != 0) {
    std::fprintf(stderr, "kedge init failed\n");
    return 1;
  }
  std::vector<Run> results;
  for (int i = 0; i < runs; ++i) {
    Run r;
    if (!run_once(dir, r)) break;
    results.push_back(r);
  }
  std::filesystem::remove_all(dir);
  if (results.empty()) return 1;
  std::vector<double> times;
  std::vector<long> peaks;
  for (const Run& r : results) {
    times.push_back(r.first_screen_ms);
    peaks.push_back(r.peak_kb);
  }
  std::sort(times.begin(), times.end());
  std::sort(peaks.begin(), peaks.end());
  std::printf("runs: %zu\n", results.size());
  std::printf("start to first screen (KEDGE then VELDA): median %.1f ms, min %.1f ms, max %.1f ms\n",
              times[times.size() / 2], times.front(), times.back());
  std::printf("VELDA peak RSS (VmHWM) after sections %s: median %ld kB, max %ld kB\n", kSections,
              peaks[peaks.size() / 2], peaks.back());
  std::printf("resident at the end of the last run, by mapping:\n");
  for (const auto& [kb, name] : results.back().mappings) std::printf("  %6ld kB  %s\n", kb, name.c_str());
  return 0;
}
