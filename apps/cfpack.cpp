// cfpack [--lzw] [IN [OUT]]: writes IN (default standard input) as a compressed
// file to OUT (default standard output). --lzw leaves out the run-length layer.
// The file is built under a temporary name and only then put in place, so a
// failure never leaves a half-written OUT.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "text/compressed_file.h"

namespace {

const char* const kProgram = "cfpack";

struct Args {
  bool lzw = false;
  std::string in;   // empty: standard input
  std::string out;  // empty: standard output
};

bool parse_args(int argc, char** argv, Args& args) {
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

int fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  return 1;
}

// A fresh empty file beside the target (or in the temporary directory).
std::string make_temp(const std::string& target) {
  std::filesystem::path dir;
  std::string base = "cfpack";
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

bool copy_to_stdout(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return false;
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;)
    if (std::fwrite(buffer.data(), 1, n, stdout) != n) {
      ok = false;
      break;
    }
  ok = ok && !std::ferror(f);
  std::fclose(f);
  return std::fflush(stdout) == 0 && ok;
}

// Syncs the finished temporary file and renames it over the target.
bool put_in_place(const std::string& temp, const std::string& target) {
  int fd = ::open(temp.c_str(), O_RDONLY);
  if (fd < 0) return false;
  mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
  ::close(fd);
  return ok && std::rename(temp.c_str(), target.c_str()) == 0;
}

int pack(const Args& args) {
  std::FILE* in = args.in.empty() ? stdin : std::fopen(args.in.c_str(), "rb");
  if (!in) return fail("cannot open " + args.in + ": " + std::strerror(errno));
  std::string temp = make_temp(args.out);
  if (temp.empty()) {
    if (in != stdin) std::fclose(in);
    return fail("cannot create a temporary file for " + (args.out.empty() ? "the output" : args.out));
  }

  text::Cf cf;
  text::cfInit(cf);
  text::CfStream* packed = nullptr;
  text::LzwcStream* bare = nullptr;
  if (args.lzw)
    bare = text::lzwcOpen(cf.lzwc, temp.c_str(), "wb");
  else
    packed = text::cfOpen(cf, temp.c_str(), "wb");

  bool ok = bare || (packed && !text::cfError(packed));
  std::vector<char> buffer(1 << 16);
  while (ok) {
    size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
    if (n == 0) break;
    size_t written = bare ? text::lzwcWrite(buffer.data(), 1, n, bare) : text::cfWrite(buffer.data(), 1, n, packed);
    ok = written == n;
  }
  bool read_failed = std::ferror(in);
  if (in != stdin) std::fclose(in);
  int closed = bare ? text::lzwcClose(bare) : text::cfClose(packed);
  text::cfTerm(cf);

  std::string error;
  if (read_failed)
    error = "cannot read " + (args.in.empty() ? std::string("standard input") : args.in);
  else if (!ok || closed != 0)
    error = "cannot write " + (args.out.empty() ? std::string("the output") : args.out);
  else if (args.out.empty() ? !copy_to_stdout(temp) : !put_in_place(temp, args.out))
    error = "cannot write " + (args.out.empty() ? std::string("standard output") : args.out) + ": " +
            std::strerror(errno);
  if (!error.empty() || args.out.empty()) std::remove(temp.c_str());
  return error.empty() ? 0 : fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!parse_args(argc, argv, args)) {
    std::fprintf(stderr, "usage: %s [--lzw] [IN [OUT]]\n", kProgram);
    return 2;
  }
  try {
    return pack(args);
  } catch (const platform::ProgramExit& e) {
    return fail(e.text);
  }
}
