/*
 * Turns the bytes of a print job into writes on a sink picked when the job is opened: the run's
 * --out writer, a spool command, a PDF maker or a host file. DevicePrinter looks at the first
 * bytes to tell PostScript from text; text for anything but a PDF goes out at once, the rest is
 * held in job_ until close() frames it. Bytes leave through send() and flush(), which share
 * settle() for errors. The calls must run open(), then write() with its start marks, then close(),
 * because the offsets recorded by the marks refer to the job now held.
 */
#include "tamsu/output/output_devices.h"

#include <cctype>
#include <cerrno>

#include "console/screen_output.h"
#include "form/screen_directory.h"
#include "platform/drive_environment.h"
#include "platform/process.h"
#include "platform/safe_writer.h"
#include "report/abandoned_saves.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu/interpreter/replace.h"
#include "tamsu/menus/critical_error.h"
#include "tamsu/menus/messages.h"
#include "tamsu/menus/print_menus.h"
#include "tamsu/output/postscript_document.h"
#include "tamsu/pages/report_heading.h"
#include "tamsu/pak/text_case.h"

namespace tamsu {

namespace {

// The --out file's writer as the sink of each job of the run.
class OutFileSink : public platform::PrintSink {
 public:
  explicit OutFileSink(platform::SafeWriter& w) : w_(w) {}
  bool write(std::string_view bytes, int& err) override {
    if (w_.write(bytes)) return true;
    err = w_.error();
    return false;
  }
  bool close(std::string&) override { return true; }  // put in place when the run ends

