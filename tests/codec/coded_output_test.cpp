// The codes are the file format: whatever the writers do to be quick, a
// large input must still give exactly the bytes it gave when these sizes and
// hashes were taken, and read back to itself. Each input fills and freezes
// the dictionary in its own way.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "codec/compressed_file.h"

namespace {

using codec::MemoryFile;

// FNV-1a, 64 bits.
uint64_t hash_of(const std::string& s) {
  // The loop variable is unsigned because a signed char would spread its sign bit over the upper
  // bits for bytes from 0x80 up. The product wraps at 64 bits, as the hash requires.
  uint64_t h = 0xcbf29ce484222325u;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3u;
  return h;
}

// Word salad with a skewed vocabulary, numbers and line ends.
std::string words_text(size_t size, uint32_t seed) {
  // The 30 entries match the "% 30" below. Changing, adding or reordering one changes the text and
  // with it the pinned hashes.
  static const char* syllables[] = {"ap",  "pra",  "is", "al",   "val",  "ue",  "si", "te",   "cost", "mar",
                                    "ket", "rent", "in", "come", "land", "are", "a",  "of",   "the",  "gross",
                                    "net", "sq",   "ft", "de",   "pre",  "ci",  "a",  "tion", "sale", "com"};
  // The standard fixes the output of mt19937 for a given seed, so the text is the same with every
  // library. The order and number of draws are part of the pinned input.
  std::mt19937 rng(seed);
  std::string words[2000];
  for (std::string& w : words)
    for (int n = 1 + rng() % 3; n > 0; --n) w += syllables[rng() % 30];
  std::string s;
  size_t line = 0;
  while (s.size() < size) {
    uint32_t a = rng() % 2000, b = rng() % 2000;
    // The product of two even draws leans towards zero: 1000 and 1000 give index 500. The largest
    // is 1999 * 1999 / 2000 = 1998, so the index stays inside the table.
    const std::string& w = words[(a * b) / 2000];  // small indices more often
    s += rng() % 11 == 0 ? std::to_string(rng() % 100000) : w;
    line += w.size() + 1;
    if (line > 70) {
      s += "\r\n";
      line = 0;
    } else {
      s += ' ';
    }
  }
  // The loop stops at or past the size, so the surplus is cut off here.
  s.resize(size);
  return s;
}

std::string noise(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Blocks of noise, zero runs, counters, marker-heavy bytes and text.
std::string mixed(size_t size) {
  // Changes character every few kilobytes, so a dictionary filled by the early blocks has to serve
  // quite different data later.
  std::mt19937 rng(6);
  const std::string text = words_text(200000, 9);
  std::string s;
  while (s.size() < size) {
    // From 64 to 8255 bytes, far less than the 200000 of text, so the subtraction in the default
    // case cannot wrap.
    size_t length = 64 + rng() % 8192;
    switch (rng() % 5) {
      case 0: s += noise(length, rng()); break;
      case 1: s.append(length, '\0'); break;
      case 2:
        // Counts 7, 19, 31 and so on as four bytes, lowest first: 19 becomes 13 00 00 00 in hex.
        for (uint32_t i = 0; i < length / 4; ++i)
          for (int b = 0; b < 4; ++b) s.push_back(static_cast<char>((i * 12 + 7) >> (8 * b)));
        break;
      case 3:
        // About seven bytes in eight are 0xFF and the rest are below 64.
        for (size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(rng() % 8 == 0 ? rng() % 64 : 0xFF));
        break;
      default: s += text.substr(rng() % (text.size() - length), length);
    }
  }
  s.resize(size);
  return s;
}

// Pieces of awkward sizes, so that every call boundary falls somewhere new.
template <typename Write>
void in_pieces(const std::string& data, Write write) {
  // One round adds up to 44681 bytes, so a megabyte takes more than 23 rounds and each size is met
  // at many offsets. The count must match the "% 9" below.
  static const size_t sizes[] = {1, 2, 3, 7, 64, 255, 256, 4093, 40000};
  size_t at = 0;
  for (size_t i = 0; at < data.size(); ++i) {
    size_t part = std::min(sizes[i % 9], data.size() - at);
    write(data.data() + at, part);
    at += part;
  }
}

// The bytes are taken only after the close, because codes still held by the stream reach the file
// there.
std::string lzwc_whole(const std::string& data) {
  codec::Lzwc lzwc;
  codec::lzwcInit(lzwc);
  MemoryFile file;
  codec::LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "wb", codec::memoryOperations(file));
  EXPECT_EQ(codec::lzwcWrite(data.data(), 1, data.size(), s), data.size());
  EXPECT_EQ(codec::lzwcClose(s), 0);
  return file.bytes;
}

std::string lzwc_pieces(const std::string& data) {
  codec::Lzwc lzwc;
  codec::lzwcInit(lzwc);
  MemoryFile file;
  codec::LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "wb", codec::memoryOperations(file));
  in_pieces(data, [&](const char* p, size_t n) {
    // Pieces of one byte go through the single-byte call, so both ways of writing are mixed within
    // one stream.
    if (n == 1)
      EXPECT_EQ(codec::lzwcPutChar(static_cast<unsigned char>(*p), s), static_cast<unsigned char>(*p));
    else
      EXPECT_EQ(codec::lzwcWrite(p, 1, n, s), n);
  });
  EXPECT_EQ(codec::lzwcClose(s), 0);
  return file.bytes;
}

