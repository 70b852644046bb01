#pragma once
// lzwc: a file of 12-bit LZW codes read and written as a plain byte stream.
// The stream never touches a file itself; it calls the six byte-stream
// operations it was opened with. The file holds only codes, two to three
// bytes, and the 4096-entry dictionary is never cleared: once full it freezes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "codec/byte_stream.h"

namespace codec {

inline constexpr int kLzwcSlots = 5;
inline constexpr int kLzwcTableSize = 4096;
// The file is read and written in blocks of whole code pairs and whole
// pages, so that a C library stream moves them without copying them.
inline constexpr size_t kLzwcBlockSize = 3 * 4096 * 5;

struct LzwcEntry {
  int16_t prefix;  // code of the string less its last byte; -1 for a single byte
  int16_t next;    // next slot of the same collision chain; -1 ends it
  int16_t suffix;  // last byte; -1 marks a free entry
  uint8_t first;   // first byte of the whole string
};

// What a lookup reads of an entry, in one load: prefix and suffix as one
// key, and the entry's next.
struct LzwcProbe {
  uint32_t key;
  int32_t next;
};

// The dictionary of one stream, allocated at open as one block. Beside each
// entry: its probe; a mask with bit (b & 63) set once some entry extends it
// by a byte b, so that most failing lookups end before the hash is walked;
// and the length and the first 16 bytes (head) of its string, so that the
// reader lays out a string with one copy, and a longer one from its last
// byte by a walk along the prefixes down to a head. The reader lays a
// string straight into the caller's buffer when it fits, else into `string`,
// from where it is handed out. AddToTable keeps them all in step.
struct LzwcTable {
  std::array<LzwcEntry, kLzwcTableSize> entries;
  std::array<LzwcProbe, kLzwcTableSize> probes;
  std::array<uint64_t, kLzwcTableSize> extended;
  std::array<uint16_t, kLzwcTableSize> lengths;
  std::array<std::array<uint8_t, 16>, kLzwcTableSize> heads;
  std::array<uint8_t, kLzwcTableSize> string;
};

// The writer's own second index of the same dictionary, for strings of two
// bytes or more. A string sits in one of its two slots, one per table, so a
// lookup is two loads side by side and never a walk along a chain. A slot
// holds prefix code (bits 20-31), last byte (12-19) and code (0-11); a free
// slot holds a string whose slot it is not, with its prefix as its code.
inline constexpr int kLzwcIndexSlots = 8192;
struct LzwcIndex {
  std::array<std::array<uint32_t, kLzwcIndexSlots>, 2> slots;
  std::array<std::array<uint16_t, 256>, 2> mix;  // by byte: prefix xor mix[0], prefix + mix[1]
  uint64_t seed = 0;                             // of the mix; a new one when a string finds no slot
};

struct Lzwc;

struct LzwcStream {
  void* handle = nullptr;
  ByteStreamOps ops;
  bool end = false;
  bool error = false;
  bool read_mode = false;
  bool write_mode = false;
  uint16_t count = 0;
  int table_size = kLzwcTableSize;
  std::unique_ptr<LzwcTable> table;  // null while the slot is free
  std::unique_ptr<LzwcIndex> index;  // writing; null once it could not be built
  bool emitting = false;             // reading: bytes of `string` are still to hand out
  int emit_position = 0;
  int emit_length = 0;
  int previous = -1;
  bool pending = false;
  int pending_code = 0;
  bool current = false;
  int current_code = 0;
  std::array<int16_t, 256> roots{};  // codes of the single bytes, looked up once at open
  ByteBlock in;                      // reading: the file's bytes, a block at a time
  ByteBlock out;                     // writing: the codes on their way to the file, when it takes blocks
  Lzwc* owner = nullptr;
};

// The module's slot table; the program context owns one.
struct Lzwc {
  Lzwc() = default;
  Lzwc(const Lzwc&) = delete;  // the streams point back at their owner
  Lzwc& operator=(const Lzwc&) = delete;

  std::array<LzwcStream, kLzwcSlots> slots;
  FatalExit fatal;
};

void lzwcInit(Lzwc& lzwc);
// Modes "r", "w", "rb", "wb"; anything else gives null before a file is touched.
LzwcStream* lzwcOpen(Lzwc& lzwc, const char* name, const char* mode);
LzwcStream* lzwcOpenWith(Lzwc& lzwc, const char* name, const char* mode, const ByteStreamOps& ops);
int lzwcClose(LzwcStream* stream);
int lzwcGetChar(LzwcStream* stream);
int lzwcPutChar(int byte, LzwcStream* stream);
// At most size - 1 bytes up to and including a newline, always terminated.
char* lzwcGets(char* buffer, int size, LzwcStream* stream);
int lzwcPuts(const char* string, LzwcStream* stream);
size_t lzwcRead(void* buffer, size_t size, size_t count, LzwcStream* stream);
size_t lzwcWrite(const void* buffer, size_t size, size_t count, LzwcStream* stream);
int lzwcEof(LzwcStream* stream);
int lzwcError(LzwcStream* stream);
LzwcStream* lzwcReopen(const char* name, const char* mode, LzwcStream* stream);
int lzwcTerm(Lzwc& lzwc);
int lzwcDump(LzwcStream* stream, std::FILE* out = stdout);

// The six operations over lzwc streams, for a layer that sits on top.
ByteStreamOps lzwcOperations(Lzwc& lzwc);

}  // namespace codec