 private:
  platform::SafeWriter& w_;
};

// While this is true, open() and close() succeed without touching a sink. A job opened under it
// leaves open_ false, so write() drops its bytes and the start marks are not recorded.
bool queuing(const PrintContext& ctx) {
  return (ctx.st.queue_f == 'N' || ctx.st.queue_f == 'n') && !ctx.queue_pak_running;
}

constexpr std::string_view kNoSpooler =
    "No print spooler (lp) here: pick configuration 4 for a PDF, or map LPT1 in KEDGE.INI";

void replace_report_name(std::string& path, const std::string& base) {
  for (size_t at; (at = path.find("%R")) != std::string::npos;) path.replace(at, 2, base);
}

// The title joins file number and address with a space, and uses one alone when the other is
// empty, so it has no stray blank.
DocumentInfo document_info(const PrintContext& ctx) {
  const ReportHeading h = report_heading(ctx.values);
  DocumentInfo info;
  info.title = h.file_number.empty() ? h.address : h.address.empty() ? h.file_number : h.file_number + " " + h.address;
  info.author = h.appraiser;
  info.subject = std::string(form::kFormTitle);
  info.file_number = h.file_number;
  return info;
}

}  // namespace

// One trailing colon is dropped before the comparison, so "LPT1:" gives LPT1. `canonical` is
// written only on a match.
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

// A name that is empty, holds '|' or '/', or has no host path gives "", which callers must test
// for before they open anything.
std::string safe_host_path(const PrintContext& ctx, std::string_view dos_name) {
  if (dos_name.empty() || dos_name.find('|') != std::string_view::npos || dos_name.find('/') != std::string_view::npos)
    return "";
  return ctx.program.fs.host_path(dos_name).value_or("");
}

std::string_view critical_error_text(int err) { return critical_error_name(critical_error_code(err)); }

void remove_cut_off_outputs(const PrintContext& ctx) {
  const std::string ext = ctx.program.settings().report_ext();
  auto sweep_beside = [&](const std::string& host) {
    if (host.empty()) return;
    const size_t slash = host.rfind('/');
    // Keeping the slash makes "/a/b.pdf" sweep "/a/" and a file in the root sweep "/"; a bare name
    // sweeps the current folder.
    report::remove_abandoned_saves(slash == std::string::npos ? "." : host.substr(0, slash + 1), ext, {});
  };
  for (const auto& [device, value] : ctx.program.table(platform::kDevicesEnv)) {
    const size_t blank = value.find(' ');
    const std::string kind = value.substr(0, blank);
    if (blank == std::string::npos || (kind != "file" && kind != "pdf")) continue;
    const std::string target = value.substr(value.find_first_not_of(' ', blank));
    // A %R in the target is left as it is, since only the folder in front of the file name is
    // used.
    sweep_beside(!target.empty() && target[0] == '/' ? target : ctx.program.fs.host_path(target).value_or(""));
  }
  sweep_beside(ctx.options.out_file);
}

DevicePrinter::DevicePrinter(PrintContext& ctx) : ctx_(ctx) {}

// The console's hook captures `this`, so it must not outlive the object. Bytes still held in job_
// are not sent here; only close() does that.
DevicePrinter::~DevicePrinter() {
  if (open_) ctx_.con().before_key_wait = nullptr;
}

// Cuts at the first dot, so "A12.B.C" gives "A12"; a name without a dot is used whole.
std::string DevicePrinter::report_base() const { return ctx_.report_name.substr(0, ctx_.report_name.find('.')); }

std::string DevicePrinter::host_target(std::string_view path) const {
  // [devices] is the installation's own file: a host path is allowed there.
  if (!path.empty() && path[0] == '/') return std::string(path);
  return ctx_.program.fs.host_path(path).value_or("");
}

// A value is a kind, blanks and a target. On failure the result is null and `why` holds the reason
// that open() appends to its fault text.
std::unique_ptr<platform::PrintSink> DevicePrinter::mapped_sink(const std::string& device, std::string& why) {
  const auto devices = ctx_.program.table(platform::kDevicesEnv);
  auto it = devices.find(device);
  if (it == devices.end()) {
    why = device + " is not mapped in [devices] of KEDGE.INI";
    return nullptr;
  }
  const std::string& value = it->second;
  const size_t blank = value.find(' ');
  const std::string kind = value.substr(0, blank);
  std::string rest = blank == std::string::npos ? "" : value.substr(value.find_first_not_of(' ', blank));
  if (kind == "spool") {
    const std::vector<std::string> argv = platform::split_command_line(rest);
    if (!argv.empty() && argv[0] == "lp" && !platform::program_on_path("lp")) {
      why = kNoSpooler;
      return nullptr;
    }
    return platform::open_spool_sink(argv, why);
  }
  // Only a pdf target has %R replaced here; a file target is opened under the name as written and
  // appended to.
  if (kind == "pdf") replace_report_name(rest, report_base());
  const std::string host = host_target(rest);
  if (host.empty()) {
    why = "no such path " + rest;
    return nullptr;
  }
  if (kind == "pdf") {
    pdf_ = true;
    return platform::open_pdf_sink(host, why);
  }
  if (kind == "file") return platform::open_append_sink(host, why);
  why = device + " = " + value + " is not spool, file or pdf";
  return nullptr;
}

std::unique_ptr<platform::PrintSink> DevicePrinter::open_sink(const std::string& device, std::string& why,
                                                              bool& handle) {
  std::string canonical;
  handle = is_device_name(device, &canonical);
  if (handle) return mapped_sink(canonical, why);
  // A file named after the report is that report's document: replaced per job.
  std::string name = device;
  // Must be tested before the replacement, which removes the marker.
  const bool per_report = name.find("%R") != std::string::npos;
  replace_report_name(name, report_base());
  const std::string host = safe_host_path(ctx_, name);
  if (host.empty()) {
    why = "not a DOS path through the drive map: " + name;
    return nullptr;
  }
  return per_report ? platform::open_replace_sink(host, why) : platform::open_append_sink(host, why);
}

Fault DevicePrinter::open() {
  if (queuing(ctx_)) return std::nullopt;
  std::string why;
  pdf_ = false;
  job_kind_ = Job::undecided;
  job_.clear();
  copy_starts_.clear();
  block_starts_.clear();
  // A device override wins over --out, which in turn wins over the printer's own device.
  if (ctx_.device_override.empty() && !ctx_.options.out_file.empty()) {
    handle_ = false;
    // A device or a pipe named by --out is written as it goes; a file is replaced at the end.
    if (ctx_.out_file)
      sink_ = std::make_unique<OutFileSink>(*ctx_.out_file);
    else
      sink_ = platform::open_append_sink(ctx_.options.out_file, why);
    if (!sink_) return "prtopen() fopen error: " + why;
  } else {
    const std::string device = ctx_.device_override.empty() ? ctx_.printer.device : ctx_.device_override;
    sink_ = open_sink(device, why, handle_);
    if (!sink_) return std::string(handle_ ? "prtopen() open error: " : "prtopen() fopen error: ") + why;
  }
  open_ = true;
  // Set only once a sink exists: what the sink holds is pushed out before the user is kept waiting
  // at a key.
  ctx_.con().before_key_wait = [this] { flush(); };
  return std::nullopt;
}

Fault DevicePrinter::close() {
  if (queuing(ctx_) || !open_) return std::nullopt;
  ctx_.con().before_key_wait = nullptr;
  // For text that was already sent, job_ is empty here, or holds a lone '%' that never grew enough
  // to be judged.
  if (job_kind_ == Job::postscript)
    send(frame_postscript(job_, document_info(ctx_), copy_starts_, block_starts_));
  else if (pdf_ && !job_.empty())
    send(text_pages_postscript(job_, document_info(ctx_), copy_starts_, block_starts_));
  else
    send(job_);
  job_.clear();
  copy_starts_.clear();
  block_starts_.clear();
  job_kind_ = Job::undecided;
  flush();
  if (!open_) return std::nullopt;  // a write failed and was reported
  open_ = false;
  std::string why;
  // Moving the sink out leaves sink_ empty even when closing fails, so the next open() starts
  // afresh.
  auto sink = std::move(sink_);
  if (sink && !sink->close(why))
    return std::string(handle_ ? "prtclose() close error: " : "prtclose() fclose error: ") + why;
  if (sink && sink->unconfirmed()) warning(ctx_, platform::kUnconfirmedSaveText);
  return std::nullopt;
}

void DevicePrinter::write(std::string_view bytes) {
  if (!open_ || !sink_) return;
  if (job_kind_ == Job::undecided) {
    job_.append(bytes);
    // A lone '%' could still begin "%!", so the choice waits for a second byte. "%!" makes the job
    // PostScript, "%A" makes it text, and a first byte such as 'A' decides at once.
    if (job_.size() < 2 && (job_.empty() || job_[0] == '%')) return;
    job_kind_ = is_postscript(job_) ? Job::postscript : Job::text;
    if (job_kind_ == Job::text && !pdf_) {
      const std::string pending = std::move(job_);
      job_.clear();
      send(pending);
    }
    return;
  }
  if (job_kind_ == Job::postscript || pdf_) {
    job_.append(bytes);
    return;
  }
  send(bytes);
}

// The mark is an offset into job_, so it has meaning only for jobs held until close; for text sent
// straight out job_ stays empty and the marks go unused.
void DevicePrinter::start_copy() {
  if (open_) copy_starts_.push_back(job_.size());
}

void DevicePrinter::start_block(int place) {
  if (open_) block_starts_.push_back({job_.size(), place});
}

// Bytes already seen decide the answer; the configuration's kind counts only while there are none.
// The range check has to come before config(n), as cur_config may lie outside the configurations
// in use.
bool DevicePrinter::postscript_job() const {
  constexpr int kLaser = 3;
  if (job_kind_ != Job::undecided || !job_.empty()) return job_kind_ == Job::postscript || is_postscript(job_);
  const int n = ctx_.st.cur_config;
  return n >= 1 && n <= ctx_.pcd.configs_in_use && ctx_.pcd.config(n).kind == kLaser;
}

void DevicePrinter::send(std::string_view bytes) {
  if (!open_ || !sink_ || bytes.empty()) return;
  int err = 0;
  const bool ok = sink_->write(bytes, err);
  settle(ok, err);
}

// R retries with flush(), not write(), because writing the same bytes again would print them
// twice. Any other answer drops the sink and the hook before the error is shown, so later writes
// do nothing and close() returns without a second report.
bool DevicePrinter::settle(bool ok, int err) {
  settling_ = true;
  while (!ok) {
    const std::string device = ctx_.device_override.empty() ? ctx_.printer.device : ctx_.device_override;
    if (critical_error_box(ctx_, err, device, handle_) == 'R') {
      err = 0;
      ok = sink_->flush(err);  // the sink kept what it could not write
      continue;
    }
    settling_ = false;
    open_ = false;
    sink_.reset();
    ctx_.con().before_key_wait = nullptr;
    error(ctx_,
          std::string(handle_ ? "prtstr() write error: " : "prtstr() fputs write error: ") + platform::error_text(err));
    return false;
  }
  settling_ = false;
  return true;
}

// Reaches only what the sink has been given; a job held in job_ stays there until close(). The
// settling_ test stops the box's own key wait from coming back in through the hook.
void DevicePrinter::flush() {
  if (!open_ || !sink_ || settling_) return;
  int err = 0;
  const bool ok = sink_->flush(err);
  settle(ok, err);
}

// An empty body is skipped, and the result is never a fault.
Fault DevicePrinter::run_command(const PakCommand& command) {
  if (!command.body().empty()) docommand(ctx_, command, command.body());
  return std::nullopt;
}

void DevicePrinter::show_printer() { show_top_line(ctx_); }

}  // namespace tamsu
