#pragma once
// What the compressed-file command-line tools share: their arguments, their
// failure report, and the temporary file that every output goes through, so
// that a failure never leaves a half-written target.
#include <memory>
#include <string>

#include "platform/safe_writer.h"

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

// Where a tool's output is built: through the safe writer beside the target,
// so that a failure never leaves a half-written target and a replaced one
// keeps its mode; for standard output, a temporary that is copied out at the
// end. Whatever is not delivered is removed.
class CfOutput {
 public:
  CfOutput(const std::string& target, const char* program);
  ~CfOutput();
  CfOutput(const CfOutput&) = delete;
  CfOutput& operator=(const CfOutput&) = delete;

  bool ok() const;                  // the temporary could be made
  const std::string& temp() const;  // the file the tool writes to, by name
  // Synced and renamed over the target, or copied to standard output; errno
  // says why not. The tool closes its own handle of temp() first. A target in
  // place that the disk did not confirm is delivered, and told on stderr.
  bool deliver();

 private:
  std::string target_;
  const char* program_;
  std::unique_ptr<platform::SafeWriter> writer_;
};

// "cannot write TARGET: reason" (errno's), for a failed delivery.
std::string cf_write_error(const std::string& target);

}  // namespace codec
