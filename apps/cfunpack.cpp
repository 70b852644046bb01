// cfunpack [--lzw] [IN [OUT]]: writes the bytes of the compressed file IN
// (default standard input) to OUT (default standard output). --lzw reads a
// bare LZW file. The whole file is decoded to a temporary first: damaged or
// cut input gives an error and no output at all.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codec/cf_tool_support.h"
#include "codec/compressed_file.h"

namespace {

const char* const kProgram = "cfunpack";

int fail(const std::string& message) { return codec::cf_tool_fail(kProgram, message); }

int unpack(const codec::CfToolArgs& args) {
  const std::string in_name = args.in.empty() ? "/dev/stdin" : args.in;
  const std::string shown = args.in.empty() ? "standard input" : args.in;
  if (std::FILE* probe = std::fopen(in_name.c_str(), "rb"))
    std::fclose(probe);
  else
    return fail("cannot open " + shown + ": " + std::strerror(errno));

  codec::Cf cf;
  codec::cfInit(cf);
  codec::CfStream* packed = nullptr;
  codec::LzwcStream* bare = nullptr;
  if (args.lzw) {
    bare = codec::lzwcOpen(cf.lzwc, in_name.c_str(), "rb");
    if (!bare) return fail("cannot open " + shown);
  } else {
    packed = codec::cfOpen(cf, in_name.c_str(), "rb");
    if (codec::cfError(packed)) return fail(shown + ": not a compressed file");
  }

  codec::CfOutput output(args.out, kProgram);
  std::FILE* out = output.ok() ? std::fopen(output.temp().c_str(), "wb") : nullptr;
  if (!out) {
    codec::cfTerm(cf);
    return fail("cannot create a temporary file for " + (args.out.empty() ? "the output" : args.out));
  }

  bool write_ok = true;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    size_t n = bare ? codec::lzwcRead(buffer.data(), 1, buffer.size(), bare)
                    : codec::cfRead(buffer.data(), 1, buffer.size(), packed);
    if (n > 0 && std::fwrite(buffer.data(), 1, n, out) != n) write_ok = false;
    if (n < buffer.size() || !write_ok) break;
  }
  bool damaged = bare ? codec::lzwcError(bare) != 0 : codec::cfError(packed) != 0;
  if (bare)
    codec::lzwcClose(bare);
  else
    codec::cfClose(packed);
  codec::cfTerm(cf);

  std::string error;
  if (damaged)
    error = shown + ": damaged or truncated compressed data";
  else if (!write_ok)
    error = "cannot write the output";
  const bool closed = std::fclose(out) == 0;
  if (error.empty() && (!closed || !output.deliver())) error = codec::cf_write_error(args.out);
  return error.empty() ? 0 : fail(error);
}

}  // namespace

int main(int argc, char** argv) { return codec::run_cf_tool(kProgram, argc, argv, unpack); }
