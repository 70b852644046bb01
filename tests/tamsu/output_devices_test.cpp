// The printer port on a file of the report's own: a job that the disk does not
// confirm is in place, and the user is told so.
#include "tamsu/output/output_devices.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "tamsu/interpreter/docommand.h"
#include "tamsu_install.h"

namespace {

TEST(OutputDevices, AReportDocumentTheDiskDidNotConfirmIsKeptAndTold) {
  tamsu_test::TamsuInstall install("devices_unconfirmed");
  install.write_report("SMITH");
  std::string box;
  install.keys->on_read = [&](long) {
    if (box.empty()) box = install.box_text();
  };
  install.keys->push_keys({key::Enter});
  platform::ScopedIoFault fault([](platform::IoOp op, const char* path) {
    const std::string_view p = path;
    return op == platform::IoOp::sync_dir && p.ends_with("/PRINT/") ? EIO : 0;
  });
  EXPECT_EQ(install.run_tamsu({"SMITH"},
                              [](tamsu::PrintContext& ctx) {
                                ctx.hooks.menu_loop = [](tamsu::PrintContext& x) {
                                  x.device_override = "C:\\PRINT\\%R.TXT";
                                  tamsu::port_open(x);
                                  tamsu::prtstr(x, "page");
                                  tamsu::port_close(x);
                                };
                              }),
            0);
  EXPECT_EQ(install.read("PRINT/SMITH.TXT"), "page");
  EXPECT_EQ(box, "WARNING: Saved; the disk did not confirm it - check the disk.");
}

}  // namespace
