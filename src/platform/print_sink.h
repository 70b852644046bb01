#pragma once
// Where one print job goes on the host: a file appended to, a spool program
// fed on its stdin, or a PDF made by Ghostscript from the job's PostScript.
// What a started program prints is kept off the screen; a failure ends in
// its last line.
// Every program is started by argv, never through a shell.
#include <sys/types.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PrintSink {
 public:
  virtual ~PrintSink() = default;
  // Takes every byte; false with errno when it cannot (a short write is a
  // failure). A buffering sink may keep them until flush: a failure then
  // leaves the unwritten rest in the buffer, and flush tries it again.
  virtual bool write(std::string_view bytes, int& err) = 0;
  virtual bool flush(int& err) {
    (void)err;
    return true;
  }
  // Ends the job; false with the reason ("lp exited 1").
  virtual bool close(std::string& why) = 0;
  // After a close that put a document in place: the disk did not confirm it.
  virtual bool unconfirmed() const { return false; }
};

// Each gives nullptr with the reason when the output cannot be opened. The
// file sink buffers up to kPrintBufferBytes between flushes.
inline constexpr size_t kPrintBufferBytes = 64 * 1024;
std::unique_ptr<PrintSink> open_append_sink(const std::string& host_path, std::string& why);
// The file is replaced at close, through the safe writer: one document per job.
std::unique_ptr<PrintSink> open_replace_sink(const std::string& host_target, std::string& why);
std::unique_ptr<PrintSink> open_spool_sink(const std::vector<std::string>& argv, std::string& why);
// The job is kept and handed to gs at close; the PDF is written beside the
// target and renamed into place only when gs succeeds.
std::unique_ptr<PrintSink> open_pdf_sink(const std::string& host_target, std::string& why);

// The Ghostscript command line of a PDF job.
std::vector<std::string> pdf_command(const std::string& host_output);

// The text of an errno for messages.
std::string error_text(int err);

}  // namespace platform
