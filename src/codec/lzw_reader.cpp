// Reading an lzwc stream: codes in, strings of the dictionary out.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "codec/lzw_dictionary.h"
#include "codec/lzw_stream.h"
#include "codec/stream_wrappers.h"

namespace codec {

namespace {

// The next code of the file: the pending second code of a pair, or the first
// of the next three bytes. -1 at the end, or once the input proved damaged.
inline int read_code(LzwcStream& s) {
  if (s.error) return -1;
  if (s.pending) {
    s.pending = false;
    return s.pending_code;
  }
  if (s.end) return -1;
  ByteBlock& in = s.in;
  if (in.fill - in.position >= 3) {
    // A whole pair at hand, the common case.
    const uint8_t* p = in.bytes.data() + in.position;
    in.position += 3;
    s.pending = true;
    s.pending_code = p[2] | ((p[1] & 0x0F) << 8);
    return p[0] | ((p[1] & 0xF0) << 4);
  }
  int b0 = block_get(in, s.ops, s.handle);
  if (b0 < 0) {
    s.end = true;
    return -1;
  }
  int b1 = block_get(in, s.ops, s.handle);
  if (b1 < 0) {
    // A writer never leaves one byte over: the file was cut short.
    s.end = true;
    s.error = true;
    return -1;
  }
  int b2 = block_get(in, s.ops, s.handle);
  if (b2 < 0) {
    s.end = true;
    if (b1 & 0x0F) s.error = true;  // the filler bits of a last single code are zero
  } else {
    s.pending = true;
    s.pending_code = b2 | ((b1 & 0x0F) << 8);
  }
  return b0 | ((b1 & 0xF0) << 4);
}

// Builds the entry the writer built when it sent this code, then checks that
// the code names an entry. Entries are only ever added over entries in use,
// so every string in the table walks back to a single byte.
inline bool accept_code(LzwcStream& s, int code) {
  LzwcEntry* t = s.table->entries.data();
  if (s.previous >= 0 && s.count < s.table_size) {
    // A code not yet in the table is the one the writer built from the
    // previous string and that string's own first byte.
    int byte = t[code].suffix != kFree ? t[code].first : t[s.previous].first;
    AddToTable(s, s.previous, byte);
  }
  if (t[code].suffix == kFree) {
    s.error = true;
    return false;
  }
  s.previous = code;
  return true;
}

// Copies 1..16 bytes exactly, in at most two overlapping moves.
inline void copy_short(unsigned char* out, const uint8_t* from, size_t length) {
  if (length >= 8) {
    std::memcpy(out, from, 8);
    std::memcpy(out + length - 8, from + length - 8, 8);
  } else if (length >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + length - 4, from + length - 4, 4);
  } else {
    out[0] = from[0];
    out[length / 2] = from[length / 2];
    out[length - 1] = from[length - 1];
  }
}

// Lays the code's string into out[0..length): past its first 16 bytes from
// its last byte, walking the prefixes, then the head of the entry reached.
// False if the walk ends early, which a table built by AddToTable never does.
inline bool lay_string(const LzwcTable& table, int code, unsigned char* out, size_t length) {
  const LzwcEntry* t = table.entries.data();
  if (length == 0) return false;
  if (length <= 16) {
    copy_short(out, table.heads[code].data(), length);
    return true;
  }
  unsigned char* p = out + length;
  int e = code;
  for (; p != out + 16 && e >= 0; e = t[e].prefix) *--p = static_cast<unsigned char>(t[e].suffix);
  if (e < 0) return false;
  std::memcpy(out, table.heads[e].data(), 16);
  return true;
}

// Reads and decodes the next code, leaving its string ready to hand out from
// its first byte. Damage sets the error flag, after which nothing more is decoded.
int GetIndex(LzwcStream& s) {
  if (s.emitting) stop_program(s.owner ? s.owner->fatal : FatalExit{}, "Invalid call to lzwc:GetIndex()");
  int code = read_code(s);
  if (code < 0 || !accept_code(s, code)) return -1;
  int length = s.table->lengths[code];
  if (!lay_string(*s.table, code, s.table->string.data(), static_cast<size_t>(length))) {
    s.error = true;
    return -1;
  }
  s.emit_position = 0;
  s.emit_length = length;
  s.emitting = true;
  return 0;
}

bool readable(const LzwcStream* s) { return s && s->table && s->read_mode; }

inline int get_byte(LzwcStream& s) {
  if (!s.emitting && GetIndex(s) < 0) return -1;
  int byte = s.table->string[s.emit_position++];
  if (s.emit_position == s.emit_length) s.emitting = false;
  return byte;
}

// Once the dictionary is frozen every code names a string and the reader adds
// none, so whole pairs are decoded straight from the block; a string of up to
// 16 bytes is copied as the 16 bytes of its head, the surplus to be written
// over. Stops before a longer string, short of the block's end, or with less
// than room for two heads; the caller goes on from there.
size_t decode_frozen_pairs(LzwcStream& s, unsigned char* out, size_t n, size_t total) {
  const LzwcTable& table = *s.table;
  ByteBlock& in = s.in;
  const uint8_t* p = in.bytes.data() + in.position;
  const uint8_t* const end = in.bytes.data() + in.fill;
  int last = s.previous;
  while (end - p >= 3 && total - n >= 32) {
    const int first = p[0] | ((p[1] & 0xF0) << 4);
    const int second = p[2] | ((p[1] & 0x0F) << 8);
    const size_t first_length = table.lengths[first], second_length = table.lengths[second];
    if (first_length > 16 || second_length > 16) break;
    std::memcpy(out + n, table.heads[first].data(), 16);
    n += first_length;
    std::memcpy(out + n, table.heads[second].data(), 16);
    n += second_length;
    last = second;
    p += 3;
  }
  in.position = static_cast<size_t>(p - in.bytes.data());
  s.previous = last;
  return n;
}

}  // namespace