// Reads back in pieces of awkward sizes, so that strings are cut at every point.
std::string lzwc_decoded(const std::string& coded) {
  codec::Lzwc lzwc;
  codec::lzwcInit(lzwc);
  MemoryFile file{coded};
  codec::LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "rb", codec::memoryOperations(file));
  std::string out;
  // The largest size is also the size of the buffer below. A read that gives less than it was
  // asked for ends the loop, and if the data ends exactly on a piece the next read gives 0.
  static const size_t sizes[] = {1, 5, 17, 300, 4096, 70000};
  for (size_t i = 0;; ++i) {
    char buffer[70000];
    const size_t want = sizes[i % 6];
    const size_t got = codec::lzwcRead(buffer, 1, want, s);
    out.append(buffer, got);
    if (got < want) break;
  }
  // A short read can also mean damage, so the end alone proves nothing.
  EXPECT_EQ(codec::lzwcError(s), 0);
  codec::lzwcClose(s);
  return out;
}

// The whole stack, in memory: run-length coding over LZW over bytes.
std::string cf_coded(const std::string& data, bool pieces) {
  codec::Lzwc lzwc;
  codec::Rlc rlc;
  codec::lzwcInit(lzwc);
  codec::rlcInit(rlc);
  MemoryFile file;
  struct Inner {
    codec::Lzwc* lzwc;
    MemoryFile* file;
  } inner{&lzwc, &file};
  // The run-length layer sees LZW streams as its byte files. Only open is replaced, so that the
  // LZW stream lands in memory. Its context has to carry both the Lzwc and the file, and inner
  // must outlive the open call.
  codec::ByteStreamOps ops = codec::lzwcOperations(lzwc);
  ops.open = [](void* context, const char* name, const char* mode) -> void* {
    auto* in = static_cast<Inner*>(context);
    return codec::lzwcOpenWith(*in->lzwc, name, mode, codec::memoryOperations(*in->file));
  };
  ops.context = &inner;
  codec::RlcStream* s = codec::rlcOpenWith(rlc, "mem", "wb", ops);
  if (pieces) {
    in_pieces(data, [&](const char* p, size_t n) {
      if (n == 1)
        EXPECT_EQ(codec::rlcPutChar(static_cast<unsigned char>(*p), s), static_cast<unsigned char>(*p));
      else
        EXPECT_EQ(codec::rlcWrite(p, 1, n, s), n);
    });
  } else {
    EXPECT_EQ(codec::rlcWrite(data.data(), 1, data.size(), s), data.size());
  }
  // No one here closes the LZW stream itself. Closing the outer stream has to do that, or its last
  // codes would be missing from the bytes.
  EXPECT_EQ(codec::rlcClose(s), 0);
  return file.bytes;
}

struct Pinned {
  const char* what;
  // A function rather than a string, so an input is built only when its case runs.
  std::string (*input)();
  size_t lzwc_size;
  uint64_t lzwc_hash;
  size_t cf_size;
  uint64_t cf_hash;
};

// Noise grows, since a 12-bit code often stands for a single byte there. In the last case 5000
// bytes of noise use up the dictionary, so the text behind it finds few useful strings: 205000
// bytes become 285567, while plain text shrinks to well under half.
const Pinned kPinned[] = {
    {"text", [] { return words_text(1 << 20, 1025); }, 401552, 0x46b6dfed3312c992u, 402623, 0x4b2c71282c2cbd4au},
    {"noise", [] { return noise(300000, 11); }, 425742, 0x35c58396f490d110u, 425858, 0xa0e264af1bb3ac2eu},
    {"mixed", [] { return mixed(1 << 20); }, 854258, 0xaf53f7cdd3bfd51fu, 852144, 0x86bf9a46bfcb5232u},
    {"text after noise", [] { return noise(5000, 3) + words_text(200000, 4); }, 285567, 0x6a29f2796233707au, 285363,
     0xb713ec4f65f3028fu},
};

// Whole and piecewise writing must agree byte for byte, so one pinned hash covers both.
TEST(CodedOutput, LargeInputsKeepTheirExactBytes) {
  for (const Pinned& p : kPinned) {
    SCOPED_TRACE(p.what);
    const std::string data = p.input();
    const std::string lzwc = lzwc_whole(data);
    EXPECT_EQ(lzwc.size(), p.lzwc_size);
    // The hash that was found is printed in hex, the form used in the table.
    EXPECT_EQ(hash_of(lzwc), p.lzwc_hash) << std::hex << hash_of(lzwc);
    // Compared inside EXPECT_TRUE so that a failure does not print hundreds of kilobytes.
    EXPECT_TRUE(lzwc_pieces(data) == lzwc);
    EXPECT_TRUE(lzwc_decoded(lzwc) == data);
    const std::string cf = cf_coded(data, false);
    EXPECT_EQ(cf.size(), p.cf_size);
    EXPECT_EQ(hash_of(cf), p.cf_hash) << std::hex << hash_of(cf);
    EXPECT_TRUE(cf_coded(data, true) == cf);
  }
}

}  // namespace
