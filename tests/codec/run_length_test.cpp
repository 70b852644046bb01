/*
 * Runs text through the run-length codec in both directions and checks the coded bytes, the header
 * and what is reported on damage, at the end and on a failed write. The fixture gives each test an
 * initialised table of streams. Its encode writes into a memory file and hands back the bytes
 * after the close, and its decode reads such bytes until the end. Tests about modes, slots and
 * failing writes call the stream functions directly, on memory files or on real paths.
 */
#include "codec/run_length.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using codec::MemoryFile;
using codec::Rlc;
using codec::RlcStream;

// Built byte by byte because a count or a marker may be 0 or above 127; a 0 in a plain string
// literal would end the text early.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

struct RlcTest : ::testing::Test {
  void SetUp() override { codec::rlcInit(rlc); }

  // In pieces of `piece` bytes (whole when 0), over an inner stream that
  // takes blocks or, with by_byte, one byte at a time.
  std::string encode(const std::string& data, const char* mode, size_t piece = 0, bool by_byte = false) {
    MemoryFile file;
    codec::ByteStreamOps ops = codec::memoryOperations(file);
    if (by_byte) ops.write = nullptr;
    RlcStream* s = codec::rlcOpenWith(rlc, "mem", mode, ops);
    EXPECT_NE(s, nullptr);
    // The step must not be zero, or the loop below would never advance. One more than the size
    // gives a single call for the whole text.
    if (piece == 0) piece = data.size() + 1;
    for (size_t at = 0; at < data.size(); at += piece) {
      size_t part = std::min(piece, data.size() - at);
      EXPECT_EQ(codec::rlcWrite(data.data() + at, 1, part, s), part);
    }
    // A run still being counted has not reached the file, so the bytes are taken only after the
    // close has written it.
    EXPECT_EQ(codec::rlcClose(s), 0);
    return file.bytes;
  }

  // Null when the open is refused; error tells whether reading ended in the error flag.
  std::optional<std::string> decode(const std::string& coded, bool* error = nullptr) {
    MemoryFile file{coded};
    RlcStream* s = codec::rlcOpenWith(rlc, "mem", "rb", codec::memoryOperations(file));
    if (!s) return std::nullopt;
    std::string out;
    // The result stays an int until it is tested: a data byte 0xFF has to arrive as 255, apart
    // from the -1 that ends the loop.
    for (int c; (c = codec::rlcGetChar(s)) != -1;) out.push_back(static_cast<char>(c));
    EXPECT_EQ(codec::rlcEof(s), 1);  // also after damage: a loop until the end must stop
    char rest[8];
    EXPECT_EQ(codec::rlcRead(rest, 1, sizeof rest, s), 0u);
    // The flag is read before the close, which gives the stream up.
    if (error) *error = codec::rlcError(s) != 0;
    codec::rlcClose(s);
    return out;
  }

  std::string temp_path(const char* name) { return temp_folder.file(name); }

  test_support::TempDir temp_folder{"rlc_test"};

  Rlc rlc;
};

// Two hex digits of version (10 is 16), two for the marker byte, then T for counts of one byte or
// F for counts of two hex digits.
const std::string kByteHeader = "10ffT";
const std::string kHexHeader = "10ffF";

struct Vector {
  const char* what;
  const char* mode;
  std::string plain;
  std::string coded;  // after the header
};