int lzwcGetChar(LzwcStream* s) {
  if (!readable(s)) return -1;
  return get_byte(*s);
}

char* lzwcGets(char* buffer, int size, LzwcStream* s) { return gets_with<LzwcStream, lzwcGetChar>(buffer, size, s); }

// A byte fails exactly when the end test would have stopped the loop before
// it, so the bytes are decoded straight into the buffer without that test.
size_t lzwcRead(void* buffer, size_t size, size_t count, LzwcStream* s) {
  const size_t total = item_bytes(size, count);
  if (!readable(s) || !buffer || total == 0) return 0;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  const LzwcTable& table = *s->table;
  size_t n = 0;
  while (n < total) {
    if (s->emitting) {
      size_t part = std::min(total - n, static_cast<size_t>(s->emit_length - s->emit_position));
      std::memcpy(out + n, table.string.data() + s->emit_position, part);
      n += part;
      s->emit_position += static_cast<int>(part);
      if (s->emit_position == s->emit_length) s->emitting = false;
      continue;
    }
    if (s->count >= s->table_size && !s->pending && !s->error && !s->end) {
      const size_t before = n;
      n = decode_frozen_pairs(*s, out, n, total);
      if (n != before) continue;
    }
    const int code = read_code(*s);
    if (code < 0 || !accept_code(*s, code)) break;
    const size_t length = table.lengths[code];
    if (length > total - n) {
      // The string runs past the buffer: the rest waits in the stream.
      if (!lay_string(table, code, s->table->string.data(), length)) {
        s->error = true;
        break;
      }
      s->emit_position = 0;
      s->emit_length = static_cast<int>(length);
      s->emitting = true;
      continue;
    }
    if (!lay_string(table, code, out + n, length)) {
      s->error = true;
      break;
    }
    n += length;
  }
  return n / size;
}

}  // namespace codec
