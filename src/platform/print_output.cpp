/*
 * Picks the destination for printed text and appends to it. default_print_output yields either a
 * host path or a reason, and append_print_output accepts that result unchecked: an empty path
 * becomes a false return with the stored reason. The file is opened and closed within each append,
 * so no descriptor outlives a call.
 */
#include "platform/print_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

PrintOutput default_print_output(const DosFs& fs) {
  PrintOutput out;
  if (const char* env = std::getenv(kPrinterEnv); env && *env) {
    std::string_view value = env;
    if (value.front() == '|' || value.back() == '|') {
      out.error = std::string(kPrinterEnv) + " must name a file, not a command";
      return out;
    }
    out.host_path = std::string(value);
    return out;
  }
  const char drive = fs.current_drive();
  const std::string dir = fs.current_dir(drive);
  // A separator is added only below the root: on drive C, dir "TMP" gives C:\TMP\PRINTER.TXT and
  // an empty dir gives C:\PRINTER.TXT.
  auto host = fs.host_path(std::string(1, drive) + ":\\" + dir + (dir.empty() ? "" : "\\") + kPrinterFile);
  if (!host) {
    out.error = std::string("No print output: drive ") + drive + ": is not mapped";
    return out;
  }
  out.host_path = *host;
  return out;
}

bool append_print_output(const PrintOutput& out, std::string_view bytes, std::string& error) {
  if (out.host_path.empty()) {
    error = out.error.empty() ? "No print output" : out.error;
    return false;
  }
  int fd = ::open(out.host_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "Cannot open " + out.host_path + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "Cannot write " + out.host_path + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // Some file systems report a lost write only here.
  if (::close(fd) != 0) {
    error = "Cannot write " + out.host_path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace platform
