// Writing an lzwc stream: bytes in, codes of the dictionary out, two codes
// to three bytes.
#include "codec/lzw_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "codec/lzw_dictionary.h"
#include "codec/stream_wrappers.h"

namespace codec {

namespace {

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

// Sends the codes held in the stream's block to the file.
int flush_codes(LzwcStream& s) {
  const size_t fill = s.out.fill;
  s.out.fill = 0;
  return fill == 0 ? 0 : put_bytes(s, s.out.bytes.data(), fill);
}

int put_code_bytes(LzwcStream& s, const uint8_t* bytes, size_t count) {
  if (s.out.bytes.empty()) return put_bytes(s, bytes, count);
  if (s.out.fill + count > s.out.bytes.size() && flush_codes(s) < 0) return -1;
  std::memcpy(s.out.bytes.data() + s.out.fill, bytes, count);
  s.out.fill += count;
  return 0;
}

int put_pair(LzwcStream& s, int first, int second) {
  uint8_t bytes[3];
  pack_pair(bytes, first, second);
  return put_code_bytes(s, bytes, 3);
}

int put_single(LzwcStream& s, int code) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(code & 0xFF), static_cast<uint8_t>((code >> 4) & 0xF0)};
  return put_code_bytes(s, bytes, 2);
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
inline void lane_step(const LzwcIndex& index, const int16_t* roots, const unsigned char* run, size_t at, unsigned& code,
                      size_t& sent, uint16_t* codes, uint16_t* starts) {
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
    for (int j = 0; j < W; ++j)
      lane_step(index, roots, run, from[j] + t, code[j], sent[j], lanes[j].codes, lanes[j].starts);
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

}  // namespace

int finish_codes(LzwcStream& s) {
  int result = 0;
  if (s.error) {
    result = -1;  // bytes were lost earlier; the file is not what was written
  } else if (s.current) {
    int r = s.pending ? put_pair(s, s.pending_code, s.current_code) : put_single(s, s.current_code);
    if (r < 0) {
      s.error = true;
      result = -1;
    }
  }
  if (result == 0 && flush_codes(s) < 0) {
    s.error = true;
    result = -1;
  }
  s.pending = false;
  s.current = false;
  return result;
}

int lzwcPutChar(int byte, LzwcStream* s) {
  if (!writable(s)) return -1;
  return put_byte(*s, byte & 0xFF);
}

int lzwcPuts(const char* string, LzwcStream* s) { return puts_with<LzwcStream, lzwcPutChar>(string, s); }

// The writer's loop with the current code kept at hand and the code pairs
// packed straight into the stream's block: this is where the time goes when
// packing. The block goes to the file when full and at the close.
size_t lzwcWrite(const void* buffer, size_t size, size_t count, LzwcStream* s) {
  const size_t total = item_bytes(size, count);
  if (!writable(s) || !buffer || total == 0) return 0;
  if (s->ops.error(s->handle)) return 0;
  const unsigned char* in = static_cast<const unsigned char*>(buffer);
  // The stream's block, whole pairs until the close, with its fill at hand.
  // Over a file that takes bytes one at a time, a block of this call's own,
  // sent before it returns, so that a failure shows in the call that met it.
  uint8_t local[3 * 1024];
  const bool own = s->out.bytes.empty();
  uint8_t* const block = own ? local : s->out.bytes.data();
  const size_t block_size = own ? sizeof local : s->out.bytes.size() - s->out.bytes.size() % 3;
  size_t fill = s->out.fill;
  auto flush = [&] {
    const size_t held = fill;
    fill = 0;
    s->out.fill = 0;
    return held == 0 || put_bytes(*s, block, held) == 0;
  };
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
    if (fill + 3 > block_size && !flush()) return false;
    pack_pair(block + fill, pending_code, code);
    fill += 3;
    return true;
  };
  auto fail = [&] {
    s->out.fill = 0;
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
  if (own && !flush()) return fail();
  s->out.fill = fill;
  return n / size;
}

}  // namespace codec
