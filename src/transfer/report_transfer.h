#pragma once
// A report out of the installation as JSON and back in, without a terminal:
//   kedge export [--install DIR] REPORT [OUT]
//   kedge import [--install DIR] IN REPORT [--force]
#include <string>
#include <vector>

namespace launcher {

extern const char* const kTransferUsage;

// args[0] is "export" or "import". Exit code 0 when done, 1 when refused (with
// the reason on stderr and nothing written), 2 for a wrong command line.
int report_transfer_main(const std::vector<std::string>& args);

}  // namespace launcher
