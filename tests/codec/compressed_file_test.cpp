/*
 * Checks the two-layer compressed file, in which run-length codes are stored as LZW codes, through
 * its stdio-like calls on real files. The tests share a fixture that sets up one Cf and a
 * temporary folder. Small files are compared with exact bytes and larger ones by reading them
 * back. The rest pins down failure: an open that fails returns a dead stream that refuses every
 * call, while an open with all three slots taken returns null. Errors met late, on a full disk,
 * must come out of the write, the close or cfTerm.
 */
#include "codec/compressed_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/program_exit.h"
#include "support/temp_dir.h"

namespace {

using codec::Cf;
using codec::CfStream;

// Builds the string from numbers, so zero bytes and values above 0x7F can be listed as they stand
// in the file.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

struct CfTest : ::testing::Test {
  void SetUp() override { codec::cfInit(cf); }

  std::string path(const char* name) { return (dir / name).string(); }

  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void put_file(const std::string& p, const std::string& data) { std::ofstream(p, std::ios::binary) << data; }

  test_support::TempDir temp_folder{"cf_test"};
  // Declared after temp_folder because it takes its path from it.
  std::filesystem::path dir = temp_folder.path();
  Cf cf;
};

// The run-length header "10ffT" in LZW codes: '1' 0x194, '0' 0xB77, 'f' 0x57D,
// 'f' again, 'T' 0x77B, then 'A' 0x35D.
TEST_F(CfTest, FilesAreRunLengthCodesInsideLzwCodes) {
  // Codes 0x194 and 0xB77 are packed as 94 1B 77, the middle byte holding the top four bits of
  // each. With no data the fifth code, 0x77B, stands alone and is filled up with zero bits: 7B 70.
  // With 'A' behind it the two share a byte: 7B 73 5D. An empty file therefore still takes 8
  // bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"", bytes({0x94, 0x1B, 0x77, 0x7D, 0x55, 0x7D, 0x7B, 0x70})},
      {"A", bytes({0x94, 0x1B, 0x77, 0x7D, 0x55, 0x7D, 0x7B, 0x73, 0x5D})},
  };
  for (const auto& [plain, coded] : cases) {
    std::string p = path("small.cf");
    CfStream* w = codec::cfOpen(cf, p.c_str(), "wb");
    for (unsigned char c : plain) EXPECT_EQ(codec::cfPutChar(c, w), c);
    ASSERT_EQ(codec::cfClose(w), 0);
    EXPECT_EQ(contents(p), coded);

    CfStream* r = codec::cfOpen(cf, p.c_str(), "rb");
    std::string back;
    for (int c; (c = codec::cfGetChar(r)) != -1;) back.push_back(static_cast<char>(c));
    EXPECT_EQ(back, plain);
    // The loop ends on -1 for the end and for an error alike, so the two flags are needed to tell
    // them apart.
    EXPECT_EQ(codec::cfEof(r), 1);
    EXPECT_EQ(codec::cfError(r), 0);
    EXPECT_EQ(codec::cfClose(r), 0);
  }
}

TEST_F(CfTest, RecordsRoundTripThroughBothLayers) {
  // Records of a sketch file: runs of zeros, marker bytes, and noise.
  std::mt19937 rng(3);
  std::string data;
  while (data.size() < 120000) {
    int kind = rng() % 3;
    int length = 1 + rng() % 600;
    for (int i = 0; i < length; ++i) data.push_back(static_cast<char>(kind == 0 ? 0 : kind == 1 ? 0xFF : rng() % 16));
  }
  // 120000 is 10000 records of 12 bytes, so no record is left incomplete.
  data.resize(120000);
  std::string p = path("records.cf");
  CfStream* w = codec::cfOpen(cf, p.c_str(), "w");
  ASSERT_EQ(codec::cfWrite(data.data(), 12, data.size() / 12, w), data.size() / 12);
  ASSERT_EQ(codec::cfClose(w), 0);
  EXPECT_LT(std::filesystem::file_size(p), data.size() / 4);

  CfStream* r = codec::cfOpen(cf, p.c_str(), "r");
  // Has room for one record more than exists. Asking for 10001 must give 10000 and run into the
  // end.
  std::string back(data.size() + 12, '\0');
  EXPECT_EQ(codec::cfRead(back.data(), 12, data.size() / 12 + 1, r), data.size() / 12);
  back.resize(data.size());
  EXPECT_EQ(back, data);
  EXPECT_EQ(codec::cfClose(r), 0);
}

