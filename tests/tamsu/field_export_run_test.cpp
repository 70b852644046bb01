// The field export file that TAMSU writes beside the report for the run, and removes after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backend.h"
#include "tamsu/pages/field_export.h"
#include "tamsu/pages/page_job.h"
#include "tamsu_install.h"

using tamsu_test::TamsuInstall;

TEST(FieldExportRun, TheReportsExportFileHasItsLinesWhileThePrintRuns) {
  TamsuInstall install("tamsu_export");
  install.write_report("SMITH", "", 42);
  std::string seen;
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [&](tamsu::PrintContext& ctx) {
                                ctx.hooks.menu_loop = [&](tamsu::PrintContext&) {
                                  // The file exists only during the run, so its content is copied
                                  // here, from inside the menu hook, and examined afterwards.
                                  seen = install.read("DATA/SMITH.RPS");
                                };
                              }),
            0);
  // Each line ends in a newline, the last one too, so the number of newlines is the number of
  // lines.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), tamsu::kFieldExportLines);
  // Line 15: the client number of the report's header.
  size_t at = 0;
  for (int line = 1; line < 15; ++line) at = seen.find('\n', at) + 1;
  EXPECT_EQ(seen.substr(at, seen.find('\n', at) - at), "42");
  EXPECT_FALSE(install.exists("DATA/SMITH.RPS"));
}

// A terminal that closes (a hang-up) while the menu waits ends TAMSU past its
// usual way out: the export file goes all the same.
TEST(FieldExportRun, TheExportFileIsRemovedWhenTheTerminalClosesMidRun) {
  TamsuInstall install("tamsu_export_closed");
  install.write_report("SMITH");
  // Set just before the throw, it proves that the file had been written; without it the last check
  // would also pass for a file that never existed.
  bool was_there = false;
  EXPECT_THROW(install.run_tamsu({"SMITH"},
                                 [&](tamsu::PrintContext& ctx) {
                                   ctx.hooks.menu_loop = [&](tamsu::PrintContext&) {
                                     was_there = install.exists("DATA/SMITH.RPS");
                                     // The exception leaves through run_tamsu and reaches the
                                     // test, so no code after the menu call runs on the normal
                                     // path; the removal has to happen while the stack unwinds.
                                     throw platform::InputClosed();
                                   };
                                 }),
               platform::InputClosed);
  EXPECT_TRUE(was_there);
  EXPECT_FALSE(install.exists("DATA/SMITH.RPS"));
}

namespace {
// Records the printer commands a page runs.
class RecordingPort : public tamsu::PrinterPort {
 public:
  // Keeps a reference to the caller's string, which must therefore outlive the port.
  explicit RecordingPort(std::string& out) : out_(out) {}
  // Reporting the port as open from the start lets a page print without opening a device first.
  bool is_open() const override { return true; }
  tamsu::Fault open() override { return std::nullopt; }
  tamsu::Fault close() override { return std::nullopt; }
  tamsu::Fault run_command(const tamsu::PakCommand& command) override {
    // The angle brackets set commands apart from page text, as both end up in the same string in
    // the order they were sent.
    out_ += "<" + command.text + ">";
    return std::nullopt;
  }

 private:
  std::string& out_;
};
}  // namespace

TEST(FormPageRun, APageOfTheReportGoesToThePrinterWithItsLineFeeds) {
  TamsuInstall install("tamsu_page");
  install.write_report("SMITH");
  std::string bytes, undefined;
  install.run_tamsu({"SMITH"}, [&](tamsu::PrintContext& ctx) {
    ctx.hooks.port = std::make_unique<RecordingPort>(bytes);
    ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
      c.values.set_by_id("A-1-1", "F-9");
      c.values.set_by_id("A-1-14", "X");
      c.printer.print_mode = 3;
      c.printer.left_offset = 2;
      c.printer.check_char = '#';
      c.printer.commands[tamsu::lf_cmd].text = "C 10";
      tamsu::PageImage image;
      // Page text goes straight into the string that the port also writes to, so the order of text
      // and line feed commands can be checked.
      const auto out = tamsu::printer_output(
          c, [&](std::string_view s) { bytes += s; }, nullptr);
      EXPECT_TRUE(tamsu::print_form_page(c, image, 1, 1, out));
      undefined = bytes;
      // Emptied between the two pages, so that what page 5 sends is seen alone: nothing, although
      // the call succeeds.
      bytes.clear();
      EXPECT_TRUE(tamsu::print_form_page(c, image, 5, 0, out));
    };
  });
  // Row 1 has the three blanks that begin each row, 88 more and the value. Rows 2 to 5 are empty
  // but still need their line feed to reach row 6, where the X of A-1-14 appears as the check
  // character '#'. No line feed follows it, so the page ends at its last printed row.
  std::string expected = "   " + std::string(88, ' ') + "F-9<C 10>";
  for (int row = 2; row <= 5; ++row) expected += "   <C 10>";
  expected += "   " + std::string(70, ' ') + "#";
  EXPECT_EQ(undefined, expected);
  EXPECT_EQ(bytes, "");
}
