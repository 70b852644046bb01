// Where a print job goes: what the programs on the way say is kept off the
// screen and names the failure; a per-report document is replaced per job,
// a plain file is appended to.
#include "platform/print_sink.h"

#include <gtest/gtest.h>

#include <filesystem>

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
