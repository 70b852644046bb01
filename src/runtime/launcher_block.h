#pragma once
// Finding the launcher parameter block and writing the two command slots.
#include <memory>
#include <string>
#include <string_view>

#include "platform/block.h"

namespace frame {

enum class BlockLookup { found, missing, improper_logon };

// The lookup of the block named by the environment (the PSP words' stand-in):
// no block file, an offset other than 0, or no signature is `missing`; a
// program id other than `id` is `improper_logon`.
BlockLookup locate_block(const char* block_path, const char* block_offset, uint8_t id,
                         std::unique_ptr<platform::Block>& out);

// Copies text into a slot with the extra NUL. A text that does not fit with
// both NULs is refused (false) and the slot is left untouched. No block: nothing.
bool write_next_command(platform::Block* block, std::string_view text);
bool write_return_command(platform::Block* block, std::string_view text);
std::string read_return_command(const platform::Block* block);
std::string read_next_command(const platform::Block* block);
void clear_next_command(platform::Block* block);
void set_program_id(platform::Block* block, uint8_t id);
// The DOS current directory a program leaves for the next one; empty when
// none was left. No block: nothing.
void write_current_dir(platform::Block* block, std::string_view dir);
std::string read_current_dir(const platform::Block* block);

// Longest command a slot takes (both NULs included in the 126 bytes).
inline constexpr size_t kCommandMax = platform::kCommandSlot - 2;

}  // namespace frame
