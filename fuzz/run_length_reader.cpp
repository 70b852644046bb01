// Feeds arbitrary bytes to the run-length reader, and the same bytes as plain
// data through the writer (both count forms) and back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/run_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  text::Rlc rlc;
  text::rlcInit(rlc);
  const std::string input(reinterpret_cast<const char*>(data), size);

  text::MemoryFile coded{input};
  if (text::RlcStream* r = text::rlcOpenWith(rlc, "fuzz", "rb", text::memoryOperations(coded))) {
    std::string out;
    char buffer[61];
    for (int round = 0;; ++round) {
      if (round % 2 == 0) {
        int c = text::rlcGetChar(r);
        if (c < 0) break;
        out.push_back(static_cast<char>(c));
      } else {
        size_t n = text::rlcRead(buffer, 3, sizeof buffer / 3, r);
        out.append(buffer, n * 3);
        if (n < sizeof buffer / 3) break;
      }
    }
    // A run of at most 255 copies takes at least three coded bytes.
    if (out.size() > size * 85 + 3) std::abort();
    // Once reading has stopped, it stays stopped.
    if (text::rlcRead(buffer, 1, sizeof buffer, r) != 0 || text::rlcGetChar(r) != -1 || !text::rlcEof(r)) std::abort();
    text::rlcClose(r);
  }

  for (const char* mode : {"wb", "wa"}) {
    text::MemoryFile file;
    text::RlcStream* w = text::rlcOpenWith(rlc, "fuzz", mode, text::memoryOperations(file));
    // Pieces of varying length, some byte by byte, so that runs cross calls.
    for (size_t at = 0, piece = 1; at < input.size(); at += piece, piece = piece * 7 % 23 + 1) {
      size_t part = std::min(piece, input.size() - at);
      if (piece % 3 == 0) {
        for (size_t i = 0; i < part; ++i)
          if (text::rlcPutChar(static_cast<unsigned char>(input[at + i]), w) == -1) std::abort();
      } else if (text::rlcWrite(input.data() + at, 1, part, w) != part) {
        std::abort();
      }
    }
    if (text::rlcClose(w) != 0) std::abort();
    text::RlcStream* r = text::rlcOpenWith(rlc, "fuzz", "r", text::memoryOperations(file));
    std::string back(input.size() + 1, '\0');
    if (text::rlcRead(back.data(), 1, back.size(), r) != input.size() || text::rlcError(r)) std::abort();
    back.resize(input.size());
    if (back != input) std::abort();
    text::rlcClose(r);
  }
  if (text::rlcTerm(rlc) != 0) std::abort();
  return 0;
}
