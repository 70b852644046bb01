#include "platform/block.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// The shared block lives in memory only: the started programs reach it through
// the inherited descriptor that `where` names, and nothing is on disk.
TEST(SharedBlock, ProgramsStartedLaterSeeTheSameBytes) {
  std::string where;
  auto block = platform::Block::create_shared(where);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(where.rfind("/proc/self/fd/", 0), 0u) << where;
  block->data()[0] = 'K';

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // As a started program does: map what the environment names, answer in it.
    auto seen = platform::Block::map_file(where);
    if (!seen || seen->data()[0] != 'K') _exit(1);
    seen->data()[1] = 'V';
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(block->data()[1], 'V');
}

}  // namespace