TEST_F(CfTest, AFailedOpenGivesADeadStreamThatHoldsNoSlot) {
  std::string missing = path("missing.cf");
  std::string bad_header = path("bad.cf");
  {
    // A valid LZW file whose run-length header says version 17.
    codec::LzwcStream* s = codec::lzwcOpen(cf.lzwc, bad_header.c_str(), "wb");
    // Differs from the good header "10ffT" in its second digit only.
    codec::lzwcPuts("11ffTabc", s);
    ASSERT_EQ(codec::lzwcClose(s), 0);
  }
  // The first name fails when the file is opened. The second fails only after the LZW stream is
  // open, so that stream has to be given back as well.
  for (const std::string& name : {missing, bad_header}) {
    SCOPED_TRACE(name);
    CfStream* dead = codec::cfOpen(cf, name.c_str(), "rb");
    ASSERT_NE(dead, nullptr);
    char buffer[4];
    EXPECT_EQ(codec::cfRead(buffer, 1, 4, dead), 0u);
    EXPECT_EQ(codec::cfWrite("ab", 1, 2, dead), 0u);
    EXPECT_EQ(codec::cfGetChar(dead), -1);
    EXPECT_EQ(codec::cfPutChar('a', dead), -1);
    EXPECT_EQ(codec::cfEof(dead), 1);
    EXPECT_EQ(codec::cfError(dead), 1);
    // Closing a dead stream reports failure, so a caller that checks nothing but the close still
    // learns of the failed open.
    EXPECT_EQ(codec::cfClose(dead), -1);
  }
  // All three slots are still free, and the dead stream never becomes one of them.
  CfStream* dead = codec::cfOpen(cf, missing.c_str(), "rb");
  CfStream* live[3];
  for (int i = 0; i < 3; ++i) {
    live[i] = codec::cfOpen(cf, path(("live" + std::to_string(i)).c_str()).c_str(), "wb");
    ASSERT_NE(live[i], dead);
    EXPECT_EQ(codec::cfPutChar('x', live[i]), 'x');
  }
  // Null, not the dead stream, is the answer when no slot is left.
  EXPECT_EQ(codec::cfOpen(cf, path("fourth").c_str(), "wb"), nullptr);
  EXPECT_EQ(codec::cfPutChar('x', dead), -1);
  EXPECT_EQ(codec::cfClose(dead), -1);
  codec::cfTerm(cf);
  EXPECT_FALSE(std::filesystem::exists(path("fourth")));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(codec::cfClose(live[i]), -1);  // cfTerm closed them
}

// Each mode is tried on a file that exists and on one that does not. Opening for writing would
// empty the first and create the second, so the mode has to be checked before the file is opened.
TEST_F(CfTest, AppendUpdateAndHexCountModesAreRefusedWithoutTouchingTheFile) {
  std::string p = path("kept.cf");
  put_file(p, "previous contents");
  std::string fresh = path("fresh.cf");
  for (const char* mode : {"a", "ab", "a+", "r+", "w+", "wb+", "wa", "ra", "", "x"}) {
    SCOPED_TRACE(mode);
    CfStream* s = codec::cfOpen(cf, p.c_str(), mode);
    EXPECT_EQ(codec::cfPutChar('z', s), -1);
    EXPECT_EQ(codec::cfClose(s), -1);
    EXPECT_EQ(contents(p), "previous contents");
    EXPECT_EQ(codec::cfClose(codec::cfOpen(cf, fresh.c_str(), mode)), -1);
    EXPECT_FALSE(std::filesystem::exists(fresh));
  }
}

// Codes wait in a block on their way to the file: a write that fills it on a
// full disk fails in that call, and the close reports it too.
TEST_F(CfTest, AFullDiskFailsTheWriteThatMeetsItAndTheClose) {
  // Random bytes do not shrink, so a megabyte of them fills the block long before the write ends.
  // On Linux, writing to /dev/full fails with "no space left".
  std::mt19937 rng(8);
  std::string data(1 << 20, '\0');
  for (char& c : data) c = static_cast<char>(rng());
  CfStream* s = codec::cfOpen(cf, "/dev/full", "wb");
  ASSERT_NE(s, nullptr);
  EXPECT_LT(codec::cfWrite(data.data(), 1, data.size(), s), data.size());
  EXPECT_EQ(codec::cfError(s), 1);
  EXPECT_EQ(codec::cfClose(s), -1);
}

TEST_F(CfTest, TermStopsTheProgramWhenACloseFails) {
  std::string seen;
  // SetUp has already run cfInit, and it is run again now that the handler is in place. The
  // handler only records and returns, yet cfTerm must still end in ProgramExit.
  cf.fatal = [&](int code, const std::string& message) { seen = std::to_string(code) + " " + message; };
  codec::cfInit(cf);
  CfStream* s = codec::cfOpen(cf, "/dev/full", "wb");  // fails only when the buffer is flushed
  ASSERT_NE(s, nullptr);
  // Three bytes do not fill the buffer, so the failure is left for the close inside cfTerm.
  codec::cfWrite("abc", 1, 3, s);
  EXPECT_THROW(codec::cfTerm(cf), platform::ProgramExit);
  EXPECT_EQ(seen, "1 Unable to close files in cf:cfTerm()");
}

}  // namespace
