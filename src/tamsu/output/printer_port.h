#pragma once
// The printer as the core of TAMSU sees it: open, close and one printer command.
// The output devices fill it in; a recording port stands in for tests.
#include <string>
#include <string_view>

#include "tamsu/fault.h"

namespace tamsu {

struct PakCommand;

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool is_open() const = 0;
  // prtopen and prtclose; a fault ends TAMSU with an error box.
  virtual Fault open() = 0;
  virtual Fault close() = 0;
  // One command of a printer slot or a PAK device command (docommand).
  virtual Fault run_command(const PakCommand& command) = 0;
  // prtstr / prt_fwrite: bytes to the open output.
  virtual void write(std::string_view) {}
  // Buffered bytes go out now (at a page end); a failure shows as a write's would.
  virtual void flush() {}
  // The current printer changed: the status line and the configuration list show it.
  virtual void show_printer() {}
  // The open job began as PostScript ("%!"): pages of ours are drawn, not typed.
  virtual bool postscript_job() const { return false; }
  // Another copy of the report begins in the open job: its pages count from 1.
  virtual void start_copy() {}
  // The pages that follow come from the block at `place` of the PAK as its
  // file gives them: the report's own order, whatever order they print in.
  virtual void start_block(int /*place*/) {}
};

// Until the output devices exist: nothing is opened and nothing is printed.
class NoPrinter : public PrinterPort {
 public:
  bool is_open() const override { return open_; }
  Fault open() override {
    open_ = true;
    return std::nullopt;
  }
  Fault close() override {
    open_ = false;
    return std::nullopt;
  }
  Fault run_command(const PakCommand&) override { return std::nullopt; }

 private:
  bool open_ = false;
};

}  // namespace tamsu
