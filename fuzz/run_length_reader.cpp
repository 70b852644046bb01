// Feeds arbitrary bytes to the run-length reader, and the same bytes as plain
// data through the writer (both count forms) and back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "codec/run_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  codec::Rlc rlc;
  codec::rlcInit(rlc);
  const std::string input(reinterpret_cast<const char*>(data), size);

  codec::MemoryFile coded{input};
  if (codec::RlcStream* r = codec::rlcOpenWith(rlc, "fuzz", "rb", codec::memoryOperations(coded))) {
    std::string out;
    char buffer[61];
    for (int round = 0;; ++round) {
      if (round % 2 == 0) {
        int c = codec::rlcGetChar(r);
        if (c < 0) break;
        out.push_back(static_cast<char>(c));
      } else {
        size_t n = codec::rlcRead(buffer, 3, sizeof buffer / 3, r);
        out.append(buffer, n * 3);
        if (n < sizeof buffer / 3) break;
      }
    }
    // A run of at most 255 copies takes at least three coded bytes.
    if (out.size() > size * 85 + 3) std::abort();
    // Once reading has stopped, it stays stopped.
    if (codec::rlcRead(buffer, 1, sizeof buffer, r) != 0 || codec::rlcGetChar(r) != -1 || !codec::rlcEof(r))
      std::abort();
    codec::rlcClose(r);
  }

  for (const char* mode : {"wb", "wa"}) {
    codec::MemoryFile file;
    codec::RlcStream* w = codec::rlcOpenWith(rlc, "fuzz", mode, codec::memoryOperations(file));
    // Pieces of varying length, some byte by byte, so that runs cross calls.
    for (size_t at = 0, piece = 1; at < input.size(); at += piece, piece = piece * 7 % 23 + 1) {
      size_t part = std::min(piece, input.size() - at);
      if (piece % 3 == 0) {
        for (size_t i = 0; i < part; ++i)
          if (codec::rlcPutChar(static_cast<unsigned char>(input[at + i]), w) == -1) std::abort();
      } else if (codec::rlcWrite(input.data() + at, 1, part, w) != part) {
        std::abort();
      }
    }
    if (codec::rlcClose(w) != 0) std::abort();
    codec::RlcStream* r = codec::rlcOpenWith(rlc, "fuzz", "r", codec::memoryOperations(file));
    std::string back(input.size() + 1, '\0');
    if (codec::rlcRead(back.data(), 1, back.size(), r) != input.size() || codec::rlcError(r)) std::abort();
    back.resize(input.size());
    if (back != input) std::abort();
    codec::rlcClose(r);
  }
  if (codec::rlcTerm(rlc) != 0) std::abort();
  return 0;
}
