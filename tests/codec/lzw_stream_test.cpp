/*
 * Checks the LZW stream on its own, mostly against files in memory. The fixture's encode and
 * decode each open a stream, pass the data through it and close it, and the tests compare the
 * result with codes worked out by hand, with other ways of writing, or with the input. An
 * operations table stands between a stream and its file, so a test can take away the block calls
 * or supply a file that fails. Further tests cover damaged codes, the limit of five slots, refused
 * modes, line reading and the dictionary dump.
 */
#include "codec/lzw_stream.h"
#include "codec/lzw_dictionary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "support/temp_dir.h"

namespace {

using codec::Lzwc;
using codec::LzwcStream;
using codec::MemoryFile;

// Takes numbers rather than a literal, because many coded strings contain zero bytes.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

// The streams opened by a test are slots of this one Lzwc, so a helper must close what it opens or
// later opens run out of slots.
struct LzwcTest : ::testing::Test {
  void SetUp() override { codec::lzwcInit(lzwc); }

  // Whole, or byte by byte through a file that takes one byte at a time.
  std::string encode(const std::string& data, bool by_byte = false) {
    MemoryFile file;
    codec::ByteStreamOps ops = codec::memoryOperations(file);
    // Without a block write the stream has to hand over its codes through put, one byte at a time.
    if (by_byte) ops.write = nullptr;
    LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "wb", ops);
    EXPECT_NE(s, nullptr);
    if (by_byte) {
      for (unsigned char c : data) EXPECT_EQ(codec::lzwcPutChar(c, s), c);
    } else {
      EXPECT_EQ(codec::lzwcWrite(data.data(), 1, data.size(), s), data.size());
    }
    // An odd last code and anything still held go out in the close, so the bytes are complete only
    // after it.
    EXPECT_EQ(codec::lzwcClose(s), 0);
    return file.bytes;
  }

  // Decodes byte by byte; error tells whether the stream ended in its error flag.
  std::string decode(const std::string& coded, bool* error = nullptr) {
    MemoryFile file{coded};
    LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "rb", codec::memoryOperations(file));
    EXPECT_NE(s, nullptr);
    std::string out;
    for (int c; (c = codec::lzwcGetChar(s)) != -1;) out.push_back(static_cast<char>(c));
    // The end flag is set after damage too. Only the error flag tells a bad end from a good one.
    EXPECT_EQ(codec::lzwcEof(s), 1);
    if (error) *error = codec::lzwcError(s) != 0;
    // The result is not checked, since damaged input is decoded here as well.
    codec::lzwcClose(s);
    return out;
  }

  Lzwc lzwc;
};

// Codes worked out from the hash: 'A' 861 (0x35D), 'B' 2425 (0x979),
// "AA" 1694 (0x69E), "AB" 2292 (0x8F4). Bytes 6 and 239 share slot 2759,
// so 239 is probed to 2760; 22 and 255 share 3216, so 255 goes to 3217.
struct Vector {
  const char* what;
  std::string plain;
  std::string coded;
};

// In "ABA" the third code has no partner: 0x35D is written as 5D and 30, the last four bits being
// filler. In "AAA" the writer sends 0x69E for "AA" right after adding it, one step before the
// reader has built it. The reader must take the last string plus its own first byte. The colliding
// pairs show that single bytes are entered in rising order: 6 gets slot 2759 and 239 the next one.
const Vector kVectors[] = {
    {"empty", "", ""},
    {"one byte: one code in two bytes", "A", bytes({0x5D, 0x30})},
    {"two bytes: one pair", "AB", bytes({0x5D, 0x39, 0x79})},
    {"odd count ends in two bytes", "ABA", bytes({0x5D, 0x39, 0x79, 0x5D, 0x30})},
    {"a built string as the last code", "ABAB", bytes({0x5D, 0x39, 0x79, 0xF4, 0x80})},
    {"a code the reader has not built yet", "AAA", bytes({0x5D, 0x36, 0x9E})},
    {"probed single byte", "\xEF", bytes({0xC8, 0xA0})},
    {"probed single byte 255", "\xFF", bytes({0x91, 0xC0})},
    {"colliding pair 6, 239", bytes({0x06, 0xEF}), bytes({0xC7, 0xAA, 0xC8})},
    {"colliding pair 22, 255", bytes({0x16, 0xFF}), bytes({0x90, 0xCC, 0x91})},
};

