// A tool's output that the disk did not confirm is delivered, and told on
// stderr in the words every program uses.
#include "codec/cf_tool_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/io_faults.h"
#include "platform/safe_writer.h"
#include "support/temp_dir.h"

namespace {

// The fault is raised only for the directory sync, so the output is already in place when the
// failure comes. deliver() therefore still returns true in both rounds.
TEST(CfOutput, AnOutputTheDiskDidNotConfirmIsDeliveredAndTold) {
  test_support::TempDir dir{"cf_output"};
  const std::string target = dir.file("OUT.CF");
  for (bool fail_sync : {false, true}) {
    // The second round replaces the target that the first one left.
    codec::CfOutput out(target, "cfpack");
    ASSERT_TRUE(out.ok());
    std::ofstream(out.temp(), std::ios::binary) << "packed";
    // The handler returns an errno value, or 0 to let the operation through. The fault ends with
    // the round's scope.
    platform::ScopedIoFault fault(
        [fail_sync](platform::IoOp op, const char*) { return fail_sync && op == platform::IoOp::sync_dir ? EIO : 0; });
    testing::internal::CaptureStderr();
    EXPECT_TRUE(out.deliver());
    const std::string err = testing::internal::GetCapturedStderr();
    // A confirmed save must print nothing at all.
    EXPECT_EQ(err, fail_sync ? "cfpack: " + target + ": " + std::string(platform::kUnconfirmedSaveText) + "\n" : "");
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "packed");
  }
}

}  // namespace
