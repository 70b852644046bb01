#pragma once
// cf: the compressed file, run-length coding over LZW, read and written like
// a buffered file. A failed open still gives a stream, a dead one on which
// every operation fails, so a caller that reads without checking reads nothing.
#include <array>
#include <cstddef>

#include "codec/lzw_stream.h"
#include "codec/run_length.h"

namespace codec {

inline constexpr int kCfSlots = 3;

struct CfStream {
  void* inner = nullptr;  // null: a free slot, or the dead stream
  ByteStreamOps ops;      // of the layer below
};

// The whole compressed-file stack of one program.
struct Cf {
  Cf() = default;
  Cf(const Cf&) = delete;
  Cf& operator=(const Cf&) = delete;

  Lzwc lzwc;
  Rlc rlc;
  std::array<CfStream, kCfSlots> slots;
  // What a failed open returns. It is never a slot, so an old dead stream
  // cannot turn into a file opened later.
  CfStream dead;
  FatalExit fatal;  // cfInit hands it to the LZW layer as well
};

void cfInit(Cf& cf);
// Modes "r", "w", "rb", "wb". Null only when all slots are taken.
CfStream* cfOpen(Cf& cf, const char* name, const char* mode);
int cfClose(CfStream* stream);
int cfGetChar(CfStream* stream);
int cfPutChar(int byte, CfStream* stream);
size_t cfRead(void* buffer, size_t size, size_t count, CfStream* stream);
size_t cfWrite(const void* buffer, size_t size, size_t count, CfStream* stream);
int cfEof(CfStream* stream);
int cfError(CfStream* stream);
void cfTerm(Cf& cf);

}  // namespace codec