TEST_F(LzwcTest, SmallInputsCodeToTheirExactBytesAndBack) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(v.what);
    EXPECT_EQ(encode(v.plain), v.coded);
    EXPECT_EQ(encode(v.plain, true), v.coded);
    // Starts as true, so the check below fails unless decode really reports a clean end.
    bool error = true;
    EXPECT_EQ(decode(v.coded, &error), v.plain);
    EXPECT_FALSE(error);
  }
}

// A string's code is the slot its hash leads to, so a change to the hash changes the file format.
// Prefixes are codes themselves: 'A' gives 861, and 861 with another 'A' gives 1694, the code of
// "AA".
TEST_F(LzwcTest, HashFollowsTheSixteenBitRules) {
  EXPECT_EQ(codec::HashIndex(-1, 'A'), 861);  // prefix -1 hashes as 0xFFFF
  EXPECT_EQ(codec::HashIndex(-1, 0), 1564);
  EXPECT_EQ(codec::HashIndex(861, 'A'), 1694);
  EXPECT_EQ(codec::HashIndex(0x800, 0), 227);  // bit 11 of the prefix comes back as bit 0
}

struct Damage {
  const char* what;
  std::string coded;
  std::string decoded;  // what comes out before the error
};

TEST_F(LzwcTest, DamagedInputEndsInTheErrorFlag) {
  // Whatever was decoded before the damage is still delivered, and nothing after it: the second
  // case has a valid "AB" behind the bad pair that must not come out. The third starts with 0x69E,
  // which is "AA", but there is no earlier string to build it from. In the last case the code is
  // good and yields 'A', and only the filler is wrong: 5D 31 instead of 5D 30.
  const Damage cases[] = {
      {"first code names a free entry", bytes({0x00, 0x00}), ""},
      {"damage with more data behind it", bytes({0x00, 0x00, 0x00, 0x5D, 0x39, 0x79}), ""},
      {"first code is one not built yet", bytes({0x9E, 0x60}), ""},
      {"a later code names a free entry", bytes({0x5D, 0x39, 0x79, 0x00, 0x00, 0x00}), "AB"},
      {"one byte left over", bytes({0x5D, 0x39, 0x79, 0x5D}), "AB"},
      {"filler bits of a last code set", bytes({0x5D, 0x31}), "A"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    bool error = false;
    EXPECT_EQ(decode(d.coded, &error), d.decoded);
    EXPECT_TRUE(error);
  }
}

// Two full pairs and no filler must end cleanly. A writer would send "ABAB" as three codes, with
// 0x8F4 last. The reader must also accept the longer spelling, in which "AB" comes up a second
// time when it is already in the dictionary.
TEST_F(LzwcTest, ALengthThatIsAMultipleOfThreeEndsAfterItsLastPair) {
  bool error = true;
  EXPECT_EQ(decode(bytes({0x5D, 0x39, 0x79, 0x5D, 0x39, 0x79}), &error), "ABAB");
  EXPECT_FALSE(error);
}

// Repeats a small set of words, so it compresses well. The fixed seed gives the same text on each
// call.
std::string sample_text(size_t size) {
  static const char* words[] = {"the",   "appraisal",  "of",   "property", "market", "value", "site",
                                "cost",  "approach",   "rent", "income",   "unit",   "and",   "to",
                                "a",     "building",   "area", "land",     "sq.ft.", "$",     "1025",
                                "gross", "comparable", "sale", "adjusted", "\r\n",   "\t",    "."};
  std::mt19937 rng(7);
  std::string s;
  while (s.size() < size) {
    s += words[rng() % (sizeof words / sizeof *words)];
    s += ' ';
  }
  // The last word may run past the size and is cut.
  s.resize(size);
  return s;
}

std::string random_bytes(size_t size) {
  std::mt19937 rng(11);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Text builds long strings and noise short ones, and both use up the dictionary. From then on no
// strings are added, and both sides must stop at the same point or their codes would drift apart.
TEST_F(LzwcTest, LongInputsFreezeTheDictionaryOnBothSidesAndStillRoundTrip) {
  for (const std::string& data : {sample_text(300000), random_bytes(100000)}) {
    MemoryFile file;
    LzwcStream* w = codec::lzwcOpenWith(lzwc, "mem", "wb", codec::memoryOperations(file));
    ASSERT_EQ(codec::lzwcWrite(data.data(), 1, data.size(), w), data.size());
    // Codes have 12 bits, so 4096 entries are all there can be: 256 single bytes and 3840 strings.
    EXPECT_EQ(w->count, 4096);
    ASSERT_EQ(codec::lzwcClose(w), 0);
    EXPECT_EQ(encode(data, true), file.bytes);  // the block writer and the byte writer agree

    LzwcStream* r = codec::lzwcOpenWith(lzwc, "mem", "rb", codec::memoryOperations(file));
    // The read below asks for one item of 7 more than fit. For 300000 bytes that is 42858 * 7 =
    // 300006, which the 10 spare bytes leave room for.
    std::string back(data.size() + 10, '\0');
    // Odd item sizes: only complete items count, the tail comes byte by byte.
    size_t items = codec::lzwcRead(back.data(), 7, data.size() / 7 + 1, r);
    EXPECT_EQ(items, data.size() / 7);
    std::string tail;
    for (int c; (c = codec::lzwcGetChar(r)) != -1;) tail.push_back(static_cast<char>(c));
    // The incomplete last item is not counted, but its bytes are already in the buffer. For 300000
    // bytes, 42857 items cover 299999 and the last byte is there too, so nothing is left for
    // single reads.
    EXPECT_TRUE(tail.empty());
    back.resize(data.size());
    EXPECT_EQ(back, data);
    // The reader's dictionary must end up as full as the writer's.
    EXPECT_EQ(r->count, 4096);
    EXPECT_EQ(codec::lzwcError(r), 0);
    codec::lzwcClose(r);
  }
}

// Single bytes, lines and blocks go through the same block of the stream in
// the order they were given, across many blocks of the file either way.
TEST_F(LzwcTest, SingleBytesAndBlocksKeepTheirOrderAcrossFileBlocks) {
  const std::string data = sample_text(200000) + random_bytes(150000);
  const std::string expected = encode(data, true);
  // Makes sure that the data really crosses several block boundaries.
  ASSERT_GT(expected.size(), 3 * codec::kLzwcBlockSize);

  std::mt19937 rng(5);
  MemoryFile file;
  LzwcStream* w = codec::lzwcOpenWith(lzwc, "mem", "wb", codec::memoryOperations(file));
  // A piece may have length 0. It must change nothing, and the loop then simply draws again.
  for (size_t at = 0; at < data.size();) {
    const size_t part = std::min(data.size() - at, static_cast<size_t>(rng() % 20000));
    if (rng() % 2) {
      ASSERT_EQ(codec::lzwcWrite(data.data() + at, 1, part, w), part);
    } else {
      for (size_t i = at; i < at + part; ++i) ASSERT_NE(codec::lzwcPutChar(static_cast<unsigned char>(data[i]), w), -1);
    }
    at += part;
  }
  ASSERT_EQ(codec::lzwcClose(w), 0);
  EXPECT_EQ(file.bytes, expected);

  for (bool blocks : {true, false}) {
    SCOPED_TRACE(blocks ? "reading in blocks" : "reading byte by byte");
    codec::ByteStreamOps ops = codec::memoryOperations(file);
    // Without a block read the stream fetches its input through get.
    if (!blocks) ops.read = nullptr;
    LzwcStream* r = codec::lzwcOpenWith(lzwc, "mem", "rb", ops);
    std::string back;
    std::string part;
    // The end flag is set only once a read has met the end, so the last round may bring fewer
    // bytes than asked for, or none.
    while (codec::lzwcEof(r) == 0) {
      part.assign(rng() % 20000, '\0');
      if (rng() % 2) {
        part.resize(codec::lzwcRead(part.data(), 1, part.size(), r));
      } else {
        size_t n = 0;
        // The size is checked before the call, since a byte fetched after the piece is full would
        // be lost.
        for (int c; n < part.size() && (c = codec::lzwcGetChar(r)) != -1; ++n) part[n] = static_cast<char>(c);
        part.resize(n);
      }
      back += part;
    }
    EXPECT_EQ(codec::lzwcError(r), 0);
    codec::lzwcClose(r);
    EXPECT_EQ(back, data);
  }
}

// The writer's own index only makes its lookups quick. A writer that has to
// build it again, or that loses it, still sends the dictionary's codes.
TEST_F(LzwcTest, TheWritersIndexChangesNoByte) {
  const std::string data = sample_text(100000);
  const std::string expected = encode(data);
  const struct {
    const char* what;
    size_t at;       // bytes written before the index is spoilt
    bool lost;       // dropped, or else filled with a string this text never meets
    int dictionary;  // -1: still growing at that point
  } cases[] = {
      {"lost at the start", 0, true, -1},
      {"lost while strings are added", 3000, true, -1},
      {"lost once the dictionary is frozen", 50000, true, 4096},
      {"full when the first string is added", 0, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFile file;
    LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "wb", codec::memoryOperations(file));
    ASSERT_NE(s->index, nullptr);
    codec::lzwcWrite(data.data(), 1, c.at, s);
    // Confirms that the chosen offset really hits the intended state. If the sample text changes,
    // these offsets may need to change too.
    if (c.dictionary < 0)
      EXPECT_LT(s->count, 4096);
    else
      EXPECT_EQ(s->count, c.dictionary);
    if (c.lost) {
      s->index.reset();
    } else {
      // Leaves no free place in any table, so the first string to be added cannot be entered and
      // the index has to be built again.
      for (auto& table : s->index->slots) table.fill(0xFFFFF000u);  // prefix 4095, byte 255
    }
    EXPECT_EQ(codec::lzwcWrite(data.data() + c.at, 1, data.size() - c.at, s), data.size() - c.at);
    if (!c.lost) {
      ASSERT_NE(s->index, nullptr);
      EXPECT_EQ(s->index->seed, 2u);  // built once more, under a new mix
    }
    EXPECT_EQ(codec::lzwcClose(s), 0);
    EXPECT_TRUE(file.bytes == expected);
  }
}

TEST_F(LzwcTest, RealFilesThroughTheCLibrary) {
  test_support::TempDir temp{"lzwc_test"};
  const std::string path = temp.file("coded");
  std::string data = sample_text(20000);
  LzwcStream* w = codec::lzwcOpen(lzwc, path.c_str(), "wb");
  ASSERT_NE(w, nullptr);
  // Returns the last byte written, as an unsigned value. The text holds no zero byte, at which
  // lzwcPuts would stop.
  EXPECT_EQ(codec::lzwcPuts(data.c_str(), w), static_cast<unsigned char>(data.back()));
  ASSERT_EQ(codec::lzwcClose(w), 0);
  EXPECT_LT(std::filesystem::file_size(path), data.size() / 2);

  LzwcStream* r = codec::lzwcOpen(lzwc, path.c_str(), "rb");
  ASSERT_NE(r, nullptr);
  std::string back(data.size(), '\0');
  EXPECT_EQ(codec::lzwcRead(back.data(), 1, data.size(), r), data.size());
  EXPECT_EQ(back, data);
  // Reopen closes this stream and opens the file afresh.
  r = codec::lzwcReopen(path.c_str(), "r", r);
  ASSERT_NE(r, nullptr);
  // The stream had been read to its last byte, so getting the first one again shows that position
  // and dictionary both start over.
  EXPECT_EQ(codec::lzwcGetChar(r), static_cast<unsigned char>(data[0]));
  EXPECT_EQ(codec::lzwcClose(r), 0);
  std::filesystem::remove(path);
}

TEST_F(LzwcTest, UnsupportedModesAreRefusedBeforeAnyFileIsTouched) {
  test_support::TempDir temp{"lzwc_mode"};
  const std::string path = temp.file("coded");
  // Modes that start with a valid letter are refused as well when something unsupported follows.
  // Opening with "w" would create the file, so its absence shows that the mode was looked at
  // first.
  for (const char* mode : {"a", "ab", "r+", "w+", "rb+", "w+b", "", "rw", "x"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(codec::lzwcOpen(lzwc, path.c_str(), mode), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  EXPECT_EQ(codec::lzwcOpen(lzwc, path.c_str(), nullptr), nullptr);
  EXPECT_EQ(codec::lzwcOpen(lzwc, path.c_str(), "rb"), nullptr);  // missing file
}

TEST_F(LzwcTest, FiveSlotsAtOnce) {
  // Sized once and never grown, because the open streams go on using the elements by address.
  std::vector<MemoryFile> files(6);
  std::vector<LzwcStream*> open;
  for (int i = 0; i < 5; ++i) {
    open.push_back(codec::lzwcOpenWith(lzwc, "mem", "w", codec::memoryOperations(files[i])));
    ASSERT_NE(open.back(), nullptr);
  }
  EXPECT_EQ(codec::lzwcOpenWith(lzwc, "mem", "w", codec::memoryOperations(files[5])), nullptr);
  EXPECT_EQ(codec::lzwcClose(open[2]), 0);
  // A second close must be noticed and must not disturb the slot, which the next open takes again.
  EXPECT_EQ(codec::lzwcClose(open[2]), -1);  // already free
  EXPECT_NE(codec::lzwcOpenWith(lzwc, "mem", "w", codec::memoryOperations(files[5])), nullptr);
  // Returns how many streams it closed: the four left of the first five, and the one that took the
  // freed slot.
  EXPECT_EQ(codec::lzwcTerm(lzwc), 5);
  EXPECT_EQ(codec::lzwcTerm(lzwc), 0);
}

// A file with room for a few bytes only; then every put and the close fail.
struct TightFile {
  std::string bytes;
  // Bytes the file will still take. The test raises it later to show that output does not start
  // again.
  int room;
  int close_result = 0;
};

codec::ByteStreamOps tight_operations(TightFile& file) {
  codec::ByteStreamOps ops;
  // The context serves as the handle, so the other calls get the TightFile itself.
  ops.open = [](void* c, const char*, const char*) -> void* { return c; };
  ops.close = [](void* h) { return static_cast<TightFile*>(h)->close_result; };
  ops.get = [](void*) { return -1; };
  ops.put = [](int b, void* h) {
    auto* f = static_cast<TightFile*>(h);
    if (f->room <= 0) return -1;
    --f->room;
    f->bytes.push_back(static_cast<char>(b));
    return b;
  };
  ops.eof = [](void*) { return 0; };
  // Never reports an error, so the stream has to remember on its own that a put returned -1.
  ops.error = [](void*) { return 0; };
  ops.context = &file;
  return ops;
}

TEST_F(LzwcTest, AFailedWriteStopsAllFurtherOutput) {
  // A pair of codes takes three bytes and only two fit, so the very first pair is cut.
  TightFile file{{}, 2};
  LzwcStream* s = codec::lzwcOpenWith(lzwc, "tight", "wb", tight_operations(file));
  int result = 0;
  std::string data = random_bytes(100);
  size_t i = 0;
  // The failure may surface some bytes after the put that caused it, so the loop goes on until -1
  // comes back.
  for (; i < data.size() && result != -1; ++i) result = codec::lzwcPutChar(static_cast<unsigned char>(data[i]), s);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(codec::lzwcError(s), 1);
  EXPECT_EQ(codec::lzwcPutChar('x', s), -1);
  EXPECT_EQ(codec::lzwcWrite("abc", 1, 3, s), 0u);
  size_t written = file.bytes.size();
  // The file would take bytes again, but what was lost leaves a gap. The close must add nothing
  // behind it and must still report failure.
  file.room = 100;
  EXPECT_EQ(codec::lzwcClose(s), -1);  // the file lacks bytes that were put
  EXPECT_EQ(file.bytes.size(), written);
}

TEST_F(LzwcTest, TermStopsTheProgramWhenACloseFails) {
  // All bytes fit here and only the close of the file fails.
  TightFile file{{}, 100, -1};
  std::string seen;
  // The handler returns normally, so it is lzwcTerm that has to raise ProgramExit.
  lzwc.fatal = [&](int code, const std::string& message) { seen = std::to_string(code) + " " + message; };
  ASSERT_NE(codec::lzwcOpenWith(lzwc, "tight", "wb", tight_operations(file)), nullptr);
  EXPECT_THROW(codec::lzwcTerm(lzwc), platform::ProgramExit);
  EXPECT_EQ(seen, "1 Unable to close all files in lzwcTerm()");
  EXPECT_EQ(codec::lzwcTerm(lzwc), 0);  // the slot was freed all the same
}

TEST_F(LzwcTest, GetsStoresAtMostSizeLessOneBytesAndAlwaysTerminates) {
  MemoryFile file{encode("abcdef\nxy")};
  LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "rb", codec::memoryOperations(file));
  char buffer[8];
  // The filler shows any byte stored past the terminator.
  std::memset(buffer, '#', sizeof buffer);
  // A size of 1 has room for the terminator only. It reads nothing, so the line is still whole for
  // the next call.
  EXPECT_EQ(codec::lzwcGets(buffer, 1, s), nullptr);
  EXPECT_EQ(buffer[0], '\0');
  ASSERT_EQ(codec::lzwcGets(buffer, 4, s), buffer);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], '#');
  ASSERT_EQ(codec::lzwcGets(buffer, 8, s), buffer);  // nothing of the cut line is lost
  // The newline is kept and ends the line, even though the buffer has room for more.
  EXPECT_STREQ(buffer, "def\n");
  ASSERT_EQ(codec::lzwcGets(buffer, 8, s), buffer);
  // The end of the data closes the last line without a newline. Null comes only when there was
  // nothing left to read.
  EXPECT_STREQ(buffer, "xy");
  EXPECT_EQ(codec::lzwcGets(buffer, 8, s), nullptr);
  codec::lzwcClose(s);
}

// A call in the wrong direction fails without touching the stream: the writer still codes its byte
// afterwards and the reader still delivers it.
TEST_F(LzwcTest, DirectionsAreKeptApart) {
  MemoryFile out;
  LzwcStream* w = codec::lzwcOpenWith(lzwc, "mem", "w", codec::memoryOperations(out));
  char buffer[4];
  EXPECT_EQ(codec::lzwcGetChar(w), -1);
  EXPECT_EQ(codec::lzwcRead(buffer, 1, 4, w), 0u);
  EXPECT_EQ(codec::lzwcPuts("", w), 0);
  // Only the low eight bits count: 0x1C1 becomes 0xC1. The result is 193 and not a negative
  // number, which could be mistaken for the -1 of a failure.
  EXPECT_EQ(codec::lzwcPutChar(0x1C1, w), 0xC1);  // taken as unsigned
  codec::lzwcClose(w);
  MemoryFile in{out.bytes};
  LzwcStream* r = codec::lzwcOpenWith(lzwc, "mem", "r", codec::memoryOperations(in));
  EXPECT_EQ(codec::lzwcPutChar('a', r), -1);
  EXPECT_EQ(codec::lzwcWrite("a", 1, 1, r), 0u);
  // The refused put and write must not look like the end of the data.
  EXPECT_EQ(codec::lzwcEof(r), 0);
  EXPECT_EQ(codec::lzwcGetChar(r), 0xC1);
  EXPECT_EQ(codec::lzwcGetChar(r), -1);
  EXPECT_EQ(codec::lzwcEof(r), 1);
  codec::lzwcClose(r);
  // A null stream behaves like one that has ended in error, so the result of a failed open can be
  // passed on.
  EXPECT_EQ(codec::lzwcGetChar(nullptr), -1);
  EXPECT_EQ(codec::lzwcEof(nullptr), 1);
  EXPECT_EQ(codec::lzwcError(nullptr), 1);
}

TEST_F(LzwcTest, DumpListsEveryEntryWithItsString) {
  MemoryFile file{bytes({0x5D, 0x39, 0x79})};  // "AB"
  LzwcStream* s = codec::lzwcOpenWith(lzwc, "mem", "rb", codec::memoryOperations(file));
  // The reader builds its dictionary while it decodes, so "AB" is listed only after everything has
  // been read.
  while (codec::lzwcGetChar(s) != -1) {
  }
  std::FILE* out = std::tmpfile();
  ASSERT_EQ(codec::lzwcDump(s, out), 0);
  // Needed between writing to a C stream and reading from it.
  std::rewind(out);
  std::vector<std::string> lines;
  for (char line[256]; std::fgets(line, sizeof line, out);) lines.emplace_back(line);
  std::fclose(out);
  // Three heading lines, then the 256 single bytes and "AB".
  ASSERT_EQ(lines.size(), 3u + 257u);
  EXPECT_EQ(lines[0], "Table Elements: 257\n");
  EXPECT_EQ(lines[1], "Table Size: 4096\n");
  EXPECT_EQ(lines[2], "Table: i, (Prefix-Index)  SuffixChar  FirstChar\n");
  // Looks for whole lines wherever they stand, so the checks do not depend on the order of the
  // entries.
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has(" 861 (  -1)  'A'   'A'   \"A\"\n"));
  EXPECT_TRUE(has("1564 (  -1)  0x00  0x00  \"\\x00\"\n"));
  // The entry for "AB" points to its prefix 861, which is 'A', and repeats the first byte of the
  // whole string.
  EXPECT_TRUE(has("2292 ( 861)  'B'   'A'   \"AB\"\n"));
  EXPECT_TRUE(has("3357 (  -1)  0x09  0x09  \"\\t\"\n"));
  codec::lzwcClose(s);
  // A closed stream has no dictionary to list.
  EXPECT_EQ(codec::lzwcDump(s, stdout), -1);
}

}  // namespace
