#pragma once
// A fresh installation in a temporary directory and the paths of the built programs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/process.h"

struct E2eInstallation {
  std::filesystem::path dir;
  std::string bin = std::string(VELDA_BINARY_DIR);

  E2eInstallation() {
    dir = std::filesystem::temp_directory_path() / ("e2e_" + std::to_string(getpid()) + "_" + std::to_string(counter()++));
    std::filesystem::remove_all(dir);
    auto r = platform::run_child({bin + "/kedge", "init", dir.string()});
    ok = r.started && r.exit_code == 0;
  }
  ~E2eInstallation() { std::filesystem::remove_all(dir); }

  std::string program(const std::string& name) const { return bin + "/" + name; }
  std::map<std::string, std::string> env() const {
    return {{"HOME", dir.string()}, {"KEDGE_DATA", bin + "/data"}};
  }
  bool ok = false;

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
};

// Key sequences as an xterm sends them.
namespace xterm {
inline const std::string Enter = "\r", Esc = "\x1b", Insert = "\x1b[2~", F3 = "\x1bOR", Up = "\x1b[A",
                         Down = "\x1b[B";
}
