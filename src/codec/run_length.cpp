#include "codec/run_length.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "codec/stream_wrappers.h"

namespace codec {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parse_mode(const char* mode, bool& reading, bool& byte_counts) {
  if (!mode || (mode[0] != 'r' && mode[0] != 'w')) return false;
  reading = mode[0] == 'r';
  byte_counts = true;
  if (mode[1] == '\0') return true;
  if (mode[1] != 'b' && mode[1] != 'a') return false;
  byte_counts = mode[1] == 'b';
  return mode[2] == '\0';
}

bool in_use(const RlcStream& s) { return s.handle != nullptr; }

void free_slot(RlcStream& s) {
  Rlc* owner = s.owner;
  s = RlcStream{};
  s.owner = owner;
}

constexpr size_t kBlockSize = 16384;

// The inner stream, through the block when there is one.
inline int get_inner(RlcStream& s) { return block_get(s.block, s.ops, s.handle); }
inline int inner_eof(RlcStream& s) { return block_eof(s.block, s.ops, s.handle); }
int flush_block(RlcStream& s) { return block_flush(s.block, s.ops, s.handle); }
inline int put_inner(RlcStream& s, int byte) { return block_put(s.block, s.ops, s.handle, byte); }

bool read_header(RlcStream& s) {
  int bytes[5];
  for (int& b : bytes) {
    b = get_inner(s);
    if (b < 0) return false;
  }
  int digits[4];
  for (int i = 0; i < 4; ++i) {
    digits[i] = hex_value(bytes[i]);
    if (digits[i] < 0) return false;
  }
  if (bytes[4] != 'T' && bytes[4] != 'F') return false;
  s.version = digits[0] * 16 + digits[1];
  if (s.version > kRlcVersion) return false;
  s.marker = digits[2] * 16 + digits[3];
  s.byte_counts = bytes[4] == 'T';
  return true;
}

bool write_header(RlcStream& s) {
  const char header[] = {'1', '0', 'f', 'f', s.byte_counts ? 'T' : 'F'};
  for (char c : header)
    if (put_inner(s, static_cast<unsigned char>(c)) == -1) return false;
  if (flush_block(s) < 0) return false;
  s.version = kRlcVersion;
  s.marker = kRlcMarker;
  return true;
}

// Writes out a run: plain bytes when it is short and not of the marker,
// else marker, count, byte.
inline int put_run(RlcStream& s, int byte, int count) {
  const int threshold = s.byte_counts ? kRlcByteThreshold : kRlcHexThreshold;
  if (count < threshold && byte != s.marker) {
    for (int i = 0; i < count; ++i)
      if (put_inner(s, byte) == -1) return -1;
    return 0;
  }
  if (put_inner(s, s.marker) == -1) return -1;
  if (s.byte_counts) {
    if (put_inner(s, count) == -1) return -1;
  } else {
    if (put_inner(s, kDigits[count >> 4]) == -1) return -1;
    if (put_inner(s, kDigits[count & 0x0F]) == -1) return -1;
  }
  return put_inner(s, byte) == -1 ? -1 : 0;
}

// Writes out the run collected so far.
int flush_run(RlcStream& s) {
  int count = s.run_count;
  int byte = s.run_byte;
  s.run_count = 0;
  s.run_byte = 0;
  return count > 0 ? put_run(s, byte, count) : 0;
}

bool readable(const RlcStream* s) { return s && s->handle && s->read; }
bool writable(const RlcStream* s) { return s && s->handle && s->write && !s->error; }

// A marker whose count or byte is missing or not a digit: the data is
// damaged, and nothing after it can be trusted.
int broken_run(RlcStream& s) {
  s.error = true;
  if (inner_eof(s)) s.end = true;
  return -1;
}

inline int get_byte(RlcStream& s) {
  if (s.run_count > 0) {
    --s.run_count;
    return s.run_byte;
  }
  if (s.end || s.error) return -1;
  int c = get_inner(s);
  if (c < 0) {
    if (inner_eof(s)) s.end = true;
    return -1;
  }
  if (c != s.marker) return c;
  int count;
  if (s.byte_counts) {
    count = get_inner(s);
    if (count < 0) return broken_run(s);
  } else {
    int high = hex_value(get_inner(s));
    if (high < 0) return broken_run(s);
    int low = hex_value(get_inner(s));
    if (low < 0) return broken_run(s);
    count = high * 16 + low;
  }
  int byte = get_inner(s);
  if (byte < 0) return broken_run(s);
  s.run_count = static_cast<int16_t>(count > 0 ? count - 1 : 0);
  s.run_byte = byte;
  return byte;
}

inline int put_byte(RlcStream& s, int byte) {
  if (s.run_count > 0 && byte == s.run_byte) {
    ++s.run_count;
  } else {
    if (flush_run(s) < 0) {
      s.error = true;
      return -1;
    }
    s.run_byte = byte;
    s.run_count = 1;
  }
  if (s.run_count >= kRlcMaxRun && flush_run(s) < 0) {
    s.error = true;
    return -1;
  }
  return byte;
}

void* plain_open(void*, const char* name, const char* mode) {
  // The second mode letter belongs to the run-length layer, not to the C library.
  return std::fopen(name, mode[0] == 'r' ? "rb" : "wb");
}

}  // namespace

