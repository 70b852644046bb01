#pragma once
// What the compressed-file command-line tools share: their arguments, their
// failure report, and the temporary file that every output goes through, so
// that a failure never leaves a half-written target.
#include <string>

namespace codec {

struct CfToolArgs {
  bool lzw = false;
  std::string in;   // empty: standard input
  std::string out;  // empty: standard output
};

// Parses "[--lzw] [IN [OUT]]" ("-" is the standard stream) and runs `work`.
// Other arguments give the usage line and code 2; a program exit becomes a
// failure report.
int run_cf_tool(const char* program, int argc, char** argv, int (*work)(const CfToolArgs&));

// Prints "program: message" and gives code 1.
int cf_tool_fail(const char* program, const std::string& message);

// A fresh empty file beside the target, so that the final rename stays on one
// disk; in the temporary directory, named after the program, when the target
// is standard output. Empty when none can be made.
std::string make_cf_temp(const std::string& target, const char* program);

// Hands on the finished temporary: synced and renamed over the target, or
// copied to standard output when there is none. The caller removes a
// temporary that is not renamed.
bool deliver_cf_temp(const std::string& temp, const std::string& target);

// "cannot write TARGET: reason" (errno's), for a failed delivery.
std::string cf_write_error(const std::string& target);

}  // namespace codec
