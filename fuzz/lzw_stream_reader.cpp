// Feeds arbitrary bytes to the LZW reader, and the same bytes as plain data
// through the writer and back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/lzw_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  text::Lzwc lzwc;
  text::lzwcInit(lzwc);
  const std::string input(reinterpret_cast<const char*>(data), size);

  text::MemoryFile coded{input};
  text::LzwcStream* r = text::lzwcOpenWith(lzwc, "fuzz", "rb", text::memoryOperations(coded));
  if (!r) std::abort();
  std::string out;
  char buffer[97];
  for (int round = 0;; ++round) {
    if (round % 3 == 0) {
      int c = text::lzwcGetChar(r);
      if (c < 0) break;
      out.push_back(static_cast<char>(c));
    } else if (round % 3 == 1) {
      if (!text::lzwcGets(buffer, sizeof buffer, r)) break;
      out += buffer;  // a NUL in the data ends the piece early; only the bound matters here
    } else {
      size_t n = text::lzwcRead(buffer, 1, sizeof buffer, r);
      out.append(buffer, n);
      if (n < sizeof buffer) break;
    }
  }
  // Every code names at most one string of at most 4096 bytes.
  if (out.size() > (size / 3 * 2 + 2) * 4096) std::abort();
  if (!text::lzwcEof(r)) std::abort();
  // Once reading has stopped, it stays stopped.
  if (text::lzwcRead(buffer, 1, sizeof buffer, r) != 0 || text::lzwcGetChar(r) != -1) std::abort();
  text::lzwcClose(r);

  text::MemoryFile file;
  text::LzwcStream* w = text::lzwcOpenWith(lzwc, "fuzz", "wb", text::memoryOperations(file));
  // Pieces of varying length, some byte by byte, so that strings cross calls.
  for (size_t at = 0, piece = 1; at < input.size(); at += piece, piece = piece * 5 % 29 + 1) {
    size_t part = std::min(piece, input.size() - at);
    if (piece % 4 == 0) {
      for (size_t i = 0; i < part; ++i)
        if (text::lzwcPutChar(static_cast<unsigned char>(input[at + i]), w) == -1) std::abort();
    } else if (text::lzwcWrite(input.data() + at, 1, part, w) != part) {
      std::abort();
    }
  }
  if (text::lzwcClose(w) != 0) std::abort();
  r = text::lzwcOpenWith(lzwc, "fuzz", "rb", text::memoryOperations(file));
  std::string back(input.size() + 1, '\0');
  if (text::lzwcRead(back.data(), 1, back.size(), r) != input.size() || text::lzwcError(r)) std::abort();
  back.resize(input.size());
  if (back != input) std::abort();
  text::lzwcClose(r);
  if (text::lzwcTerm(lzwc) != 0) std::abort();
  return 0;
}
