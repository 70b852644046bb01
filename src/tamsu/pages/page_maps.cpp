/*
 * Takes the maximum row over a map's records, stopping before the end record's row.
 */
#include "tamsu/pages/page_maps.h"

#include <algorithm>

namespace tamsu {

int last_map_row(std::span<const FField> map) {
  int last = 0;
  for (const FField& f : map) {
    if (f.format == kEndOfMap) break;
    last = std::max(last, static_cast<int>(f.row));
  }
  return last;
}

}  // namespace tamsu