void rlcInit(Rlc& rlc) {
  for (auto& slot : rlc.slots) {
    slot = RlcStream{};
    slot.owner = &rlc;
  }
}

RlcStream* rlcOpenWith(Rlc& rlc, const char* name, const char* mode, const ByteStreamOps& ops) {
  bool reading = false;
  bool byte_counts = true;
  if (!name || !parse_mode(mode, reading, byte_counts) || !complete(ops)) return nullptr;
  RlcStream* s = first_free(rlc.slots, in_use);
  if (!s) return nullptr;
  ByteBlock block = block_for(ops, reading, kBlockSize);
  void* handle = ops.open(ops.context, name, mode);
  if (!handle) return nullptr;
  *s = RlcStream{};
  s->owner = &rlc;
  s->handle = handle;
  s->block = std::move(block);
  s->ops = ops;
  s->read = reading;
  s->write = !reading;
  s->byte_counts = byte_counts;
  if (!(reading ? read_header(*s) : write_header(*s))) {
    ops.close(handle);
    free_slot(*s);
    return nullptr;
  }
  return s;
}

RlcStream* rlcOpen(Rlc& rlc, const char* name, const char* mode) {
  ByteStreamOps ops = stdioOperations();
  ops.open = plain_open;
  return rlcOpenWith(rlc, name, mode, ops);
}

int rlcClose(RlcStream* s) {
  if (!s || !s->handle) return -1;
  int result = 0;
  if (s->write) {
    if (s->error || flush_run(*s) < 0 || flush_block(*s) < 0) result = -1;  // an earlier failure lost bytes too
  }
  if (s->ops.close(s->handle) < 0) result = -1;
  free_slot(*s);
  return result;
}

int rlcGetChar(RlcStream* s) {
  if (!readable(s)) return -1;
  return get_byte(*s);
}

int rlcPutChar(int byte, RlcStream* s) {
  if (!writable(s)) return -1;
  return put_byte(*s, byte & 0xFF);
}

char* rlcGets(char* buffer, int size, RlcStream* s) { return gets_with<RlcStream, rlcGetChar>(buffer, size, s); }

int rlcPuts(const char* string, RlcStream* s) {
  if (!s || !s->handle) return -1;
  return puts_with<RlcStream, rlcPutChar>(string, s);
}

// A byte fails exactly when the end test would have stopped the loop before
// it, so there is no separate end test per item.
size_t rlcRead(void* buffer, size_t size, size_t count, RlcStream* s) {
  const size_t total = item_bytes(size, count);
  if (!readable(s) || !buffer || total == 0) return 0;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  size_t n = 0;
  while (n < total) {
    if (s->run_count > 0) {
      size_t part = std::min(total - n, static_cast<size_t>(s->run_count));
      std::memset(out + n, s->run_byte, part);
      n += part;
      s->run_count = static_cast<int16_t>(s->run_count - part);
      continue;
    }
    if (s->block.position < s->block.fill && !s->error) {
      // Plain bytes up to the next marker, as they stand in the block.
      const uint8_t* from = s->block.bytes.data() + s->block.position;
      size_t part = std::min(total - n, s->block.fill - s->block.position);
      if (const void* marker = std::memchr(from, s->marker, part))
        part = static_cast<size_t>(static_cast<const uint8_t*>(marker) - from);
      if (part > 0) {
        std::memcpy(out + n, from, part);
        n += part;
        s->block.position += part;
        continue;
      }
    }
    int c = get_byte(*s);
    if (c < 0) break;
    out[n++] = static_cast<unsigned char>(c);
  }
  return n / size;
}

// The places before the first marker byte and before the first run of
// kWindow equal bytes, eight at a time, as far as whole blocks reach.
template <size_t kWindow>
size_t literal_blocks(const unsigned char* p, size_t length, int marker) {
  size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t lows = 0x7F7F7F7F7F7F7F7Fu;
    constexpr uint64_t highs = 0x8080808080808080u;
    const uint64_t markers = 0x0101010101010101u * static_cast<uint64_t>(marker);
    // The high bit of each byte that is zero, exactly.
    auto zero_bytes = [](uint64_t v) { return ~(((v & lows) + lows) | v) & highs; };
    for (; i + 8 + kWindow <= length; i += 8) {
      uint64_t next[kWindow];
      for (size_t k = 0; k < kWindow; ++k) std::memcpy(&next[k], p + i + k, 8);
      uint64_t run = highs;
      for (size_t k = 1; k < kWindow; ++k) run &= zero_bytes(next[k - 1] ^ next[k]);
      const uint64_t stop = run | zero_bytes(next[0] ^ markers);
      if (stop) return i + static_cast<size_t>(std::countr_zero(stop) / 8);
    }
  }
  return i;
}

