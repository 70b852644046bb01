// cfpack [--lzw] [IN [OUT]]: writes IN (default standard input) as a compressed
// file to OUT (default standard output). --lzw leaves out the run-length layer.
// The file is built under a temporary name and only then put in place, so a
// failure never leaves a half-written OUT.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text/cf_tool_support.h"
#include "text/compressed_file.h"

namespace {

const char* const kProgram = "cfpack";

int fail(const std::string& message) { return text::cf_tool_fail(kProgram, message); }

int pack(const text::CfToolArgs& args) {
  std::FILE* in = args.in.empty() ? stdin : std::fopen(args.in.c_str(), "rb");
  if (!in) return fail("cannot open " + args.in + ": " + std::strerror(errno));
  std::string temp = text::make_cf_temp(args.out, kProgram);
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
  else if (!text::deliver_cf_temp(temp, args.out))
    error = text::cf_write_error(args.out);
  if (!error.empty() || args.out.empty()) std::remove(temp.c_str());
  return error.empty() ? 0 : fail(error);
}

}  // namespace

int main(int argc, char** argv) { return text::run_cf_tool(kProgram, argc, argv, pack); }