// A coded run costs three bytes with a byte count and four with a hex count, so four or five equal
// bytes are the first that get shorter. The marker byte is coded even when it stands alone, since
// a reader would take a plain one for the start of a run. A count ends at 255: 300 becomes 255 and
// 45, while the one byte left over from 256 goes out plain.
TEST_F(RlcTest, RunsAreCodedAtTheirThresholdsAndLimits) {
  const Vector cases[] = {
      {"empty", "wb", "", ""},
      {"three equal bytes stay plain", "wb", "aaab", "aaab"},
      {"four make a run", "wb", "aaaab", bytes({0xFF, 4, 'a', 'b'})},
      {"a lone marker byte", "wb", "\xFF", bytes({0xFF, 1, 0xFF})},
      {"two marker bytes", "w",
       "ab\xFF\xFF"
       "c",
       bytes({'a', 'b', 0xFF, 2, 0xFF, 'c'})},
      {"255 is one run", "wb", std::string(255, 'a'), bytes({0xFF, 0xFF, 'a'})},
      {"256 leave one over", "wb", std::string(256, 'a'), bytes({0xFF, 0xFF, 'a', 'a'})},
      {"300 are 255 and 45", "wb", std::string(300, 'a'), bytes({0xFF, 0xFF, 'a', 0xFF, 45, 'a'})},
      {"hex: four stay plain", "wa", "aaaa", "aaaa"},
      {"hex: five make a run", "wa", "aaaaa", bytes({0xFF, '0', '5', 'a'})},
      {"hex: 255", "wa", std::string(255, 'a'), bytes({0xFF, 'f', 'f', 'a'})},
      {"hex: a lone marker byte", "wa", "\xFF", bytes({0xFF, '0', '1', 0xFF})},
  };
  for (const Vector& v : cases) {
    SCOPED_TRACE(v.what);
    // For the mode "w" the second character is the terminating zero, so it falls to the byte
    // header.
    std::string header = v.mode[1] == 'a' ? kHexHeader : kByteHeader;
    EXPECT_EQ(encode(v.plain, v.mode), header + v.coded);
    EXPECT_EQ(encode(v.plain, v.mode, 1, true), header + v.coded);  // runs that span calls
    EXPECT_EQ(encode(v.plain, v.mode, 2), header + v.coded);
    // Starts as true, so the check below passes only if decode really stored a false.
    bool error = true;
    EXPECT_EQ(decode(header + v.coded, &error), v.plain);
    EXPECT_FALSE(error);
  }
}

// Reading is more lenient than writing: a run of 3, which the encoder would leave plain, is
// expanded, and the marker may be another byte than 0xFF. A bad header refuses the open, which
// differs from a valid header with nothing after it.
TEST_F(RlcTest, TheHeaderNamesVersionMarkerAndCountForm) {
  struct Case {
    std::string coded;
    std::optional<std::string> plain;
  };
  const Case cases[] = {
      {"10ffT", ""},
      {"10FFTab", "ab"},  // digits in either case
      {"0041T"
       "xA"
       "\x03"
       "y",
       "xyyy"},  // marker 'A'
      {"0041T"
       "A" +
           bytes({0}) + "z",
       "z"},  // a count of 0 gives the byte once
      {"0a41F"
       "xA03y",
       "xyyy"},
      {"11ffT", std::nullopt},  // version 17
      {"10ffX", std::nullopt},
      {"1gffT", std::nullopt},
      {"10ff", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coded);
    EXPECT_EQ(decode(c.coded), c.plain);
  }
}

// The runs lack their byte, lack their count, hold a digit that is not hexadecimal, or stop after
// one digit. What came before is still delivered, and nothing after the damage is.
TEST_F(RlcTest, BrokenRunsEndInTheErrorFlag) {
  for (const std::string& coded :
       {kByteHeader + "ab" + bytes({0xFF, 5}), kByteHeader + "ab" + bytes({0xFF}),
        kHexHeader + "ab" + bytes({0xFF, '0', 'g', 'a', 'b'}), kHexHeader + "ab" + bytes({0xFF, '0'})}) {
    bool error = false;
    EXPECT_EQ(decode(coded, &error), "ab");
    EXPECT_TRUE(error);
  }
}

TEST_F(RlcTest, EndComesOnlyAfterTheLastCopyOfARun) {
  MemoryFile file{kByteHeader + bytes({0xFF, 3, 'z'})};
  RlcStream* s = codec::rlcOpenWith(rlc, "mem", "r", codec::memoryOperations(file));
  EXPECT_EQ(codec::rlcGetChar(s), 'z');
  EXPECT_EQ(codec::rlcEof(s), 0);
  char buffer[4] = {};
  EXPECT_EQ(codec::rlcRead(buffer, 2, 2, s), 1u);  // two copies left: one complete item
  EXPECT_STREQ(buffer, "zz");
  // The read looked for a second item and met the end, so the end shows now although the last copy
  // was delivered.
  EXPECT_EQ(codec::rlcEof(s), 1);
  EXPECT_EQ(codec::rlcError(s), 0);
  codec::rlcClose(s);
}