// How many leading bytes are written as they stand: those before the first
// marker byte and before the first run long enough for a marker; shorter
// runs are plain bytes too. The run that ends the data is never counted,
// since it may go on in the next call.
size_t literal_span(const unsigned char* p, size_t length, int marker, int threshold) {
  const size_t window = static_cast<size_t>(threshold);
  size_t i = window == kRlcByteThreshold ? literal_blocks<kRlcByteThreshold>(p, length, marker)
                                         : literal_blocks<kRlcHexThreshold>(p, length, marker);
  // The rest run by run, from the start of the run where the blocks ended.
  // Where they found a stop, a run starts, and it ends the loop at once.
  while (i > 0 && i < length && p[i - 1] == p[i]) --i;
  while (i < length) {
    if (p[i] == marker) return i;
    size_t same = 1;
    while (i + same < length && same < window && p[i + same] == p[i]) ++same;
    if (same == window || i + same == length) return i;
    i += same;
  }
  return i;
}

// As rlcPutChar byte by byte, but each run of equal bytes is measured in one
// go; only a run that may go on in the next call is kept back.
size_t rlcWrite(const void* buffer, size_t size, size_t count, RlcStream* s) {
  const size_t total = item_bytes(size, count);
  if (!writable(s) || !buffer || total == 0) return 0;
  if (s->ops.error(s->handle)) return 0;
  const unsigned char* in = static_cast<const unsigned char*>(buffer);
  size_t n = 0;
  bool ok = true;
  if (s->run_count > 0) {
    while (n < total && in[n] == s->run_byte && s->run_count < kRlcMaxRun) {
      ++s->run_count;
      ++n;
    }
    if (n < total || s->run_count >= kRlcMaxRun) ok = flush_run(*s) == 0;
  }
  while (ok && n < total) {
    if (!s->block.bytes.empty()) {
      size_t plain = literal_span(in + n, total - n, s->marker, s->byte_counts ? kRlcByteThreshold : kRlcHexThreshold);
      while (ok && plain > 0) {
        size_t part = std::min(plain, s->block.bytes.size() - s->block.fill);
        std::memcpy(s->block.bytes.data() + s->block.fill, in + n, part);
        s->block.fill += part;
        n += part;
        plain -= part;
        if (s->block.fill == s->block.bytes.size()) ok = flush_block(*s) == 0;
      }
      if (!ok) break;
    }
    const int byte = in[n];
    const size_t limit = std::min(total - n, static_cast<size_t>(kRlcMaxRun));
    size_t run = 1;
    while (run < limit && in[n + run] == byte) ++run;
    n += run;
    if (n == total && run < static_cast<size_t>(kRlcMaxRun)) {
      s->run_byte = byte;
      s->run_count = static_cast<int16_t>(run);
      break;
    }
    if (run < static_cast<size_t>(kRlcByteThreshold) && byte != s->marker &&
        s->block.fill + run < s->block.bytes.size()) {
      // Plain bytes, the common case, straight into the block.
      uint8_t* block = s->block.bytes.data();
      for (size_t i = 0; i < run; ++i) block[s->block.fill++] = static_cast<uint8_t>(byte);
      continue;
    }
    ok = put_run(*s, byte, static_cast<int>(run)) == 0;
  }
  if (!ok) {
    s->error = true;
    return 0;  // which of the bytes reached the inner stream is not known
  }
  return n / size;
}

int rlcEof(RlcStream* s) {
  if (!s || !s->handle) return 1;
  if (s->read && s->run_count > 0) return 0;
  if (s->end || (s->read && s->error)) return 1;  // nothing is read after a broken run
  return inner_eof(*s) ? 1 : 0;
}

int rlcError(RlcStream* s) {
  if (!s || !s->handle || s->error) return 1;
  return s->ops.error(s->handle) ? 1 : 0;
}

RlcStream* rlcReopen(const char* name, const char* mode, RlcStream* s) {
  return reopen_with<RlcStream, rlcClose, rlcOpenWith>(name, mode, s);
}

int rlcFlushAll(Rlc& rlc) {
  int flushed = 0;
  bool failed = false;
  for (auto& slot : rlc.slots) {
    if (!slot.handle || !slot.write) continue;
    if (slot.error || flush_run(slot) < 0 || flush_block(slot) < 0) {
      slot.error = true;
      failed = true;
    } else {
      ++flushed;
    }
  }
  return failed ? -1 : flushed;
}

int rlcTerm(Rlc& rlc) { return close_all(rlc.slots, in_use, rlcClose); }

}  // namespace codec
