#include "codec/lzw_dictionary.h"

#include <utility>

namespace codec {

namespace {

uint64_t splitmix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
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
        placed = index_place(*s.index,
                             index_key(static_cast<unsigned>(t[code].prefix), static_cast<unsigned>(t[code].suffix)) |
                                 static_cast<unsigned>(code));
    if (placed) return;
  }
  s.index.reset();
}

}  // namespace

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
      !index_place(*stream.index,
                   index_key(static_cast<unsigned>(prefix), static_cast<unsigned>(byte)) | static_cast<unsigned>(s)))
    index_build(stream);
}

void table_reset(LzwcStream& stream) {
  LzwcTable& table = *stream.table;
  table.entries.fill(LzwcEntry{-1, -1, kFree, 0});
  table.probes.fill(LzwcProbe{kFreeKey, -1});
  table.extended.fill(0);
  table.lengths.fill(0);
  for (auto& head : table.heads) head.fill(0);
  stream.count = 0;
  for (int b = 0; b < 256; ++b) AddToTable(stream, -1, b);
  for (int b = 0; b < 256; ++b) stream.roots[b] = static_cast<int16_t>(FindIndex(stream, -1, b));
}

}  // namespace codec
