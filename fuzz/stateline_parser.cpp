// Feeds arbitrary text to the stateline checks and parser; whatever parses
// must build again into a stateline that parses to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tamsu/queue/stateline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string keys;
  if (!tamsu::stateline_menu_keys(input, keys) && keys.size() >= input.size()) std::abort();
  const int configs = 1 + static_cast<int>(size % 5);
  tamsu::PrintState st;
  if (tamsu::get_stateline_data(input, configs, st)) return 0;
  if (st.stateline != input) std::abort();
  if (tamsu::build_stateline(st, 'J')) std::abort();
  const std::string built = st.stateline;
  tamsu::PrintState again;
  if (tamsu::get_stateline_data(built, configs, again)) std::abort();
  if (tamsu::build_stateline(again, 'J') || again.stateline != built) std::abort();
  return 0;
}
