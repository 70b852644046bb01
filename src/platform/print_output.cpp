/*
 * Picks the host file that stands for the printer and appends print bytes to it. The choice
 * carries either a path or the reason for having none, and the append passes that reason on as its
 * own error. Each append opens and closes its own sink.
 */
#include "platform/print_output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/print_sink.h"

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
  // An empty dir is the drive's root: on drive C it gives C:\PRINTER.TXT, while dir DOCS gives
  // C:\DOCS\PRINTER.TXT.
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
  std::string why;
  auto sink = open_append_sink(out.host_path, why);
  if (!sink) {
    error = "Cannot open " + out.host_path + ": " + why;
    return false;
  }
  int err = 0;
  if (!sink->write(bytes, err)) why = error_text(err);
  std::string closing;
  // The sink buffers, so a short job reaches the file only here; an earlier write error keeps its
  // place as the reason.
  if (!sink->close(closing) && why.empty()) why = closing;
  if (!why.empty()) {
    error = "Cannot write " + out.host_path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace platform
