/*
 * Holds one process-wide hook; installing another replaces it, and an empty one makes io_fault
 * return 0.
 */
#include "platform/io_faults.h"

#include <cerrno>

namespace platform {

namespace {
IoFaultHook& hook() {
  static IoFaultHook h;
  return h;
}
}  // namespace

void set_io_fault_hook(IoFaultHook h) { hook() = std::move(h); }

int io_fault(IoOp op, const char* path) {
  if (!hook()) return 0;
  const int e = hook()(op, path);
  if (e != 0) errno = e;
  return e;
}

}  // namespace platform
