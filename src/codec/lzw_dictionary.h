#pragma once
// The dictionary of an lzwc stream: the hash table that reader and writer
// build in the same order, and the writer's second index of it. The inline
// lookups are the inner loops of both; they live here so that they inline.
#include <algorithm>
#include <cstdint>

#include "codec/lzw_stream.h"

namespace codec {

inline constexpr int kFree = -1;
inline constexpr uint32_t kFreeKey = 0xFFFFFFFFu;

inline uint32_t key_of(int prefix, int byte) {
  return (static_cast<uint32_t>(prefix + 1) << 8) | static_cast<uint32_t>(byte);
}

// HashIndex for a code 0..4095, where the 16-bit shift loses nothing: the
// rotation needs no mask, and bits 4-15 of the 16-bit product are the top of
// a 32-bit product with the multiplier moved up 16 bits.
inline int hash_code(unsigned code, unsigned byte) {
  unsigned h = ((code << 1) | (code >> 11)) ^ byte;
  return static_cast<int>((h * (0x9E37u << 16)) >> 20);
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

// Empties the index under a new mix.
void index_clear(LzwcIndex& index);

// Empties the table and enters the 256 single bytes, as both ends do at open.
void table_reset(LzwcStream& stream);

// Dictionary routines, shared by reader and writer so that both build the
// same table in the same order.
int HashIndex(int prefix, int byte);
int FindIndex(const LzwcStream& stream, int prefix, int byte);
void AddToTable(LzwcStream& stream, int prefix, int byte);

}  // namespace codec
