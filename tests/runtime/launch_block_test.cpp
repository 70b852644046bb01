// The block that KEDGE and headless TAMSU make for the programs they start.
#include "runtime/launch_block.h"

#include <gtest/gtest.h>

#include "kedge/kedge_init.h"
#include "platform/drive_environment.h"
#include "runtime/launcher_block.h"
#include "support/temp_dir.h"

namespace {

TEST(LaunchBlock, IsSharedMemoryThatAStartedProgramFindsThroughItsEnvironment) {
  test_support::TempDir dir{"launch_block"};
  std::string message;
  auto inst = launcher::open_installation(dir.str(), true, message);
  ASSERT_TRUE(inst) << message;
  std::optional<launcher::LaunchBlock> made = launcher::make_launch_block(*inst, message);
  ASSERT_TRUE(made) << message;
  // Memory that leaves no file: the place is the inherited descriptor.
  const std::string where = made->env.at(platform::kBlockEnv);
  EXPECT_EQ(where.rfind("/proc/self/fd/", 0), 0u) << where;
  EXPECT_EQ(made->env.at(platform::kBlockOffsetEnv), "0");
  EXPECT_EQ(made->env.at(platform::kDrivesEnv), platform::drive_map_text(inst->settings.drives));
  EXPECT_EQ(made->env.count(platform::kCurrentDirEnv), 1u);
  EXPECT_EQ(made->env.count(platform::kDevicesEnv), 1u);

  std::unique_ptr<platform::Block> seen;
  ASSERT_EQ(frame::locate_block(where.c_str(), "0", platform::kProgramId, seen), frame::BlockLookup::found);
  EXPECT_EQ(seen->settings().report_ext(), inst->settings.report_ext);
  EXPECT_FALSE(seen->settings().path_dir(platform::PathSlot::dat).empty());
  // One block, not a copy: what the program writes, the launcher reads.
  frame::write_next_command(seen.get(), "kx.exe");
  EXPECT_EQ(frame::read_next_command(made->block.get()), "kx.exe");
  EXPECT_EQ(frame::read_current_dir(made->block.get()), platform::current_dir_text(inst->fs));
}

}  // namespace
