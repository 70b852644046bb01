#pragma once
// Block files: a store file of one document with one string, the block's
// lines joined: a paragraph's end gives CR LF, any other line that does not
// end in a blank one blank.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "platform/dosfs.h"

namespace text {

struct BlockLine {
  std::string text;
  bool hard_end = false;
  bool operator==(const BlockLine&) const = default;
};

std::string encode_block_file(const std::vector<BlockLine>& lines);
// The lines of a block file; nullopt when its header is not 511. Lines over
// 77 characters come back as they are (the caller refills them).
std::optional<std::vector<BlockLine>> decode_block_file(std::string_view bytes);

// `unconfirmed`, when given, tells a file in place that the disk did not confirm.
bool write_block_file(const platform::DosFs& fs, std::string_view path, const std::vector<BlockLine>& lines,
                      bool* unconfirmed = nullptr);
std::optional<std::vector<BlockLine>> read_block_file(const platform::DosFs& fs, std::string_view path);

inline constexpr std::string_view kWriteBlockPrompt = "Write Block Name:";
inline constexpr std::string_view kReadBlockPrompt = "Read Block Name:";
inline constexpr std::string_view kPrintBlockPrompt = "Print Block Name:";
inline constexpr std::string_view kDeleteBlockPrompt = "Delete Block Name:";

// The block-name prompt: a list of the block files of the pattern's
// directory and a name typed. `pattern` starts as doc_path + "*." + the store
// extension. The full path, or empty for Esc. Restricted (writing, deleting):
// letters and digits only.
std::string block_name(console::Console& con, const platform::DosFs& fs, std::string pattern, std::string_view prompt,
                       bool restricted);

}  // namespace text
