#include "codec/cf_tool_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/file_handle.h"
#include "platform/program_exit.h"

namespace codec {

namespace {

bool parse_args(int argc, char** argv, CfToolArgs& args) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--lzw")
      args.lzw = true;
    else if (a.size() > 1 && a[0] == '-')
      return false;
    else
      names.push_back(a == "-" ? "" : a);
  }
  if (names.size() > 2) return false;
  if (names.size() > 0) args.in = names[0];
  if (names.size() > 1) args.out = names[1];
  return true;
}

bool copy_to_stdout(const std::string& name) {
  platform::FileHandle f(std::fopen(name.c_str(), "rb"));
  if (!f) return false;
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f.get())) > 0;)
    if (std::fwrite(buffer.data(), 1, n, stdout) != n) {
      ok = false;
      break;
    }
  ok = ok && !std::ferror(f.get());
  f.reset();
  return std::fflush(stdout) == 0 && ok;
}

bool put_in_place(const std::string& temp, const std::string& target) {
  int fd = ::open(temp.c_str(), O_RDONLY);
  if (fd < 0) return false;
  // mkstemp made it private; the target gets the usual permissions.
  mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
  ::close(fd);
  return ok && std::rename(temp.c_str(), target.c_str()) == 0;
}

}  // namespace

int run_cf_tool(const char* program, int argc, char** argv, int (*work)(const CfToolArgs&)) {
  CfToolArgs args;
  if (!parse_args(argc, argv, args)) {
    std::fprintf(stderr, "usage: %s [--lzw] [IN [OUT]]\n", program);
    return 2;
  }
  try {
    return work(args);
  } catch (const platform::ProgramExit& e) {
    return cf_tool_fail(program, e.text);
  }
}

int cf_tool_fail(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  return 1;
}

std::string make_cf_temp(const std::string& target, const char* program) {
  std::filesystem::path dir;
  std::string base = program;
  if (target.empty()) {
    dir = std::filesystem::temp_directory_path();
  } else {
    std::filesystem::path t(target);
    dir = t.has_parent_path() ? t.parent_path() : std::filesystem::path(".");
    base = "." + t.filename().string();
  }
  std::string name = (dir / (base + ".XXXXXX")).string();
  int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  return name;
}

bool deliver_cf_temp(const std::string& temp, const std::string& target) {
  return target.empty() ? copy_to_stdout(temp) : put_in_place(temp, target);
}

std::string cf_write_error(const std::string& target) {
  const int e = errno;
  return "cannot write " + (target.empty() ? std::string("standard output") : target) + ": " + std::strerror(e);
}

}  // namespace codec
