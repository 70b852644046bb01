// Block files on the disk: written and read back whole, and the cut-off saves
// of the block named are cleared where it is opened.
#include "text/block_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/io_faults.h"
#include "support/dead_pid.h"
#include "support/temp_dir.h"

namespace {

TEST(BlockFile, OpeningABlockClearsItsOwnCutOffSavesOnly) {
  test_support::TempDir dir{"block_file"};
  platform::DosFs fs;
  fs.map_drive('C', dir.str());
  const std::string pid = std::to_string(test_support::ended_process_id());
  const std::string own = dir.file(".LEGAL.BLK." + pid + ".abc123.saving");
  const std::string other = dir.file(".OTHER.BLK." + pid + ".abc123.saving");
  for (const std::string& p : {own, other}) std::ofstream(p) << "cut off";
  const std::vector<text::BlockLine> lines = {{"Lot 7 of block 3", true}, {"in the county", false}};
  ASSERT_TRUE(text::write_block_file(fs, "C:\\LEGAL.BLK", lines));
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_TRUE(std::filesystem::exists(other));
  std::ofstream(own) << "cut off again";
  const auto back = text::read_block_file(fs, "C:\\LEGAL.BLK");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->front().text, "Lot 7 of block 3");
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_TRUE(std::filesystem::exists(other));
}

// A block in place whose folder the disk did not sync is written, and told.
TEST(BlockFile, AWriteTheDiskDidNotConfirmIsWrittenAndTold) {
  test_support::TempDir dir{"block_file_unconfirmed"};
  platform::DosFs fs;
  fs.map_drive('C', dir.str());
  const std::vector<text::BlockLine> lines = {{"Lot 7", true}};
  for (bool fail_sync : {false, true}) {
    platform::ScopedIoFault fault(
        [fail_sync](platform::IoOp op, const char*) { return fail_sync && op == platform::IoOp::sync_dir ? EIO : 0; });
    bool unconfirmed = !fail_sync;
    ASSERT_TRUE(text::write_block_file(fs, "C:\\LEGAL.BLK", lines, &unconfirmed));
    EXPECT_EQ(unconfirmed, fail_sync);
    EXPECT_TRUE(text::read_block_file(fs, "C:\\LEGAL.BLK"));
  }
}

}  // namespace
