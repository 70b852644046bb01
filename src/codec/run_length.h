#pragma once
// rlc: run-length coding over any byte stream. A five-byte header ("10ffT")
// names the version, the marker byte and the count form; after it every byte
// but the marker stands for itself, and marker, count, byte stands for a run.
#include <array>
#include <cstddef>
#include <cstdint>

#include "codec/byte_stream.h"

namespace codec {

inline constexpr int kRlcSlots = 20;
inline constexpr int kRlcVersion = 16;  // the highest version a reader accepts
inline constexpr int kRlcMarker = 0xFF;
inline constexpr int kRlcMaxRun = 255;
inline constexpr int kRlcByteThreshold = 4;  // shortest run worth a marker, one-byte counts
inline constexpr int kRlcHexThreshold = 5;   // the same with two-digit counts

struct Rlc;

struct RlcStream {
  void* handle = nullptr;  // the inner stream; null while the slot is free
  ByteStreamOps ops;
  int version = 0;
  int marker = 0;
  int16_t run_count = 0;  // reading: copies still to hand out; writing: the run so far
  int run_byte = 0;
  bool end = false;
  bool error = false;  // a write failed, or the coded data is broken
  bool byte_counts = true;
  bool read = false;
  bool write = false;
  // Bytes to or from the inner stream in blocks, when its operations can.
  ByteBlock block;
  Rlc* owner = nullptr;
};

struct Rlc {
  Rlc() = default;
  Rlc(const Rlc&) = delete;  // the streams point back at their owner
  Rlc& operator=(const Rlc&) = delete;

  std::array<RlcStream, kRlcSlots> slots;
};

void rlcInit(Rlc& rlc);
// Modes: "r" or "w", then optionally "b" (one-byte counts, the default) or
// "a" (two hexadecimal digits). Anything else is refused before the open.
RlcStream* rlcOpenWith(Rlc& rlc, const char* name, const char* mode, const ByteStreamOps& ops);
RlcStream* rlcOpen(Rlc& rlc, const char* name, const char* mode);  // a plain file, no LZW below
int rlcClose(RlcStream* stream);
int rlcGetChar(RlcStream* stream);
int rlcPutChar(int byte, RlcStream* stream);
char* rlcGets(char* buffer, int size, RlcStream* stream);
int rlcPuts(const char* string, RlcStream* stream);
size_t rlcRead(void* buffer, size_t size, size_t count, RlcStream* stream);
size_t rlcWrite(const void* buffer, size_t size, size_t count, RlcStream* stream);
int rlcEof(RlcStream* stream);
int rlcError(RlcStream* stream);
RlcStream* rlcReopen(const char* name, const char* mode, RlcStream* stream);
int rlcFlushAll(Rlc& rlc);
int rlcTerm(Rlc& rlc);

}  // namespace codec