TEST_F(RlcTest, ModesAreCheckedBeforeTheFileIsOpened) {
  std::string path = temp_path("rlc_mode_");
  for (const char* mode : {"a", "ab", "r+", "w+", "wb+", "rc", "", "wab", "ba"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(codec::rlcOpen(rlc, path.c_str(), mode), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  // "a" after the direction picks hexadecimal counts; the C library never sees it.
  RlcStream* s = codec::rlcOpen(rlc, path.c_str(), "wa");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(codec::rlcPuts("bbbbbb", s), 'b');
  EXPECT_EQ(codec::rlcClose(s), 0);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kHexHeader + bytes({0xFF, '0', '6', 'b'}));
  s = codec::rlcOpen(rlc, path.c_str(), "rb");
  char line[8];
  ASSERT_EQ(codec::rlcGets(line, 5, s), line);  // at most size - 1 bytes
  EXPECT_STREQ(line, "bbbb");
  // Two copies of the run are still unread here. Reopening starts the file again, so the next line
  // has all six.
  s = codec::rlcReopen(path.c_str(), "r", s);
  ASSERT_EQ(codec::rlcGets(line, 8, s), line);
  EXPECT_STREQ(line, "bbbbbb");
  EXPECT_EQ(codec::rlcGets(line, 8, s), nullptr);
  EXPECT_EQ(codec::rlcClose(s), 0);
  std::filesystem::remove(path);
}

TEST_F(RlcTest, TwentySlotsFlushAllAndTerm) {
  // Sized once and never grown, so the streams' hold on these elements stays valid.
  std::vector<MemoryFile> files(21);
  std::vector<RlcStream*> open;
  for (int i = 0; i < 20; ++i) {
    open.push_back(codec::rlcOpenWith(rlc, "mem", i < 2 ? "w" : "r", codec::memoryOperations(files[i])));
    if (i >= 2) {
      // A refused open must give its slot back; otherwise these 18 failures would fill the table
      // before all twenty streams are open.
      EXPECT_EQ(open.back(), nullptr);  // empty files have no header
      files[i].bytes = kByteHeader;
      open.back() = codec::rlcOpenWith(rlc, "mem", "r", codec::memoryOperations(files[i]));
    }
    ASSERT_NE(open.back(), nullptr);
  }
  EXPECT_EQ(codec::rlcOpenWith(rlc, "mem", "w", codec::memoryOperations(files[20])), nullptr);
  codec::rlcPuts("xxxxx", open[0]);
  codec::rlcPuts("y", open[1]);
  // Only the two writing streams count, not the 18 readers. The flush also ends the run of five
  // that was still being counted.
  EXPECT_EQ(codec::rlcFlushAll(rlc), 2);
  EXPECT_EQ(files[0].bytes, kByteHeader + bytes({0xFF, 5, 'x'}));
  EXPECT_EQ(files[1].bytes, kByteHeader + "y");
  EXPECT_EQ(codec::rlcTerm(rlc), 20);
  EXPECT_EQ(codec::rlcPuts("y", open[1]), -1);  // the slot has no stream now
  EXPECT_EQ(codec::rlcClose(open[1]), -1);
}

TEST_F(RlcTest, AFailedWriteFailsThatByteAndAllLaterOnes) {
  RlcStream* s = codec::rlcOpen(rlc, "/dev/full", "wb");  // accepts bytes until the buffer is flushed
  ASSERT_NE(s, nullptr);
  int result = 0;
  // Alternating bytes form no runs, so each one reaches the output. 100000 equal bytes would
  // shrink to 393 runs of three bytes, 1179 in all, perhaps too few to force a flush.
  for (int i = 0; i < 100000 && result != -1; ++i) result = codec::rlcPutChar(i % 2 ? 'a' : 'b', s);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(codec::rlcError(s), 1);
  EXPECT_EQ(codec::rlcPutChar('c', s), -1);
  EXPECT_EQ(codec::rlcWrite("cc", 1, 2, s), 0u);
  EXPECT_EQ(codec::rlcClose(s), -1);
}

}  // namespace
