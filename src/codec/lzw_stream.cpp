/*
 * Opens, closes, queries and dumps LZW streams held in a fixed array of slots; coding and decoding
 * happen elsewhere, on the state set up here. A slot counts as taken exactly while it owns a
 * table, so opening moves one in and closing drops it. An open gathers memory first, then the file
 * handle, and fills the slot last. The same operations can also be handed out as a bundle, so that
 * another layer can use these streams as its files.
 */
#include "codec/lzw_stream.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "codec/lzw_dictionary.h"
#include "codec/lzw_writer.h"
#include "codec/stream_wrappers.h"

namespace codec {

namespace {

// Only the four exact spellings pass, so "r+" or "a" is refused; `reading` is left untouched on
// refusal.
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

bool in_use(const LzwcStream& stream) { return stream.table != nullptr; }

// Assigning a fresh stream releases the table, index and blocks, which is what makes in_use false;
// the owner link is kept.
void free_slot(LzwcStream& stream) {
  Lzwc* owner = stream.owner;
  stream = LzwcStream{};
  stream.owner = owner;
}

// Both forms fill six columns, as in 'a' plus three blanks or 0x0a plus two, so the dump lines up.
void print_byte(std::FILE* out, int byte) {
  if (byte >= 32 && byte <= 126)
    std::fprintf(out, "'%c'   ", byte);
  else
    std::fprintf(out, "0x%02x  ", byte & 0xFF);
}

// Prefix links run from last byte to first, so each byte goes in at the front: for "ab" the walk
// meets b, then a. The size limit ends the walk even if the links formed a circle.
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

// Call it before any open: the assignment neither sends held codes nor closes handles.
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
  LzwcStream* s = first_free(lzwc.slots, in_use);
  if (!s) return nullptr;
  // The table comes first, so that a write open never truncates a file it
  // then cannot use.
  std::unique_ptr<LzwcTable> table(new (std::nothrow) LzwcTable);
  if (!table) return nullptr;
  std::unique_ptr<LzwcIndex> index;
  if (!reading) {
    index.reset(new (std::nothrow) LzwcIndex);
    if (!index) return nullptr;
    // new leaves the slots and mixes unset, so they must be filled before any lookup.
    index_clear(*index);
  }
  ByteBlock in = block_for(ops, true, reading ? kLzwcBlockSize : 0);
  ByteBlock out = block_for(ops, false, reading ? 0 : kLzwcBlockSize);
  // Up to here a failure leaves the slot untouched and still free, and the local owners release
  // the memory.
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
  s->in = std::move(in);
  s->out = std::move(out);
  // Needs the table in place: it enters the 256 single bytes, then records their codes in `roots`.
  table_reset(*s);
  return s;
}

int lzwcClose(LzwcStream* s) {
  if (!s || !s->table) return -1;
  // The last codes must go out while the handle is still open. The slot is freed even when this or
  // the close fails, so the pointer is finished either way.
  int result = s->write_mode ? finish_codes(*s) : 0;
  if (s->ops.close(s->handle) < 0) result = -1;
  free_slot(*s);
  return result;
}

int lzwcEof(LzwcStream* s) {
  if (!s || !s->table) return 1;
  // A string partly handed out, or the second code of a pair, still holds bytes even when the file
  // itself has run out.
  if (s->read_mode && (s->emitting || (s->pending && !s->error))) return 0;
  // Nothing is decoded after damage, so a loop that reads until the end stops there too.
  if (s->end || (s->read_mode && s->error)) return 1;
  return block_eof(s->in, s->ops, s->handle) ? 1 : 0;
}

int lzwcError(LzwcStream* s) {
  if (!s || !s->table) return 1;
  if (s->error) return 1;
  return s->ops.error(s->handle) ? 1 : 0;
}

LzwcStream* lzwcReopen(const char* name, const char* mode, LzwcStream* s) {
  return reopen_with<LzwcStream, lzwcClose, lzwcOpenWith>(name, mode, s);
}

int lzwcTerm(Lzwc& lzwc) {
  const int closed = close_all(lzwc.slots, in_use, lzwcClose);
  if (closed < 0) stop_program(lzwc.fatal, "Unable to close all files in lzwcTerm()");
  return closed;
}

int lzwcDump(LzwcStream* s, std::FILE* out) {
  if (!s || !s->table) return -1;
  std::fprintf(out, "Table Elements: %d\n", s->count);
  std::fprintf(out, "Table Size: %d\n", s->table_size);
  std::fprintf(out, "Table: i, (Prefix-Index)  SuffixChar  FirstChar\n");
  // The slot number is the code itself, so entries appear in code order, not in the order they
  // were added.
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
  // The lambda captures nothing; it gets the slot table back through the context pointer, so
  // `lzwc` must outlive the returned operations.
  return operations_with<LzwcStream, lzwcClose, lzwcGetChar, lzwcPutChar, lzwcRead, lzwcWrite, lzwcEof, lzwcError>(
      [](void* context, const char* name, const char* mode) -> void* {
        return lzwcOpen(*static_cast<Lzwc*>(context), name, mode);
      },
      &lzwc);
}

}  // namespace codec
