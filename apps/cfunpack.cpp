// cfunpack [--lzw] [IN [OUT]]: writes the bytes of the compressed file IN
// (default standard input) to OUT (default standard output). --lzw reads a
// bare LZW file. The whole file is decoded to a temporary first: damaged or
// cut input gives an error and no output at all.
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

const char* const kProgram = "cfunpack";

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

// The temporary beside the target, so that the final rename stays on one disk.
std::string make_temp(const std::string& target) {
  std::filesystem::path dir;
  std::string base = "cfunpack";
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

bool copy_to_stdout(std::FILE* f) {
  std::rewind(f);
  std::vector<char> buffer(1 << 16);
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;)
    if (std::fwrite(buffer.data(), 1, n, stdout) != n) return false;
  return !std::ferror(f) && std::fflush(stdout) == 0;
}

bool put_in_place(std::FILE* f, const std::string& temp, const std::string& target) {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return std::fflush(f) == 0 && ::fchmod(::fileno(f), 0666 & ~mask) == 0 && ::fsync(::fileno(f)) == 0 &&
         std::rename(temp.c_str(), target.c_str()) == 0;
}

int unpack(const Args& args) {
  const std::string in_name = args.in.empty() ? "/dev/stdin" : args.in;
  const std::string shown = args.in.empty() ? "standard input" : args.in;
  if (std::FILE* probe = std::fopen(in_name.c_str(), "rb"))
    std::fclose(probe);
  else
    return fail("cannot open " + shown + ": " + std::strerror(errno));

  text::Cf cf;
  text::cfInit(cf);
  text::CfStream* packed = nullptr;
  text::LzwcStream* bare = nullptr;
  if (args.lzw) {
    bare = text::lzwcOpen(cf.lzwc, in_name.c_str(), "rb");
    if (!bare) return fail("cannot open " + shown);
  } else {
    packed = text::cfOpen(cf, in_name.c_str(), "rb");
    if (text::cfError(packed)) return fail(shown + ": not a compressed file");
  }

  std::string temp = make_temp(args.out);
  std::FILE* out = temp.empty() ? nullptr : std::fopen(temp.c_str(), "w+b");
  if (!out) {
    if (!temp.empty()) std::remove(temp.c_str());
    text::cfTerm(cf);
    return fail("cannot create a temporary file for " + (args.out.empty() ? "the output" : args.out));
  }

  bool write_ok = true;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    size_t n = bare ? text::lzwcRead(buffer.data(), 1, buffer.size(), bare)
                    : text::cfRead(buffer.data(), 1, buffer.size(), packed);
    if (n > 0 && std::fwrite(buffer.data(), 1, n, out) != n) write_ok = false;
    if (n < buffer.size() || !write_ok) break;
  }
  bool damaged = bare ? text::lzwcError(bare) != 0 : text::cfError(packed) != 0;
  if (bare)
    text::lzwcClose(bare);
  else
    text::cfClose(packed);
  text::cfTerm(cf);

  std::string error;
  if (damaged)
    error = shown + ": damaged or truncated compressed data";
  else if (!write_ok)
    error = "cannot write the output";
  else if (args.out.empty() ? !copy_to_stdout(out) : !put_in_place(out, temp, args.out))
    error = "cannot write " + (args.out.empty() ? std::string("standard output") : args.out) + ": " +
            std::strerror(errno);
  std::fclose(out);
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
    return unpack(args);
  } catch (const platform::ProgramExit& e) {
    return fail(e.text);
  }
}
