// cfpack [--lzw] [IN [OUT]]: writes IN (default standard input) as a compressed
// file to OUT (default standard output). --lzw leaves out the run-length layer.
// The file is built under a temporary name and only then put in place, so a
// failure never leaves a half-written OUT.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codec/cf_tool_support.h"
#include "codec/compressed_file.h"

namespace {

const char* const kProgram = "cfpack";

int fail(const std::string& message) { return codec::cf_tool_fail(kProgram, message); }

int pack(const codec::CfToolArgs& args) {
  std::FILE* in = args.in.empty() ? stdin : std::fopen(args.in.c_str(), "rb");
  if (!in) return fail("cannot open " + args.in + ": " + std::strerror(errno));
  codec::CfOutput output(args.out, kProgram);
  const std::string& temp = output.temp();
  if (!output.ok()) {
    if (in != stdin) std::fclose(in);
    return fail("cannot create a temporary file for " + (args.out.empty() ? "the output" : args.out));
  }

  codec::Cf cf;
  codec::cfInit(cf);
  codec::CfStream* packed = nullptr;
  codec::LzwcStream* bare = nullptr;
  if (args.lzw)
    bare = codec::lzwcOpen(cf.lzwc, temp.c_str(), "wb");
  else
    packed = codec::cfOpen(cf, temp.c_str(), "wb");

  bool ok = bare || (packed && !codec::cfError(packed));
  std::vector<char> buffer(1 << 16);
  while (ok) {
    size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
    if (n == 0) break;
    size_t written = bare ? codec::lzwcWrite(buffer.data(), 1, n, bare) : codec::cfWrite(buffer.data(), 1, n, packed);
    ok = written == n;
  }
  bool read_failed = std::ferror(in);
  if (in != stdin) std::fclose(in);
  int closed = bare ? codec::lzwcClose(bare) : codec::cfClose(packed);
  codec::cfTerm(cf);

  std::string error;
  if (read_failed)
    error = "cannot read " + (args.in.empty() ? std::string("standard input") : args.in);
  else if (!ok || closed != 0)
    error = "cannot write " + (args.out.empty() ? std::string("the output") : args.out);
  else if (!output.deliver())
    error = codec::cf_write_error(args.out);
  return error.empty() ? 0 : fail(error);
}

}  // namespace

int main(int argc, char** argv) { return codec::run_cf_tool(kProgram, argc, argv, pack); }
