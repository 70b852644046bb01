#pragma once
// The printer as the core of TAMSU sees it: open, close and one printer command.
// The output devices fill it in; a recording port stands in for tests.
#include <string>
#include <string_view>

namespace print {

struct PakCommand;

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool is_open() const = 0;
  virtual void open() = 0;   // prtopen
  virtual void close() = 0;  // prtclose
  // One command of a printer slot or a PAK device command (docommand).
  virtual void run_command(const PakCommand& command) = 0;
  // prtstr / prt_fwrite: bytes to the open output.
  virtual void write(std::string_view) {}
  // The current printer changed: the status line and the configuration list show it.
  virtual void show_printer() {}
};

// Until the output devices exist: nothing is opened and nothing is printed.
class NoPrinter : public PrinterPort {
 public:
  bool is_open() const override { return open_; }
  void open() override { open_ = true; }
  void close() override { open_ = false; }
  void run_command(const PakCommand&) override {}

 private:
  bool open_ = false;
};

}  // namespace print
