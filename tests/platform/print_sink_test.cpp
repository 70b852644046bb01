// Where a print job goes: what the programs on the way say is kept off the
// screen and names the failure; a per-report document is replaced per job,
// a plain file is appended to. The file sink holds short values in one buffer
// and writes them at a flush, at the buffer's size, at close and when
// dropped; nothing twice.
#include "platform/print_sink.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/io_faults.h"
#include "support/file_bytes.h"
#include "support/host_tools.h"
#include "support/temp_dir.h"

using namespace platform;

namespace {

bool print_job(PrintSink& sink, std::string_view bytes, std::string& why) {
  int err = 0;
  const bool written = sink.write(bytes, err);
  return sink.close(why) && written;
}

}  // namespace

TEST(PrintSink, AFailingProgramEndsInItsLastLine) {
  std::string why;
  auto spool = open_spool_sink({"sh", "-c", "cat >/dev/null; echo first >&2; echo 'the last words' >&2; exit 3"}, why);
  ASSERT_TRUE(spool) << why;
  EXPECT_FALSE(print_job(*spool, "a job\n", why));
  EXPECT_EQ(why, "sh exited 3: the last words");

  auto quiet = open_spool_sink({"sh", "-c", "cat >/dev/null; echo chatter; echo more chatter >&2"}, why);
  ASSERT_TRUE(quiet) << why;
  why.clear();
  EXPECT_TRUE(print_job(*quiet, "a job\n", why));
  EXPECT_EQ(why, "");

  if (!test_support::on_path("gs")) FAIL() << "gs is not installed; the test command installs it";
  test_support::TempDir temp{"print_sink_gs"};
  auto pdf = open_pdf_sink(temp.file("OUT.PDF"), why);
  ASSERT_TRUE(pdf) << why;
  EXPECT_FALSE(print_job(*pdf, "%!PS\nnosuchoperator\n", why));
  EXPECT_EQ(why.rfind("gs exited 1: ", 0), 0u) << why;
  EXPECT_GT(why.size(), std::string("gs exited 1: ").size());
  EXPECT_FALSE(std::filesystem::exists(temp.file("OUT.PDF")));
}

TEST(PrintSink, AReplacedDocumentHoldsTheLastJobAndAFileKeepsEveryJob) {
  test_support::TempDir temp{"print_sink_files"};
  struct Case {
    std::unique_ptr<PrintSink> (*open)(const std::string&, std::string&);
    const char* name;
    const char* after_two_jobs;
  } cases[] = {
      {open_replace_sink, "REPORT.PS", "second\n"},
      {open_append_sink, "LPT2.PRN", "first\nsecond\n"},
  };
  for (const Case& c : cases) {
    for (const char* job : {"first\n", "second\n"}) {
      std::string why;
      auto sink = c.open(temp.file(c.name), why);
      ASSERT_TRUE(sink) << why;
      EXPECT_TRUE(print_job(*sink, job, why)) << why;
    }
    EXPECT_EQ(test_support::file_bytes(temp.file(c.name)), c.after_two_jobs) << c.name;
  }
}

// A document put in place whose folder the disk did not sync is kept, and the
// sink says so; a file appended to has nothing to confirm.
TEST(PrintSink, ADocumentTheDiskDidNotConfirmIsKeptAndSaysSo) {
  test_support::TempDir temp{"print_sink_unconfirmed"};
  ScopedIoFault fault([](IoOp op, const char*) { return op == IoOp::sync_dir ? EIO : 0; });
  struct Case {
    std::unique_ptr<PrintSink> (*open)(const std::string&, std::string&);
    const char* name;
    const char* job;
    bool unconfirmed;
  } cases[] = {
      {open_replace_sink, "REPORT.PS", "a job\n", true},
      {open_append_sink, "LPT2.PRN", "a job\n", false},
      {open_pdf_sink, "REPORT.PDF", "%!PS\nshowpage\n", true},
  };
  for (const Case& c : cases) {
    if (c.open == open_pdf_sink && !test_support::on_path("gs")) continue;
    std::string why;
    auto sink = c.open(temp.file(c.name), why);
    ASSERT_TRUE(sink) << why;
    EXPECT_TRUE(print_job(*sink, c.job, why)) << c.name << ": " << why;
    EXPECT_EQ(sink->unconfirmed(), c.unconfirmed) << c.name;
    EXPECT_TRUE(std::filesystem::exists(temp.file(c.name))) << c.name;
  }
}

namespace {

struct PrintSinkTest : ::testing::Test {
  test_support::TempDir folder{"print_sink_test"};
  std::string path = folder.str() + "/JOB.PS";
  std::string why;
  int err = 0;
};

TEST_F(PrintSinkTest, ValuesWaitForAFlushAndArriveInOrder) {
  std::ofstream(path) << "before\n";
  auto sink = open_append_sink(path, why);
  ASSERT_TRUE(sink) << why;
  std::string expected = "before\n";
  for (int i = 0; i < 300; ++i) {
    const std::string value = "value " + std::to_string(i);
    ASSERT_TRUE(sink->write(value, err));
    ASSERT_TRUE(sink->write("\n", err));
    expected += value + "\n";
  }
  EXPECT_EQ(test_support::file_bytes(path), "before\n");  // appended to, and nothing yet
  ASSERT_TRUE(sink->flush(err));
  EXPECT_EQ(test_support::file_bytes(path), expected);
  ASSERT_TRUE(sink->write("last\n", err));
  ASSERT_TRUE(sink->close(why)) << why;
  EXPECT_EQ(test_support::file_bytes(path), expected + "last\n");
}

TEST_F(PrintSinkTest, AFullBufferGoesOutWithoutAFlush) {
  auto sink = open_append_sink(path, why);
  ASSERT_TRUE(sink) << why;
  const std::string line(1000, 'x');
  std::string expected;
  while (expected.size() < kPrintBufferBytes) {
    ASSERT_TRUE(sink->write(line, err));
    expected += line;
  }
  EXPECT_EQ(test_support::file_bytes(path), expected);
}

TEST_F(PrintSinkTest, ASinkDroppedWithoutCloseStillLeavesItsOutput) {
  {
    auto sink = open_append_sink(path, why);
    ASSERT_TRUE(sink) << why;
    ASSERT_TRUE(sink->write("kept\n", err));
  }
  EXPECT_EQ(test_support::file_bytes(path), "kept\n");
}

TEST_F(PrintSinkTest, AFailedWriteSurfacesAtTheFlushAndAgainOnRetry) {
  auto sink = open_append_sink("/dev/full", why);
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
