#pragma once
// Renumbering and alphabetizing a store: the complete new store is written
// beside the old one, checked, and only then renamed over it. Deleted
// documents disappear and the others are numbered without gaps.
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/dosfs.h"

namespace text {

// The error numbers shown in "...Error...(%4d)".
namespace rewrite_error {
inline constexpr int none = 0, no_memory = 1, bad_version = 2, short_header = 3, cannot_open = 4, write_failed = 5,
                     damaged = 6;
}

struct RewriteResult {
  int error = rewrite_error::none;
  int count = 0;             // documents in the new store
  bool unconfirmed = false;  // in place, but the disk did not confirm it
};

// Called with the number of the document being copied.
using RewriteProgress = std::function<void(int pass, int number)>;

// Keeps the documents that hold text, in their order. When none is left the
// store is removed.
RewriteResult renumber_store(const platform::DosFs& fs, std::string_view file, const RewriteProgress& progress = {});

// Orders the documents that hold text by their first non-empty character and
// then by their text from there (compare_length + 1 characters), without
// regard to case, each pass an exchange sort. Passes 1 and 2 sort, pass 3
// copies.
RewriteResult alphabetize_store(const platform::DosFs& fs, std::string_view file, size_t compare_length,
                                const RewriteProgress& progress = {});

}  // namespace text
