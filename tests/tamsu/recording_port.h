#pragma once
// A printer that records what TAMSU sends it, for the interpreter's and
// docommand's tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tamsu/interpreter/docommand.h"
#include "tamsu/interpreter/interpreter.h"
#include "tamsu/output/printer_port.h"
#include "tamsu_install.h"

namespace tamsu_test {

// Writes "[" and "]" for open and close, the bytes, and "P<n>" per page.
class RecordingPort : public tamsu::PrinterPort {
 public:
  RecordingPort(tamsu::PrintContext& ctx, std::string& log) : ctx_(ctx), log_(log) {}
  bool is_open() const override { return open_; }
  tamsu::Fault open() override {
    open_ = true;
    log_ += '[';
    return std::nullopt;
  }
  tamsu::Fault close() override {
    if (!open_) return std::nullopt;
    open_ = false;
    log_ += ']';
    return std::nullopt;
  }
  tamsu::Fault run_command(const tamsu::PakCommand& c) override {
    if (!c.body().empty()) tamsu::docommand(ctx_, c, c.body());
    return std::nullopt;
  }
  void write(std::string_view bytes) override { log_ += bytes; }

 private:
  tamsu::PrintContext& ctx_;
  std::string& log_;
  bool open_ = false;
};

// Configuration 1 is kind 0, configuration 2 kind 3, both on paper 0. The
// printer's start command writes "<", its end command ">".
inline const char* kFourKinds =
    "V 071387\n"
    "N 1 0 0 0\nN 1 0 0 3\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n"
    "T FINAL\nT 1\nT NOQUEUE\nT NORMAL\nT SPAWN\n*\n"
    "T Recorder\nT C:\\PRINT\\OUT.TXT\n"
    "C 60\nC 62\nC\nC\nC\nC\nC\nB\nB\nB\nB\nN 88 0 0 0\n*\n"
    "*\n"
    "T Text\nT File\nT Printer\nT Laser\n*\n*\nT Sheet\n*\nT Letter\n*\n";

// A printer that runs alignment commands (print mode 2) with `offset` columns
// of left offset; its carriage return, line feed and stop commands write "\r",
// "\n" and "!", its start and end commands "<" and ">".
inline std::string aligning_pcd(int offset) {
  return "V 071387\n"
         "N 1 0 0 0\nN 1 0 0 3\nN 0 0 0 0\nN 0 0 0 0\nN 0 0 0 0\n*\n"
         "T FINAL\nT 1\nT NOQUEUE\nT NORMAL\nT SPAWN\n*\n"
         "T Recorder\nT C:\\PRINT\\OUT.TXT\n"
         "C 60\nC 62\nC\nC\nC 13\nC 10\nC 33\nB\nB\nB\nB\nN 88 " +
         std::to_string(offset) + " 2 0\n*\n*\nT Text\nT File\nT Printer\nT Laser\n*\n*\nT Sheet\n*\nT Letter\n*\n";
}

// Runs the A PAK made of `blocks` on report SMITH with the recording printer
// (doprint mode -1) and the PCD `pcd`; returns the record. `setup` may change
// the context first.
inline std::string run_blocks(TamsuInstall& install, const std::string& blocks, char copies = '1', int config = 1,
                              const std::function<void(tamsu::PrintContext&)>& setup = {},
                              const tamsu::RunOptions& options = {}, const std::string& pcd = kFourKinds) {
  install.write("PAK/vurl.pcd", pcd);
  install.write("PAK/1025-A.PAK", "V 071387\nT Test\n" + blocks);
  install.write_report("SMITH");
  std::string log;
  install.run_tamsu(
      {"SMITH"},
      [&](tamsu::PrintContext& ctx) {
        ctx.hooks.port = std::make_unique<RecordingPort>(ctx, log);
        ctx.hooks.print_form_page = [&log](tamsu::PrintContext&, int page, int extra) {
          log += "P" + std::to_string(page) + (extra ? "+" + std::to_string(extra) : "");
          return true;
        };
        ctx.hooks.menu_loop = [&](tamsu::PrintContext& x) {
          x.st.copies_key = copies;
          x.st.cur_config = config;
          if (setup) setup(x);
          tamsu::doprint(x, x.items[0].path, -1, false, 0, 0);
        };
      },
      options);
  return log;
}

}  // namespace tamsu_test
