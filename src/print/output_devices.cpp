/*
 * Sends print bytes to a sink picked from a device name, a DOS path or a fixed output file. open()
 * chooses the sink, write() and flush() pass their outcome to settle(), which asks the user about
 * a failure and then retries or drops the sink, and close() flushes before it closes. While the
 * printer is open, the console holds a hook into this object, so each way out has to clear it.
 */
#include "print/output_devices.h"

#include <cctype>
#include <cerrno>

#include "console/screen_output.h"
#include "platform/drive_environment.h"
#include "platform/process.h"
#include "print/critical_error.h"
#include "print/docommand.h"
#include "print/messages.h"
#include "print/print_menus.h"
#include "print/replace.h"
#include "print/text_case.h"

namespace print {

namespace {

// An N in queue_f counts as queuing, in either case, unless queue_pak_running is set. open() then
// reports success without making a sink.
bool queuing(const PrintContext& ctx) {
  return (ctx.st.queue_f == 'N' || ctx.st.queue_f == 'n') && !ctx.queue_pak_running;
}

}  // namespace

// One closing colon is dropped, so "lpt1:" matches as LPT1. `canonical` is written only on a
// match.
bool is_device_name(std::string_view name, std::string* canonical) {
  std::string u = upper(name);
  if (!u.empty() && u.back() == ':') u.pop_back();
  for (const char* d : {"CON", "PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2"}) {
    if (u == d) {
      if (canonical) *canonical = u;
      return true;
    }
  }
  return false;
}

// An empty result means refused or not mapped. The slash test keeps host paths out, which
// host_target() lets through for [devices].
std::string safe_host_path(const PrintContext& ctx, std::string_view dos_name) {
  if (dos_name.empty() || dos_name.find('|') != std::string_view::npos || dos_name.find('/') != std::string_view::npos)
    return "";
  return ctx.program.fs.host_path(dos_name).value_or("");
}

std::string_view critical_error_text(int err) { return critical_error_name(critical_error_code(err)); }

DevicePrinter::DevicePrinter(PrintContext& ctx) : ctx_(ctx) {}

DevicePrinter::~DevicePrinter() {
  if (open_) ctx_.con().before_key_wait = nullptr;
}

std::string DevicePrinter::host_target(std::string_view path) const {
  // [devices] is the installation's own file: a host path is allowed there.
  if (!path.empty() && path[0] == '/') return std::string(path);
  return ctx_.program.fs.host_path(path).value_or("");
}

// The value is a kind, blanks and the rest, as in "file C:\OUT.TXT". A spool's rest is a command
// line, so it leaves before the path lookup that file and pdf need.
std::unique_ptr<platform::PrintSink> DevicePrinter::mapped_sink(const std::string& device, std::string& why) {
  const auto devices = platform::environment_table(platform::kDevicesEnv);
  auto it = devices.find(device);
  if (it == devices.end()) {
    why = device + " is not mapped in [devices] of KEDGE.INI";
    return nullptr;
  }
  const std::string& value = it->second;
  const size_t blank = value.find(' ');
  const std::string kind = value.substr(0, blank);
  std::string rest = blank == std::string::npos ? "" : value.substr(value.find_first_not_of(' ', blank));
  if (kind == "spool") return platform::open_spool_sink(platform::split_command_line(rest), why);
  if (kind == "pdf") {
    // Only the part before the first dot is used: for report R12.TXT, "%R.PDF" becomes "R12.PDF".
    const std::string base = ctx_.report_name.substr(0, ctx_.report_name.find('.'));
    for (size_t at; (at = rest.find("%R")) != std::string::npos;) rest.replace(at, 2, base);
  }
  const std::string host = host_target(rest);
  if (host.empty()) {
    why = "no such path " + rest;
    return nullptr;
  }
  if (kind == "pdf") return platform::open_pdf_sink(host, why);
  if (kind == "file") return platform::open_append_sink(host, why);
  why = device + " = " + value + " is not spool, file or pdf";
  return nullptr;
}

// `handle` tells a device name from a file path, also when opening fails, because open() words its
// fault by it.
std::unique_ptr<platform::PrintSink> DevicePrinter::open_sink(const std::string& device, std::string& why, bool& handle) {
  std::string canonical;
  handle = is_device_name(device, &canonical);
  if (handle) return mapped_sink(canonical, why);
  const std::string host = safe_host_path(ctx_, device);
  if (host.empty()) {
    why = "not a DOS path through the drive map: " + device;
    return nullptr;
  }
  return platform::open_append_sink(host, why);
}

Fault DevicePrinter::open() {
  if (queuing(ctx_)) return std::nullopt;
  std::string why;
  // An override comes first, then the output file of the options, then the device of the current
  // printer.
  if (ctx_.device_override.empty() && !ctx_.options.out_file.empty()) {
    handle_ = false;
    sink_ = platform::open_append_sink(ctx_.options.out_file, why);
    if (!sink_) return "prtopen() fopen error: " + why;
  } else {
    const std::string device = ctx_.device_override.empty() ? ctx_.printer.device : ctx_.device_override;
    sink_ = open_sink(device, why, handle_);
    if (!sink_) return std::string(handle_ ? "prtopen() open error: " : "prtopen() fopen error: ") + why;
  }
  open_ = true;
  ctx_.con().before_key_wait = [this] { flush(); };
  return std::nullopt;
}

// The hook goes before the last flush. The sink is moved out and open_ cleared before the sink
// closes, so that a failed close still leaves this object closed.
Fault DevicePrinter::close() {
  if (queuing(ctx_) || !open_) return std::nullopt;
  ctx_.con().before_key_wait = nullptr;
  flush();
  if (!open_) return std::nullopt;  // the flush failed and said so
  open_ = false;
  std::string why;
  auto sink = std::move(sink_);
  if (sink && !sink->close(why))
    return std::string(handle_ ? "prtclose() close error: " : "prtclose() fclose error: ") + why;
  return std::nullopt;
}

bool DevicePrinter::settle(bool ok, int err) {
  // While this is set, a flush() coming in through the key-wait hook returns at once instead of
  // entering the sink again from under the error box.
  settling_ = true;
  while (!ok) {
    const std::string device = ctx_.device_override.empty() ? ctx_.printer.device : ctx_.device_override;
    if (critical_error_box(ctx_, err, device, handle_) == 'R') {
      err = 0;
      ok = sink_->flush(err);  // the sink kept what it could not write
      continue;
    }
    // Any answer but R gives up: the sink goes, with what it still kept, and the state is that of
    // a closed printer before error() is shown.
    settling_ = false;
    open_ = false;
    sink_.reset();
    ctx_.con().before_key_wait = nullptr;
    error(ctx_, std::string(handle_ ? "prtstr() write error: " : "prtstr() fputs write error: ") +
                    platform::error_text(err));
    return false;
  }
  settling_ = false;
  return true;
}

void DevicePrinter::write(std::string_view bytes) {
  // With no open sink the bytes are dropped without a message.
  if (!open_ || !sink_) return;
  int err = 0;
  const bool ok = sink_->write(bytes, err);
  settle(ok, err);
}

void DevicePrinter::flush() {
  if (!open_ || !sink_ || settling_) return;
  int err = 0;
  const bool ok = sink_->flush(err);
  settle(ok, err);
}

// An empty body is skipped. The result is never a fault, as nothing docommand() does is reported
// here.
Fault DevicePrinter::run_command(const PakCommand& command) {
  if (!command.body().empty()) docommand(ctx_, command, command.body());
  return std::nullopt;
}

void DevicePrinter::show_printer() { show_top_line(ctx_); }

}  // namespace print
