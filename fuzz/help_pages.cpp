// Feeds arbitrary text to the help file builder. A build either fails with a
// line-numbered reason and no bytes, or gives whole pages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "report/help_pages.h"
#include "report/help_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const report::HelpBuild b = report::build_help_file(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!b.error.empty()) {
    if (!b.bytes.empty() || b.error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  if (b.bytes.size() != static_cast<size_t>(b.pages) * report::kHelpPageSize) std::abort();
  return 0;
}
