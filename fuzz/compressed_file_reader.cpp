// Feeds arbitrary bytes, as a file on disk, to the compressed-file reader.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codec/compressed_file.h"

// Writes the input to a scratch file, opens it with the compressed-file reader and drains it,
// first in 13-byte records and then byte by byte. Any content must open; the size of the output
// and the state at the end are then checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One scratch file per process, removed when the process ends.
  static const struct Scratch {
    // The process id keeps parallel runs from overwriting each other's file.
    std::string path = "/dev/shm/cf_fuzz_" + std::to_string(::getpid());
    ~Scratch() { std::remove(path.c_str()); }
  } scratch;
  const std::string& path = scratch.path;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();

  codec::Cf cf;
  codec::cfInit(cf);
  codec::CfStream* s = codec::cfOpen(cf, path.c_str(), "rb");
  if (!s) std::abort();
  std::string out;
  char record[13];
  for (;;) {
    size_t n = codec::cfRead(record, sizeof record, 1, s);
    if (n == 0) break;
    out.append(record, sizeof record);
  }
  while (codec::cfGetChar(s) != -1) out.push_back('.');
  // The limit follows the input size: 3 bytes allow (2 + 2) * 4096 * 255 = 4177920 bytes of
  // output.
  if (out.size() > (size / 3 * 2 + 2) * 4096 * 255) std::abort();
  if (!codec::cfEof(s)) std::abort();
  if (codec::cfRead(record, 1, sizeof record, s) != 0 || codec::cfGetChar(s) != -1) std::abort();
  codec::cfClose(s);
  codec::cfTerm(cf);
  return 0;
}
