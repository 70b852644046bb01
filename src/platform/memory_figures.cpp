/*
 * Takes a fresh reading on each call: glibc's own allocator counters through mallinfo2, and the
 * kernel's MemAvailable row by scanning /proc/meminfo.
 */
#include "platform/memory_figures.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace platform {

HeapFigures heap_figures() {
  const struct mallinfo2 heap = mallinfo2();
  return {heap.fordblks, heap.arena};
}

long available_memory_kb() {
  std::ifstream in("/proc/meminfo");
  std::string name;
  long value = 0;
  std::string unit;
  while (in >> name >> value >> unit)
    if (name == "MemAvailable:") return value;
  return 0;
}

}  // namespace platform
