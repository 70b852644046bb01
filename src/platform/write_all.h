#pragma once
// The one loop that puts bytes into a file descriptor: a write may be cut
// short or interrupted by a signal, and either only means "go on".
#include <cstddef>
#include <string_view>

namespace platform {

struct WriteAllOptions {
  // On a non-blocking descriptor: how long to wait for room each time it is
  // full (-1 for as long as it takes, 0 to give up at once with EAGAIN).
  int wait_ms = -1;
  // When set, the fault hook is asked before every write, and no write is
  // larger than `piece`, so that tests can cut a file in its middle.
  const char* fault_path = nullptr;
  size_t piece = static_cast<size_t>(-1);
};

// Writes every byte. False with errno set when a write fails (a write that
// takes nothing counts as ENOSPC); *written, when given, says how many went.
bool write_all(int fd, std::string_view bytes, const WriteAllOptions& options = {}, size_t* written = nullptr);

}  // namespace platform
