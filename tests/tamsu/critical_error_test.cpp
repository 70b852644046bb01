// A failed output write: the critical-error box, R retries, F fails the write.
#include <gtest/gtest.h>

#include <cerrno>

#include "tamsu/interpreter/docommand.h"
#include "tamsu/menus/critical_error.h"
#include "tamsu_install.h"

namespace {

TEST(CriticalError, TheErrorTextByErrno) {
  struct Case {
    int err;
    const char* text;
  };
  for (const Case& c : {Case{ENOSPC, "WRITE FAULT"}, Case{EIO, "WRITE FAULT"}, Case{EROFS, "WRITE-PROTECTED"},
                        Case{EACCES, "GENERAL FAILURE"}, Case{EPIPE, "GENERAL FAILURE"}})
    EXPECT_EQ(tamsu::critical_error_name(tamsu::critical_error_code(c.err)), c.text) << c.err;
}

TEST(CriticalError, AFullDiskShowsTheBoxRetriesOnRAndFailsOnF) {
  tamsu_test::TamsuInstall install("critical_full");
  install.write_report("SMITH");
  std::vector<std::string> at_key;
  // The hook runs at each key read, before the key is taken, so at_key[i] is the screen on which
  // key i is about to be answered. The arguments of text_at are row, column and width: the heading
  // is 34 characters long.
  install.keys->on_read = [&](long) {
    at_key.push_back(install.keys->text_at(4, 19, 34) + "|" + install.keys->text_at(5, 23, 11) + "|" +
                     install.keys->text_at(20, 19, 30));
  };
  // 'x' is no answer and leaves the box up, 'r' repeats the write, which fails again and brings
  // the box back, and 'f' gives up.
  install.keys->push_keys({'x', 'r', 'f'});
  tamsu::RunOptions options;
  // On Linux this device opens normally and refuses each write with ENOSPC, so the failure comes
  // from the system itself.
  options.out_file = "/dev/full";
  EXPECT_EQ(install.run_tamsu(
                {"SMITH"},
                [](tamsu::PrintContext& ctx) {
                  ctx.hooks.menu_loop = [](tamsu::PrintContext& x) {
                    tamsu::port_open(x);
                    tamsu::prtstr(x, "page");
                  };
                },
                options),
            -1);
  const std::string box = " The following error has occurred:|WRITE FAULT|        (R)etry (F)ail (Q)uit?";
  // An assertion, because the lines below index three entries. More reads are allowed, since keys
  // may also be waited for after the box.
  ASSERT_GE(at_key.size(), 3u);
  EXPECT_EQ(at_key[0], box);  // 'x' beeps
  EXPECT_EQ(at_key[1], box);
  EXPECT_EQ(at_key[2], box);  // R tried again, and the write failed again
  EXPECT_NE(install.box_text().find("ERROR: prtstr() fputs write error: No space left on device."), std::string::npos)
      << install.box_text();
}

}  // namespace
