#pragma once
// The queue run: every unmarked report name of a queue file is printed and
// marked; at the end every mark is cleared.
#include <string>
#include <string_view>
#include <vector>

#include "tamsu/print_context.h"

namespace tamsu {

inline constexpr size_t kQueueLineMax = 98;
inline constexpr unsigned char kDoneMark = 0x80;

// One line of the queue file: where it starts and its report name.
struct QueueEntry {
  size_t offset = 0;
  std::string name;  // without its line end
  bool done = false;
};

// The entries of a queue file's bytes. A last line without a line end keeps
// its last character; a line of any length is one entry.
std::vector<QueueEntry> queue_entries(std::string_view bytes);

void run_queue(PrintContext& ctx, const std::string& queue_name, const std::string& queue_path,
               std::vector<std::string>& args);

}  // namespace tamsu
