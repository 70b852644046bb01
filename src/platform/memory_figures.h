#pragma once
// Memory figures for the programs' information screens.
#include <cstddef>

namespace platform {

struct HeapFigures {
  size_t free_bytes = 0;   // free inside the heap
  size_t arena_bytes = 0;  // taken from the system for the heap
};

HeapFigures heap_figures();
// Memory the system could give without swapping (MemAvailable), in KiB; 0 when unknown.
long available_memory_kb();

}  // namespace platform
