// Feeds arbitrary bytes to the LZW reader, and the same bytes as plain data
// through the writer and back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "codec/lzw_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  codec::Lzwc lzwc;
  codec::lzwcInit(lzwc);
  const std::string input(reinterpret_cast<const char*>(data), size);

  codec::MemoryFile coded{input};
  codec::LzwcStream* r = codec::lzwcOpenWith(lzwc, "fuzz", "rb", codec::memoryOperations(coded));
  if (!r) std::abort();
  std::string out;
  char buffer[97];
  for (int round = 0;; ++round) {
    if (round % 3 == 0) {
      int c = codec::lzwcGetChar(r);
      if (c < 0) break;
      out.push_back(static_cast<char>(c));
    } else if (round % 3 == 1) {
      if (!codec::lzwcGets(buffer, sizeof buffer, r)) break;
      out += buffer;  // a NUL in the data ends the piece early; only the bound matters here
    } else {
      size_t n = codec::lzwcRead(buffer, 1, sizeof buffer, r);
      out.append(buffer, n);
      if (n < sizeof buffer) break;
    }
  }
  // Every code names at most one string of at most 4096 bytes.
  if (out.size() > (size / 3 * 2 + 2) * 4096) std::abort();
  if (!codec::lzwcEof(r)) std::abort();
  // Once reading has stopped, it stays stopped.
  if (codec::lzwcRead(buffer, 1, sizeof buffer, r) != 0 || codec::lzwcGetChar(r) != -1) std::abort();
  codec::lzwcClose(r);

  codec::MemoryFile file;
  codec::LzwcStream* w = codec::lzwcOpenWith(lzwc, "fuzz", "wb", codec::memoryOperations(file));
  // Pieces of varying length, some byte by byte, so that strings cross calls.
  for (size_t at = 0, piece = 1; at < input.size(); at += piece, piece = piece * 5 % 29 + 1) {
    size_t part = std::min(piece, input.size() - at);
    if (piece % 4 == 0) {
      for (size_t i = 0; i < part; ++i)
        if (codec::lzwcPutChar(static_cast<unsigned char>(input[at + i]), w) == -1) std::abort();
    } else if (codec::lzwcWrite(input.data() + at, 1, part, w) != part) {
      std::abort();
    }
  }
  if (codec::lzwcClose(w) != 0) std::abort();
  r = codec::lzwcOpenWith(lzwc, "fuzz", "rb", codec::memoryOperations(file));
  std::string back(input.size() + 1, '\0');
  if (codec::lzwcRead(back.data(), 1, back.size(), r) != input.size() || codec::lzwcError(r)) std::abort();
  back.resize(input.size());
  if (back != input) std::abort();
  codec::lzwcClose(r);
  if (codec::lzwcTerm(lzwc) != 0) std::abort();
  return 0;
}
