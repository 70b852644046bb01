#include "runtime/launcher_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/temp_dir.h"

namespace {

std::string temp_block(const test_support::TempDir& dir, const char* file, uint8_t signature, uint8_t id) {
  const std::string name = dir.file(file);
  auto b = platform::Block::create_file(name);
  b->data()[platform::block_at::signature] = signature;
  b->data()[platform::block_at::program_id] = id;
  return name;
}

}  // namespace

TEST(FindBlock, LookupOutcomes) {
  test_support::TempDir dir{"block"};
  std::string good = temp_block(dir, "good", 0xAA, 171), no_sig = temp_block(dir, "no_sig", 0, 171),
              other_id = temp_block(dir, "other_id", 0xAA, 12);
  struct Case {
    const char* path;
    const char* offset;
    frame::BlockLookup expected;
  } cases[] = {
      {good.c_str(), nullptr, frame::BlockLookup::found},
      {good.c_str(), "0", frame::BlockLookup::found},
      // A valid block at a nonzero offset is still refused.
      {good.c_str(), "16", frame::BlockLookup::missing},
      {nullptr, nullptr, frame::BlockLookup::missing},
      {"/nonexistent/block", nullptr, frame::BlockLookup::missing},
      {no_sig.c_str(), nullptr, frame::BlockLookup::missing},
      {other_id.c_str(), nullptr, frame::BlockLookup::improper_logon},
  };
  for (auto& c : cases) {
    std::unique_ptr<platform::Block> block;
    EXPECT_EQ(frame::locate_block(c.path, c.offset, 171, block), c.expected) << (c.path ? c.path : "null");
    EXPECT_EQ(block != nullptr, c.expected == frame::BlockLookup::found);
  }
}

TEST(CommandSlots, TwoNulsAndTheOldTailStays) {
  auto b = platform::Block::in_memory();
  ASSERT_TRUE(frame::write_next_command(b.get(), "C:\\BIN\\TAMSU.EXE SMITH"));
  ASSERT_TRUE(frame::write_next_command(b.get(), "kx.exe"));
  const uint8_t* slot = b->data();
  EXPECT_EQ(std::memcmp(slot, "kx.exe\0\0", 8), 0);
  EXPECT_EQ(slot[8], 'A');  // tail of the longer command, behind the two NULs
  EXPECT_EQ(frame::read_next_command(b.get()), "kx.exe");
}

TEST(CommandSlots, ACommandThatDoesNotFitIsRefusedAndTouchesNothing) {
  auto b = platform::Block::in_memory();
  ASSERT_TRUE(frame::write_return_command(b.get(), "VELDA.EXE A"));
  std::string fits(124, 'x'), too_long(125, 'x');
  EXPECT_TRUE(frame::write_next_command(b.get(), fits));
  EXPECT_EQ(b->data()[125], 0);
  EXPECT_FALSE(frame::write_next_command(b.get(), too_long));
  EXPECT_FALSE(frame::write_return_command(b.get(), too_long));
  EXPECT_EQ(frame::read_return_command(b.get()), "VELDA.EXE A");
  EXPECT_EQ(b->data()[platform::block_at::signature], 0xAA);
  // No block: nothing happens.
  EXPECT_TRUE(frame::write_next_command(nullptr, "x"));
}

TEST(ProgramId, WrittenOnlyWithSignature) {
  auto b = platform::Block::in_memory();
  frame::set_program_id(b.get(), 12);
  EXPECT_EQ(b->data()[platform::block_at::program_id], 12);
  b->data()[platform::block_at::signature] = 0;
  frame::set_program_id(b.get(), 171);
  EXPECT_EQ(b->data()[platform::block_at::program_id], 12);
}
