#pragma once
// prtopen .. prtclose: the output of one job. A DOS device name (LPT1, PRN ...)
// goes where KEDGE.INI's [devices] maps it; any other name is a DOS file,
// appended to, unless it names the report with %R: then each job replaces it.
// --out replaces the printer's device for a headless run. A PostScript job is
// kept whole and framed as one document at close; a text job sent to a PDF
// device becomes text pages of ours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_sink.h"
#include "tamsu/output/postscript_document.h"
#include "tamsu/print_context.h"

namespace tamsu {

// True for the eight DOS character device names (a trailing ':' allowed).
bool is_device_name(std::string_view name, std::string* canonical = nullptr);
// A file or device name of a PAK command: only a DOS path through the drive
// map, never a host path, a pipe or ".." above a root. The host path, or empty.
std::string safe_host_path(const PrintContext& ctx, std::string_view dos_name);
// The text of the critical-error box for an errno.
std::string_view critical_error_text(int err);

// At TAMSU's start: the temporaries that cut-off print files and PDFs left
// in the folders of the mapped devices and of the --out file.
void remove_cut_off_outputs(const PrintContext& ctx);

class DevicePrinter : public PrinterPort {
 public:
  explicit DevicePrinter(PrintContext& ctx);
  ~DevicePrinter() override;
  bool is_open() const override { return open_; }
  Fault open() override;
  Fault close() override;
  Fault run_command(const PakCommand& command) override;
  void write(std::string_view bytes) override;
  void flush() override;
  void show_printer() override;
  // Before its first bytes a job on a laser configuration (kind 3) is taken
  // for PostScript, so that a job that starts with a page of ours draws it.
  bool postscript_job() const override;
  void start_copy() override;
  void start_block(int place) override;

 private:
  std::unique_ptr<platform::PrintSink> open_sink(const std::string& device, std::string& why, bool& handle);
  std::unique_ptr<platform::PrintSink> mapped_sink(const std::string& device, std::string& why);
  std::string host_target(std::string_view path) const;
  // A failed write or flush: the critical-error box until it succeeds on R,
  // or the error that ends the output. True when the bytes are out.
  bool settle(bool ok, int err);
  std::string report_base() const;
  void send(std::string_view bytes);

  enum class Job { undecided, postscript, text };

  PrintContext& ctx_;
  std::unique_ptr<platform::PrintSink> sink_;
  bool open_ = false;
  bool handle_ = false;    // mode H (a device) rather than S (a file)
  bool settling_ = false;  // the box waits for a key: no flush from inside it
  bool pdf_ = false;       // the sink makes a PDF of PostScript
  Job job_kind_ = Job::undecided;
  std::string job_;                       // what is kept until close
  std::vector<size_t> copy_starts_;       // where in job_ each copy of the report begins
  std::vector<BlockStart> block_starts_;  // where in job_ each PAK block's pages begin
};

}  // namespace tamsu
