#pragma once
// TAMSU without a terminal or KEDGE:
//   tamsu --install DIR --print NAME [--pak L] [--config N] [--copies N]
//         [--out FILE] [--stateline TEXT]
// builds the launcher block from DIR's settings as KEDGE does and prints NAME.
#include <optional>
#include <string>
#include <vector>

#include "tamsu/print_context.h"

namespace launcher {

struct HeadlessPrint {
  std::string install_dir;
  std::string name;
  std::optional<std::string> stateline;  // argv[2]; none for a queue file
  tamsu::RunOptions options;
};

// The run a command line asks for; nullopt with a message for a usage error.
std::optional<HeadlessPrint> parse_headless_print(const std::vector<std::string>& args, std::string& error);

// True when the command line is the headless form (any of its options).
bool is_headless_print(const std::vector<std::string>& args);

// Runs it: exit code 0 when all was printed or queued, 1 otherwise, 2 for usage.
int headless_print_main(const std::vector<std::string>& args);

extern const char* const kHeadlessPrintUsage;

}  // namespace launcher
