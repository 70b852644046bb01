/*
 * Finds the launcher block, and reads and writes the fields through which programs hand commands
 * and the current directory to each other. Apart from locate_block, the functions accept a null
 * block: readers then give empty text and writers change nothing, so a program running without a
 * block can call them unconditionally.
 */
#include "runtime/launcher_block.h"

#include <algorithm>

#include <cstdlib>
#include <cstring>

namespace frame {

BlockLookup locate_block(const char* block_path, const char* block_offset, uint8_t id,
                         std::unique_ptr<platform::Block>& out) {
  // Emptied first, so a failed lookup does not leave the caller holding an earlier block.
  out.reset();
  if (!block_path || !*block_path) return BlockLookup::missing;
  if (block_offset && *block_offset) {
    char* end = nullptr;
    // Base 0 also takes hexadecimal and octal, so "0x0" passes like "0"; trailing characters or
    // another number are refused.
    long offset = std::strtol(block_offset, &end, 0);
    if (*end != 0 || offset != 0) return BlockLookup::missing;
  }
  auto block = platform::Block::map_file(block_path);
  // The signature is tested before the id, so a file that is no block counts as missing and not as
  // an improper logon.
  if (!block || block->data()[platform::block_at::signature] != platform::kSignature) return BlockLookup::missing;
  if (block->data()[platform::block_at::program_id] != id) return BlockLookup::improper_logon;
  out = std::move(block);
  return BlockLookup::found;
}

// False means only that the text cannot be stored; a null block returns true.
static bool write_slot(platform::Block* block, size_t at, std::string_view text) {
  if (!block) return true;
  // With a slot of 126 bytes the limit is 124: such a text fills bytes 0 to 123 and the two NULs
  // take 124 and 125.
  if (text.size() > kCommandMax || text.find('\0') != std::string_view::npos) return false;
  uint8_t* slot = block->data() + at;
  std::memcpy(slot, text.data(), text.size());
  slot[text.size()] = 0;
  slot[text.size() + 1] = 0;
  block->sync();
  return true;
}

bool write_next_command(platform::Block* block, std::string_view text) {
  return write_slot(block, platform::block_at::next_command, text);
}

bool write_return_command(platform::Block* block, std::string_view text) {
  return write_slot(block, platform::block_at::return_command, text);
}

std::string read_return_command(const platform::Block* block) {
  if (!block) return {};
  return platform::read_text(const_cast<platform::Block*>(block)->data() + platform::block_at::return_command,
                             platform::kCommandSlot);
}

void write_current_dir(platform::Block* block, std::string_view dir) {
  if (!block) return;
  uint8_t* at = block->data() + platform::block_at::current_dir;
  // The whole field is zeroed first, so a shorter path leaves no tail of a longer one behind it.
  std::fill_n(at, platform::block_at::current_dir_size, 0);
  platform::write_text(at, platform::block_at::current_dir_size, dir);
}

std::string read_current_dir(const platform::Block* block) {
  if (!block) return {};
  return platform::read_text(const_cast<platform::Block*>(block)->data() + platform::block_at::current_dir,
                             platform::block_at::current_dir_size);
}

std::string read_next_command(const platform::Block* block) {
  if (!block) return {};
  return platform::read_text(const_cast<platform::Block*>(block)->data() + platform::block_at::next_command,
                             platform::kCommandSlot);
}

void clear_next_command(platform::Block* block) {
  // Wipes the whole slot, whereas write_slot leaves the bytes after its second NUL as they were.
  if (block) std::memset(block->data() + platform::block_at::next_command, 0, platform::kCommandSlot);
}

void set_program_id(platform::Block* block, uint8_t id) {
  // Without the signature the id byte is left alone.
  if (block && block->data()[platform::block_at::signature] == platform::kSignature)
    block->data()[platform::block_at::program_id] = id;
}

}  // namespace frame
