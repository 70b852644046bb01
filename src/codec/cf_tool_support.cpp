/*
 * Wraps the work of a command-line tool: run_cf_tool turns the arguments into a CfToolArgs, calls
 * the work function and maps the outcome to an exit code. CfOutput gives that work a named
 * temporary to fill, and deliver() then either commits it or copies it out. Failures travel
 * through errno, so cf_write_error has to be called before anything else can change it.
 */
#include "codec/cf_tool_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/file_handle.h"
#include "platform/program_exit.h"

namespace codec {

namespace {

bool parse_args(int argc, char** argv, CfToolArgs& args) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--lzw")
      args.lzw = true;
    else if (a.size() > 1 && a[0] == '-')
      return false;
    else
      names.push_back(a == "-" ? "" : a);
  }
  // For the arguments "- x", names holds "" and "x": input stays standard input and output is x.
  if (names.size() > 2) return false;
  if (names.size() > 0) args.in = names[0];
  if (names.size() > 1) args.out = names[1];
  return true;
}

bool copy_to_stdout(const std::string& name) {
  platform::FileHandle f(std::fopen(name.c_str(), "rb"));
  if (!f) return false;
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f.get())) > 0;)
    if (std::fwrite(buffer.data(), 1, n, stdout) != n) {
      ok = false;
      break;
    }
  // fread gives 0 at the end and on a read error alike; only ferror tells a short copy from a
  // whole one.
  ok = ok && !std::ferror(f.get());
  f.reset();
  // Buffered bytes may fail only here, so the flush counts towards the result.
  return std::fflush(stdout) == 0 && ok;
}

}  // namespace

int run_cf_tool(const char* program, int argc, char** argv, int (*work)(const CfToolArgs&)) {
  CfToolArgs args;
  if (!parse_args(argc, argv, args)) {
    std::fprintf(stderr, "usage: %s [--lzw] [IN [OUT]]\n", program);
    return 2;
  }
  try {
    return work(args);
  } catch (const platform::ProgramExit& e) {
    return cf_tool_fail(program, e.text);
  }
}

int cf_tool_fail(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  return 1;
}

// Only the pointer to program is kept, so the string must outlive this object.
CfOutput::CfOutput(const std::string& target, const char* program) : target_(target), program_(program) {
  // Standard output: a temporary of ours in the temporary folder, copied out
  // at the end and never renamed anywhere.
  const std::string place = target.empty() ? (std::filesystem::temp_directory_path() / program).string() : target;
  writer_ = std::make_unique<platform::SafeWriter>(place);
}

CfOutput::~CfOutput() = default;

bool CfOutput::ok() const { return writer_->ok(); }

const std::string& CfOutput::temp() const { return writer_->temp_path(); }

bool CfOutput::deliver() {
  if (target_.empty()) return copy_to_stdout(writer_->temp_path());
  if (!writer_->commit()) {
    errno = writer_->error();
    return false;
  }
  // The target is already replaced at this point, hence a warning and not a failure.
  if (writer_->unconfirmed())
    std::fprintf(stderr, "%s: %s: %s\n", program_, target_.c_str(),
                 std::string(platform::kUnconfirmedSaveText).c_str());
  return true;
}

std::string cf_write_error(const std::string& target) {
  // Taken first, since building the string may change errno.
  const int e = errno;
  return "cannot write " + (target.empty() ? std::string("standard output") : target) + ": " + std::strerror(e);
}

}  // namespace codec
