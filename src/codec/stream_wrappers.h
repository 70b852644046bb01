#pragma once
// What every stream layer builds the same way from its own GetChar, PutChar
// and friends: line reads and writes, the item count of a block read or
// write, and the operations table that lets a layer above sit on it.
#include <cstddef>
#include <cstdint>

#include "codec/byte_stream.h"

namespace codec {

// At most size - 1 bytes up to and including a newline, always terminated;
// null when nothing was read.
template <class Stream, int (*GetChar)(Stream*)>
char* gets_with(char* buffer, int size, Stream* stream) {
  if (!buffer || size <= 0) return nullptr;
  int n = 0;
  while (n < size - 1) {
    int c = GetChar(stream);
    if (c < 0) break;
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  return n > 0 ? buffer : nullptr;
}

// The result of the last PutChar: -1 once one fails, 0 for an empty string.
template <class Stream, int (*PutChar)(int, Stream*)>
int puts_with(const char* string, Stream* stream) {
  if (!string) return -1;
  int result = 0;
  for (const char* p = string; *p; ++p) {
    result = PutChar(static_cast<unsigned char>(*p), stream);
    if (result == -1) break;
  }
  return result;
}

// The bytes of count items of size bytes, with count cut down to what fits
// in a size_t. Zero when there is nothing to move.
inline size_t item_bytes(size_t size, size_t& count) {
  if (size == 0 || count == 0) return 0;
  if (count > SIZE_MAX / size) count = SIZE_MAX / size;
  return size * count;
}

// The first slot not in use, or null.
template <class Slots, class InUse>
typename Slots::value_type* first_free(Slots& slots, InUse in_use) {
  for (auto& slot : slots)
    if (!in_use(slot)) return &slot;
  return nullptr;
}

// Closes every slot in use, going on past a failure: how many closed, or -1
// when one did not.
template <class Slots, class InUse, class Close>
int close_all(Slots& slots, InUse in_use, Close close) {
  int closed = 0;
  bool failed = false;
  for (auto& slot : slots) {
    if (!in_use(slot)) continue;
    if (close(&slot) < 0)
      failed = true;
    else
      ++closed;
  }
  return failed ? -1 : closed;
}

// Closes a stream and opens another in its owner over the same operations.
template <class Stream, int (*Close)(Stream*), auto OpenWith>
Stream* reopen_with(const char* name, const char* mode, Stream* s) {
  if (!s || !s->owner) return nullptr;
  auto& owner = *s->owner;
  const ByteStreamOps ops = s->ops;
  if (Close(s) < 0) return nullptr;
  return OpenWith(owner, name, mode, ops);
}

// The operations over a stream type; open stays the caller's, as it alone
// knows its owner.
template <class Stream, int (*Close)(Stream*), int (*GetChar)(Stream*), int (*PutChar)(int, Stream*),
          size_t (*Read)(void*, size_t, size_t, Stream*), size_t (*Write)(const void*, size_t, size_t, Stream*),
          int (*Eof)(Stream*), int (*Error)(Stream*)>
ByteStreamOps operations_with(void* (*open)(void*, const char*, const char*), void* context) {
  ByteStreamOps ops;
  ops.open = open;
  ops.close = [](void* h) { return Close(static_cast<Stream*>(h)); };
  ops.get = [](void* h) { return GetChar(static_cast<Stream*>(h)); };
  ops.put = [](int byte, void* h) { return PutChar(byte, static_cast<Stream*>(h)); };
  ops.eof = [](void* h) { return Eof(static_cast<Stream*>(h)); };
  ops.error = [](void* h) { return Error(static_cast<Stream*>(h)); };
  ops.read = [](void* buffer, size_t size, size_t count, void* h) {
    return Read(buffer, size, count, static_cast<Stream*>(h));
  };
  ops.write = [](const void* buffer, size_t size, size_t count, void* h) {
    return Write(buffer, size, count, static_cast<Stream*>(h));
  };
  ops.context = context;
  return ops;
}

}  // namespace codec
