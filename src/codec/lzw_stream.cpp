#include "codec/lzw_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/program_exit.h"

namespace codec {

void stop_program(const FatalExit& fatal, const std::string& message) {
  if (fatal) fatal(1, message);
  throw platform::ProgramExit(1, message);
}

namespace {

constexpr int kFree = -1;
constexpr uint32_t kFreeKey = 0xFFFFFFFFu;

inline uint32_t key_of(int prefix, int byte) { return (static_cast<uint32_t>(prefix + 1) << 8) | static_cast<uint32_t>(byte); }

// HashIndex for a code 0..4095, where the 16-bit shift loses nothing: the
// rotation needs no mask, and bits 4-15 of the 16-bit product are the top of
// a 32-bit product with the multiplier moved up 16 bits.
inline int hash_code(unsigned code, unsigned byte) {
  unsigned h = ((code << 1) | (code >> 11)) ^ byte;
  return static_cast<int>((h * (0x9E37u << 16)) >> 20);
}

void* stdio_open(void*, const char* name, const char* mode) { return std::fopen(name, mode); }
int stdio_close(void* handle) { return std::fclose(static_cast<std::FILE*>(handle)) == 0 ? 0 : -1; }
// The programs are single-threaded, so the stream lock buys nothing per byte.
int stdio_get(void* handle) { return getc_unlocked(static_cast<std::FILE*>(handle)); }
int stdio_put(int byte, void* handle) {
  return putc_unlocked(byte, static_cast<std::FILE*>(handle)) == EOF ? -1 : byte;
}
size_t stdio_read(void* buffer, size_t size, size_t count, void* handle) {
  return std::fread(buffer, size, count, static_cast<std::FILE*>(handle));
}
size_t stdio_write(const void* buffer, size_t size, size_t count, void* handle) {
  return std::fwrite(buffer, size, count, static_cast<std::FILE*>(handle));
}
int stdio_eof(void* handle) { return std::feof(static_cast<std::FILE*>(handle)); }
int stdio_error(void* handle) { return std::ferror(static_cast<std::FILE*>(handle)); }

MemoryFile& as_memory(void* handle) { return *static_cast<MemoryFile*>(handle); }

void* memory_open(void* context, const char*, const char* mode) {
  MemoryFile& file = as_memory(context);
  file.position = 0;
  if (mode && mode[0] == 'w') file.bytes.clear();
  return context;
}
int memory_close(void*) { return 0; }
int memory_get(void* handle) {
  MemoryFile& file = as_memory(handle);
  if (file.position >= file.bytes.size()) return -1;
  return static_cast<unsigned char>(file.bytes[file.position++]);
}
int memory_put(int byte, void* handle) {
  as_memory(handle).bytes.push_back(static_cast<char>(byte));
  return byte & 0xFF;
}
size_t memory_read(void* buffer, size_t size, size_t count, void* handle) {
  MemoryFile& file = as_memory(handle);
  if (size == 0) return 0;
  size_t items = std::min(count, (file.bytes.size() - std::min(file.position, file.bytes.size())) / size);
  std::memcpy(buffer, file.bytes.data() + file.position, items * size);
  file.position += items * size;
  return items;
}
size_t memory_write(const void* buffer, size_t size, size_t count, void* handle) {
  as_memory(handle).bytes.append(static_cast<const char*>(buffer), size * count);
  return count;
}
int memory_eof(void* handle) {
  MemoryFile& file = as_memory(handle);
  return file.position >= file.bytes.size() ? 1 : 0;
}
int memory_error(void*) { return 0; }

bool complete(const ByteStreamOps& ops) {
  return ops.open && ops.close && ops.get && ops.put && ops.eof && ops.error;
}

bool open_mode(const char* mode, bool& reading) {
  if (!mode) return false;
  if (std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0) {
    reading = true;
    return true;
  }
  if (std::strcmp(mode, "w") == 0 || std::strcmp(mode, "wb") == 0) {
    reading = false;
    return true;
  }
  return false;
}

void free_slot(LzwcStream& stream) {
  Lzwc* owner = stream.owner;
  stream = LzwcStream{};
  stream.owner = owner;
}

// Two codes in three bytes; the second code's high bits share the middle byte.
inline void pack_pair(uint8_t* out, int first, int second) {
  out[0] = static_cast<uint8_t>(first & 0xFF);
  out[1] = static_cast<uint8_t>(((first >> 4) & 0xF0) | ((second >> 8) & 0x0F));
  out[2] = static_cast<uint8_t>(second & 0xFF);
}

int put_bytes(LzwcStream& s, const uint8_t* bytes, size_t count) {
  if (s.ops.write) return s.ops.write(bytes, 1, count, s.handle) == count ? 0 : -1;
  for (size_t i = 0; i < count; ++i)
    if (s.ops.put(bytes[i], s.handle) == -1) return -1;
  return 0;
}

int put_pair(LzwcStream& s, int first, int second) {
  uint8_t bytes[3];
  pack_pair(bytes, first, second);
  for (uint8_t b : bytes)
    if (s.ops.put(b, s.handle) == -1) return -1;
  return 0;
}

int put_single(LzwcStream& s, int code) {
  if (s.ops.put(code & 0xFF, s.handle) == -1) return -1;
  if (s.ops.put((code >> 4) & 0xF0, s.handle) == -1) return -1;
  return 0;
}

int PutIndex(LzwcStream& s, int code) {
  if (!s.pending) {
    s.pending = true;
    s.pending_code = code;
    return 0;
  }
  s.pending = false;
  return put_pair(s, s.pending_code, code);
}

int single_byte_code(LzwcStream& s, int byte) {
  int code = s.roots[byte];
  if (code < 0) stop_program(s.owner ? s.owner->fatal : FatalExit{}, "Unable to find required index: lzwcPutChar()");
  return code;
}

// FindIndex(code, byte) for a code of the table, where HashIndex takes its
// short form: the lookup behind every byte written.
inline int find_child(const LzwcTable& table, int code, unsigned byte) {
  if (!((table.extended[code] >> (byte & 63)) & 1)) return -1;
  const uint32_t key = key_of(code, static_cast<int>(byte));
  int slot = hash_code(static_cast<unsigned>(code), byte);
  for (;;) {
    const LzwcProbe probe = table.probes[slot];
    if (probe.key == key) return slot;
    if (probe.key == kFreeKey || probe.next == -1) return -1;
    slot = probe.next;
  }
}

inline uint32_t index_key(unsigned prefix, unsigned byte) { return (prefix << 20) | (byte << 12); }

inline bool index_free(uint32_t slot) { return (slot >> 20) == (slot & 0xFFF); }

// One table xors, the other adds. With both xors, the strings of data with
// few distinct bytes would fill closed circles of four slots, and jam.
inline unsigned index_slot(const LzwcIndex& index, int table, unsigned prefix, unsigned byte) {
  return table == 0 ? prefix ^ index.mix[0][byte] : prefix + index.mix[1][byte];
}

uint64_t splitmix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// Empties both tables under a new mix. A free slot holds the string of
// prefix 0 or 1 and byte 0 whose slot it is not, so no lookup matches it.
void index_clear(LzwcIndex& index) {
  uint64_t state = index.seed++;
  for (uint16_t& m : index.mix[0]) m = static_cast<uint16_t>(splitmix(state) % kLzwcIndexSlots);
  for (uint16_t& m : index.mix[1]) m = static_cast<uint16_t>(splitmix(state) % (kLzwcIndexSlots - kLzwcTableSize));
  for (int t = 0; t < 2; ++t)
    for (unsigned h = 0; h < static_cast<unsigned>(kLzwcIndexSlots); ++h) {
      const unsigned p = h == index_slot(index, t, 0, 0) ? 1 : 0;
      index.slots[t][h] = index_key(p, 0) | p;
    }
}

// Puts a string into one of its two slots, moving the strings in the way to
// their other slots. False when that goes round in circles: one string is
// then out, and the index must be built again under a new mix.
bool index_place(LzwcIndex& index, uint32_t entry) {
  const unsigned prefix = entry >> 20, byte = (entry >> 12) & 0xFF;
  for (int t = 0; t < 2; ++t) {
    uint32_t& slot = index.slots[t][index_slot(index, t, prefix, byte)];
    if (index_free(slot)) {
      slot = entry;
      return true;
    }
  }
  for (int moves = 0; moves < 64; ++moves)
    for (int t = 0; t < 2; ++t) {
      std::swap(index.slots[t][index_slot(index, t, entry >> 20, (entry >> 12) & 0xFF)], entry);
      if (index_free(entry)) return true;
    }
  return false;
}

// Builds the index from every string of two bytes or more in the table. A
// few mixes fail only by a freak; after that the writer does without.
void index_build(LzwcStream& s) {
  const LzwcEntry* t = s.table->entries.data();
  for (int attempt = 0; attempt < 8; ++attempt) {
    index_clear(*s.index);
    bool placed = true;
    for (int code = 0; code < s.table_size && placed; ++code)
      if (t[code].suffix != kFree && t[code].prefix >= 0)
        placed = index_place(*s.index, index_key(static_cast<unsigned>(t[code].prefix),
                                                 static_cast<unsigned>(t[code].suffix)) | static_cast<unsigned>(code));
    if (placed) return;
  }
  s.index.reset();
}

// The xor with the key leaves the code, below 4096, only in the slot that holds it.
inline int index_find(const LzwcIndex& index, unsigned code, unsigned byte) {
  const uint32_t key = index_key(code, byte);
  const uint32_t a = index.slots[0][index_slot(index, 0, code, byte)] ^ key;
  const uint32_t b = index.slots[1][index_slot(index, 1, code, byte)] ^ key;
  const uint32_t found = std::min(a, b);
  return found < 4096 ? static_cast<int>(found) : -1;
}

inline int lookup(const LzwcStream& s, int code, unsigned byte) {
  if (s.index) return index_find(*s.index, static_cast<unsigned>(code), byte);
  return find_child(*s.table, code, byte);
}

// Once the dictionary is frozen, the string that starts at a given byte is
// the same whatever came before it. So a run of input is cut into lanes, and
// each lane is coded as if a string started at its first byte, all lanes in
// one loop: the lookups of one byte and the next wait on each other, those
// of different lanes do not. Whether a byte extends the string in hand is
// what no branch predictor guesses, so nothing branches on it.
constexpr int kLanes = 4;
constexpr size_t kLaneBytes = 2048;

struct Lane {
  unsigned code;  // the string in hand
  size_t sent;    // codes[0..sent), ended before starts[1..sent]
  uint16_t codes[kLaneBytes + 1];
  uint16_t starts[kLaneBytes + 2];  // offsets in the run where the lane's strings start
};

// One byte at offset at: the string in hand grows by it, or is recorded and
// a string starts at it.
inline void lane_step(const LzwcIndex& index, const int16_t* roots, const unsigned char* run, size_t at,
                      unsigned& code, size_t& sent, uint16_t* codes, uint16_t* starts) {
  const unsigned byte = run[at];
  const uint32_t key = index_key(code, byte);
  const uint32_t found = std::min(index.slots[0][index_slot(index, 0, code, byte)] ^ key,
                                  index.slots[1][index_slot(index, 1, code, byte)] ^ key);
  const unsigned root = static_cast<unsigned>(roots[byte]);
  codes[sent] = static_cast<uint16_t>(code);
  starts[sent + 1] = static_cast<uint16_t>(at);
  sent += found >= 4096;
  code = __builtin_expect_with_probability(found < 4096, 1, 0.5) ? found : root;
}

// Lane j covers run[edges[j]..edges[j+1]); lane 0 goes on from the string in
// hand, the others start a string at their first byte.
template <int W>
void code_lanes(const LzwcIndex& index, const int16_t* roots, const unsigned char* run, const size_t* edges,
                unsigned in_hand, Lane* lanes) {
  unsigned code[W];
  size_t sent[W];
  size_t from[W];
  for (int j = 0; j < W; ++j) {
    from[j] = j == 0 ? edges[0] : edges[j] + 1;
    code[j] = j == 0 ? in_hand : static_cast<unsigned>(roots[run[edges[j]]]);
    sent[j] = 0;
    lanes[j].starts[0] = static_cast<uint16_t>(edges[j]);
  }
  size_t steps = edges[1] - from[0];
  for (int j = 1; j < W; ++j) steps = std::min(steps, edges[j + 1] - from[j]);
  for (size_t t = 0; t < steps; ++t)
    for (int j = 0; j < W; ++j) lane_step(index, roots, run, from[j] + t, code[j], sent[j], lanes[j].codes, lanes[j].starts);
  for (int j = 0; j < W; ++j) {
    for (size_t at = from[j] + steps; at < edges[j + 1]; ++at)
      lane_step(index, roots, run, at, code[j], sent[j], lanes[j].codes, lanes[j].starts);
    lanes[j].code = code[j];
    lanes[j].sent = sent[j];
  }
}

inline int put_byte(LzwcStream& s, int byte) {
  if (!s.current) {
    s.current_code = single_byte_code(s, byte);
    s.current = true;
    return byte;
  }
  int found = lookup(s, s.current_code, static_cast<unsigned>(byte));
  if (found >= 0) {
    s.current_code = found;
    return byte;
  }
  if (PutIndex(s, s.current_code) < 0) {
    s.error = true;
    s.current = false;
    return -1;
  }
  AddToTable(s, s.current_code, byte);
  s.current_code = single_byte_code(s, byte);
  return byte;
}

bool writable(const LzwcStream* s) { return s && s->table && s->write_mode && !s->end && !s->error; }

// The next code of the file: the pending second code of a pair, or the first
// of the next three bytes. -1 at the end, or once the input proved damaged.
inline int read_code(LzwcStream& s) {
  if (s.error) return -1;
  if (s.pending) {
    s.pending = false;
    return s.pending_code;
  }
  if (s.end) return -1;
  int b0 = s.ops.get(s.handle);
  if (b0 < 0) {
    s.end = true;
    return -1;
  }
  int b1 = s.ops.get(s.handle);
  if (b1 < 0) {
    // A writer never leaves one byte over: the file was cut short.
    s.end = true;
    s.error = true;
    return -1;
  }
  int b2 = s.ops.get(s.handle);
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

void print_byte(std::FILE* out, int byte) {
  if (byte >= 32 && byte <= 126)
    std::fprintf(out, "'%c'   ", byte);
  else
    std::fprintf(out, "0x%02x  ", byte & 0xFF);
}

void print_string(std::FILE* out, const LzwcStream& s, int code) {
  std::string bytes;
  const LzwcEntry* t = s.table->entries.data();
  for (int e = code; e != -1 && static_cast<int>(bytes.size()) < s.table_size; e = t[e].prefix) {
    if (e < 0 || e >= s.table_size || t[e].suffix == kFree) break;
    bytes.insert(bytes.begin(), static_cast<char>(t[e].suffix));
  }
  std::fputc('"', out);
  for (unsigned char c : bytes) {
    switch (c) {
      case '\t': std::fputs("\\t", out); break;
      case '\n': std::fputs("\\n", out); break;
      case '\r': std::fputs("\\r", out); break;
      case '\\': std::fputs("\\\\", out); break;
      default:
        if (c >= 32 && c <= 126)
          std::fputc(c, out);
        else
          std::fprintf(out, "\\x%02x", c);
    }
  }
  std::fputc('"', out);
}

}  // namespace

ByteStreamOps stdioOperations() {
  ByteStreamOps ops;
  ops.open = stdio_open;
  ops.close = stdio_close;
  ops.get = stdio_get;
  ops.put = stdio_put;
  ops.eof = stdio_eof;
  ops.error = stdio_error;
  ops.read = stdio_read;
  ops.write = stdio_write;
  return ops;
}

ByteStreamOps memoryOperations(MemoryFile& file) {
  ByteStreamOps ops;
  ops.open = memory_open;
  ops.close = memory_close;
  ops.get = memory_get;
  ops.put = memory_put;
  ops.eof = memory_eof;
  ops.error = memory_error;
  ops.read = memory_read;
  ops.write = memory_write;
  ops.context = &file;
  return ops;
}

int HashIndex(int prefix, int byte) {
  uint16_t h = static_cast<uint16_t>(static_cast<uint16_t>(prefix) << 1);
  if (h & 0x1000) h |= 1;
  h ^= static_cast<uint16_t>(byte & 0xFF);
  uint32_t product = static_cast<uint32_t>(h) * 0x9E37u;
  return static_cast<int>((product >> 4) & 0x0FFF);
}

int FindIndex(const LzwcStream& stream, int prefix, int byte) {
  const LzwcProbe* probes = stream.table->probes.data();
  const uint32_t key = key_of(prefix, byte);
  int s = HashIndex(prefix, byte);
  for (;;) {
    const LzwcProbe probe = probes[s];
    if (probe.key == key) return s;
    if (probe.key == kFreeKey || probe.next == -1) return -1;
    s = probe.next;
  }
}

void AddToTable(LzwcStream& stream, int prefix, int byte) {
  if (stream.count >= stream.table_size) return;  // frozen
  LzwcTable& table = *stream.table;
  LzwcEntry* t = table.entries.data();
  LzwcProbe* probes = table.probes.data();
  const uint32_t key = key_of(prefix, byte);
  int s = HashIndex(prefix, byte);
  for (;;) {
    const LzwcProbe probe = probes[s];
    if (probe.key == kFreeKey) break;
    if (probe.key == key) return;
    if (probe.next == -1) {
      int spare = s;
      do {
        spare = spare + 1 == stream.table_size ? 0 : spare + 1;
      } while (spare != s && probes[spare].key != kFreeKey);
      if (spare == s)
        stop_program(stream.owner ? stream.owner->fatal : FatalExit{},
                     "Unable to find available element in lzwc:AddToTable()");
      t[s].next = static_cast<int16_t>(spare);
      probes[s].next = spare;
      s = spare;
      break;
    }
    s = probe.next;
  }
  ++stream.count;
  probes[s] = LzwcProbe{key, -1};
  if (prefix >= 0) table.extended[prefix] |= uint64_t{1} << (byte & 63);
  const unsigned length = prefix < 0 ? 1u : table.lengths[prefix] + 1u;
  table.lengths[s] = static_cast<uint16_t>(length);
  if (prefix >= 0) table.heads[s] = table.heads[prefix];
  if (length <= 16) table.heads[s][length - 1] = static_cast<uint8_t>(byte);
  LzwcEntry& n = t[s];
  n.suffix = static_cast<int16_t>(byte);
  n.prefix = static_cast<int16_t>(prefix);
  n.first = prefix == -1 ? static_cast<uint8_t>(byte) : t[prefix].first;
  n.next = -1;
  if (stream.index && prefix >= 0 &&
      !index_place(*stream.index, index_key(static_cast<unsigned>(prefix), static_cast<unsigned>(byte)) |
                                      static_cast<unsigned>(s)))
    index_build(stream);
}

void lzwcInit(Lzwc& lzwc) {
  for (auto& slot : lzwc.slots) {
    slot = LzwcStream{};
    slot.owner = &lzwc;
  }
}

LzwcStream* lzwcOpen(Lzwc& lzwc, const char* name, const char* mode) {
  return lzwcOpenWith(lzwc, name, mode, stdioOperations());
}

LzwcStream* lzwcOpenWith(Lzwc& lzwc, const char* name, const char* mode, const ByteStreamOps& ops) {
  bool reading = false;
  if (!name || !open_mode(mode, reading) || !complete(ops)) return nullptr;
  LzwcStream* s = nullptr;
  for (auto& slot : lzwc.slots)
    if (!slot.table) {
      s = &slot;
      break;
    }
  if (!s) return nullptr;
  // The table comes first, so that a write open never truncates a file it
  // then cannot use.
  std::unique_ptr<LzwcTable> table(new (std::nothrow) LzwcTable);
  if (!table) return nullptr;
  std::unique_ptr<LzwcIndex> index;
  if (!reading) {
    index.reset(new (std::nothrow) LzwcIndex);
    if (!index) return nullptr;
    index_clear(*index);
  }
  void* handle = ops.open(ops.context, name, mode);
  if (!handle) return nullptr;

  *s = LzwcStream{};
  s->owner = &lzwc;
  s->handle = handle;
  s->ops = ops;
  s->read_mode = reading;
  s->write_mode = !reading;
  s->table = std::move(table);
  s->index = std::move(index);
  s->table->entries.fill(LzwcEntry{-1, -1, kFree, 0});
  s->table->probes.fill(LzwcProbe{kFreeKey, -1});
  s->table->extended.fill(0);
  s->table->lengths.fill(0);
  for (auto& head : s->table->heads) head.fill(0);
  for (int b = 0; b < 256; ++b) AddToTable(*s, -1, b);
  for (int b = 0; b < 256; ++b) s->roots[b] = static_cast<int16_t>(FindIndex(*s, -1, b));
  return s;
}

int lzwcClose(LzwcStream* s) {
  if (!s || !s->table) return -1;
  int result = 0;
  if (s->write_mode) {
    if (s->error) {
      result = -1;  // bytes were lost earlier; the file is not what was written
    } else if (s->current) {
      int r = s->pending ? put_pair(*s, s->pending_code, s->current_code) : put_single(*s, s->current_code);
      if (r < 0) {
        s->error = true;
        result = -1;
      }
    }
    s->pending = false;
    s->current = false;
  }
  if (s->ops.close(s->handle) < 0) result = -1;
  free_slot(*s);
  return result;
}

int lzwcGetChar(LzwcStream* s) {
  if (!readable(s)) return -1;
  return get_byte(*s);
}

int lzwcPutChar(int byte, LzwcStream* s) {
  if (!writable(s)) return -1;
  return put_byte(*s, byte & 0xFF);
}

char* lzwcGets(char* buffer, int size, LzwcStream* s) {
  if (!buffer || size <= 0) return nullptr;
  int n = 0;
  while (n < size - 1) {
    int c = lzwcGetChar(s);
    if (c < 0) break;
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  return n > 0 ? buffer : nullptr;
}

int lzwcPuts(const char* string, LzwcStream* s) {
  if (!string) return -1;
  int result = 0;
  for (const char* p = string; *p; ++p) {
    result = lzwcPutChar(static_cast<unsigned char>(*p), s);
    if (result == -1) break;
  }
  return result;
}

// A byte fails exactly when the end test would have stopped the loop before
// it, so the bytes are decoded straight into the buffer without that test.
size_t lzwcRead(void* buffer, size_t size, size_t count, LzwcStream* s) {
  if (!readable(s) || !buffer || size == 0 || count == 0) return 0;
  if (count > SIZE_MAX / size) count = SIZE_MAX / size;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  const size_t total = size * count;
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

// The writer's loop with the current code kept at hand and the code pairs
// packed into a block of its own: this is where the time goes when packing.
size_t lzwcWrite(const void* buffer, size_t size, size_t count, LzwcStream* s) {
  if (!writable(s) || !buffer || size == 0 || count == 0) return 0;
  if (s->ops.error(s->handle)) return 0;
  if (count > SIZE_MAX / size) count = SIZE_MAX / size;
  const unsigned char* in = static_cast<const unsigned char*>(buffer);
  const size_t total = size * count;
  uint8_t block[3 * 5461];  // whole pairs, and more than a C library buffer holds
  size_t fill = 0;
  bool pending = s->pending;
  int pending_code = s->pending_code;
  // PutIndex(code), into the block.
  auto send = [&](int code) {
    if (!pending) {
      pending = true;
      pending_code = code;
      return true;
    }
    pending = false;
    pack_pair(block + fill, pending_code, code);
    fill += 3;
    if (fill < sizeof block) return true;
    fill = 0;
    return put_bytes(*s, block, sizeof block) == 0;
  };
  auto fail = [&] {
    s->error = true;
    s->current = false;
    s->pending = false;
    return size_t{0};  // which of the bytes reached the file is not known
  };
  size_t n = 0;
  if (!s->current) {
    s->current_code = single_byte_code(*s, in[n++]);
    s->current = true;
  }
  int code = s->current_code;
  // Byte by byte while strings are added, and for good if the index is lost.
  while (n < total && !(s->index && s->count >= s->table_size)) {
    const unsigned byte = in[n++];
    const int slot = lookup(*s, code, byte);
    if (slot >= 0) {
      code = slot;
      continue;
    }
    if (!send(code)) return fail();
    AddToTable(*s, code, static_cast<int>(byte));
    code = s->roots[byte];
  }
  // The dictionary is frozen: a run at a time in lanes, which are then
  // joined. The true coding, arrived at a lane's first byte with a string in
  // hand, goes on byte by byte until it starts a string where the lane did;
  // from there on the lane's codes are its codes. Where that never happens,
  // it has coded the whole lane itself.
  Lane lanes[kLanes];
  while (n < total) {
    const unsigned char* run = in + n;
    const size_t length = std::min(total - n, kLanes * kLaneBytes);
    const int width = length < 64 * kLanes ? 1 : kLanes;  // short runs are not worth cutting
    size_t edges[kLanes + 1];
    for (int j = 0; j <= width; ++j) edges[j] = length * static_cast<size_t>(j) / static_cast<size_t>(width);
    if (width == 1)
      code_lanes<1>(*s->index, s->roots.data(), run, edges, static_cast<unsigned>(code), lanes);
    else
      code_lanes<kLanes>(*s->index, s->roots.data(), run, edges, static_cast<unsigned>(code), lanes);
    n += length;
    for (size_t k = 0; k < lanes[0].sent; ++k)
      if (!send(lanes[0].codes[k])) return fail();
    code = static_cast<int>(lanes[0].code);
    size_t at = edges[1];  // the true coding has come this far
    for (int j = 1; j < width; ++j) {
      const Lane& lane = lanes[j];
      size_t start = 0;  // the lane's first string not before `at`
      bool joined = false;
      for (; at < edges[j + 1]; ++at) {
        const unsigned byte = run[at];
        const int found = index_find(*s->index, static_cast<unsigned>(code), byte);
        if (found >= 0) {
          code = found;
          continue;
        }
        if (!send(code)) return fail();
        code = s->roots[byte];
        while (start <= lane.sent && lane.starts[start] < at) ++start;
        if (start <= lane.sent && lane.starts[start] == at) {
          joined = true;
          break;
        }
      }
      if (!joined) continue;
      for (size_t k = start; k < lane.sent; ++k)
        if (!send(lane.codes[k])) return fail();
      code = static_cast<int>(lane.code);
      at = edges[j + 1];
    }
  }
  s->current_code = code;
  s->pending = pending;
  s->pending_code = pending_code;
  if (fill > 0 && put_bytes(*s, block, fill) < 0) return fail();
  return n / size;
}

int lzwcEof(LzwcStream* s) {
  if (!s || !s->table) return 1;
  if (s->read_mode && (s->emitting || (s->pending && !s->error))) return 0;
  // Nothing is decoded after damage, so a loop that reads until the end stops there too.
  if (s->end || (s->read_mode && s->error)) return 1;
  return s->ops.eof(s->handle) ? 1 : 0;
}

int lzwcError(LzwcStream* s) {
  if (!s || !s->table) return 1;
  if (s->error) return 1;
  return s->ops.error(s->handle) ? 1 : 0;
}

LzwcStream* lzwcReopen(const char* name, const char* mode, LzwcStream* s) {
  if (!s || !s->owner) return nullptr;
  Lzwc& owner = *s->owner;
  ByteStreamOps ops = s->ops;
  if (lzwcClose(s) < 0) return nullptr;
  return lzwcOpenWith(owner, name, mode, ops);
}

int lzwcTerm(Lzwc& lzwc) {
  int closed = 0;
  bool failed = false;
  for (auto& slot : lzwc.slots) {
    if (!slot.table) continue;
    if (lzwcClose(&slot) < 0)
      failed = true;
    else
      ++closed;
  }
  if (failed) stop_program(lzwc.fatal, "Unable to close all files in lzwcTerm()");
  return closed;
}

int lzwcDump(LzwcStream* s, std::FILE* out) {
  if (!s || !s->table) return -1;
  std::fprintf(out, "Table Elements: %d\n", s->count);
  std::fprintf(out, "Table Size: %d\n", s->table_size);
  std::fprintf(out, "Table: i, (Prefix-Index)  SuffixChar  FirstChar\n");
  for (int i = 0; i < s->table_size; ++i) {
    const LzwcEntry& e = s->table->entries[i];
    if (e.suffix == kFree) continue;
    std::fprintf(out, "%4i (%4i)  ", i, e.prefix);
    print_byte(out, e.suffix);
    print_byte(out, e.first);
    print_string(out, *s, i);
    std::fputc('\n', out);
  }
  return 0;
}

ByteStreamOps lzwcOperations(Lzwc& lzwc) {
  ByteStreamOps ops;
  ops.open = [](void* context, const char* name, const char* mode) -> void* {
    return lzwcOpen(*static_cast<Lzwc*>(context), name, mode);
  };
  ops.close = [](void* h) { return lzwcClose(static_cast<LzwcStream*>(h)); };
  ops.get = [](void* h) { return lzwcGetChar(static_cast<LzwcStream*>(h)); };
  ops.put = [](int byte, void* h) { return lzwcPutChar(byte, static_cast<LzwcStream*>(h)); };
  ops.eof = [](void* h) { return lzwcEof(static_cast<LzwcStream*>(h)); };
  ops.error = [](void* h) { return lzwcError(static_cast<LzwcStream*>(h)); };
  ops.read = [](void* buffer, size_t size, size_t count, void* h) {
    return lzwcRead(buffer, size, count, static_cast<LzwcStream*>(h));
  };
  ops.write = [](const void* buffer, size_t size, size_t count, void* h) {
    return lzwcWrite(buffer, size, count, static_cast<LzwcStream*>(h));
  };
  ops.context = &lzwc;
  return ops;
}

}  // namespace codec
