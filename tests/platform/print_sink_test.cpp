// The file sink holds short values in one buffer and writes them out at a
// flush, at the buffer's size, at close and when dropped; nothing twice.
#include "platform/print_sink.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string contents(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PrintSinkTest : ::testing::Test {
  test_support::TempDir folder{"print_sink_test"};
  std::string path = folder.str() + "/JOB.PS";
  std::string why;
  int err = 0;
};

TEST_F(PrintSinkTest, ValuesWaitForAFlushAndArriveInOrder) {
  std::ofstream(path) << "before\n";
  auto sink = platform::open_append_sink(path, why);
  ASSERT_TRUE(sink) << why;
  std::string expected = "before\n";
  for (int i = 0; i < 300; ++i) {
    const std::string value = "value " + std::to_string(i);
    ASSERT_TRUE(sink->write(value, err));
    ASSERT_TRUE(sink->write("\n", err));
    expected += value + "\n";
  }
  EXPECT_EQ(contents(path), "before\n");  // appended to, and nothing yet
  ASSERT_TRUE(sink->flush(err));
  EXPECT_EQ(contents(path), expected);
  ASSERT_TRUE(sink->write("last\n", err));
  ASSERT_TRUE(sink->close(why)) << why;
  EXPECT_EQ(contents(path), expected + "last\n");
}

TEST_F(PrintSinkTest, AFullBufferGoesOutWithoutAFlush) {
  auto sink = platform::open_append_sink(path, why);
  ASSERT_TRUE(sink) << why;
  const std::string line(1000, 'x');
  std::string expected;
  while (expected.size() < platform::kPrintBufferBytes) {
    ASSERT_TRUE(sink->write(line, err));
    expected += line;
  }
  EXPECT_EQ(contents(path), expected);
}

TEST_F(PrintSinkTest, ASinkDroppedWithoutCloseStillLeavesItsOutput) {
  {
    auto sink = platform::open_append_sink(path, why);
    ASSERT_TRUE(sink) << why;
    ASSERT_TRUE(sink->write("kept\n", err));
  }
  EXPECT_EQ(contents(path), "kept\n");
}

TEST_F(PrintSinkTest, AFailedWriteSurfacesAtTheFlushAndAgainOnRetry) {
  auto sink = platform::open_append_sink("/dev/full", why);
  ASSERT_TRUE(sink) << why;
  ASSERT_TRUE(sink->write("page\n", err));
  EXPECT_FALSE(sink->flush(err));
  EXPECT_EQ(err, ENOSPC);
  err = 0;
  EXPECT_FALSE(sink->flush(err));  // the bytes are still held for the retry
  EXPECT_EQ(err, ENOSPC);
  EXPECT_FALSE(sink->close(why));
}

}  // namespace
