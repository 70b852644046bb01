#pragma once
// A test hook in front of every system call that the safe writer and the
// file readers make, so that tests can fail one of them with a chosen errno or
// kill the process just before it. Without a hook installed nothing changes.
#include <functional>

namespace platform {

enum class IoOp { open, read, write, sync, stat, chmod, link, rename, unlink, sync_dir, lock, close };

// Returns the errno to fail the call with, or 0 to make it.
using IoFaultHook = std::function<int(IoOp op, const char* path)>;

void set_io_fault_hook(IoFaultHook hook);
// Asked before each call: 0 to go on, else the errno to fail with (errno is set).
int io_fault(IoOp op, const char* path);

// Installs a hook for one scope.
class ScopedIoFault {
 public:
  explicit ScopedIoFault(IoFaultHook hook) { set_io_fault_hook(std::move(hook)); }
  ~ScopedIoFault() { set_io_fault_hook(nullptr); }
  ScopedIoFault(const ScopedIoFault&) = delete;
  ScopedIoFault& operator=(const ScopedIoFault&) = delete;
};

}  // namespace platform
