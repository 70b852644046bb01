// TAMSU's entry on an installation: whatever report name it is given, it
// starts, and hands back to the program that started it.
#include "print/print_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/launcher_block.h"
#include "frame/paths.h"
#include "frame/velda_install.h"
#include "platform/key_codes.h"

namespace {

using velda_test::VeldaInstall;

// The command that must stand in the next-command slot after each run, whether or not the report
// name was accepted.
constexpr const char* kWayBack = "C:\\BIN\\VELDA.EXE SMITH";

// One command line and the exit code it must give: 0 for an accepted name, 1 for a refused one.
struct Start {
  std::vector<std::string> args;
  int code;
};

// googletest finds this by its name and argument type when it prints a parameter. Cutting at 20
// characters keeps the 300-letter name readable.
void PrintTo(const Start& s, std::ostream* os) {
  *os << "args";
  for (const std::string& a : s.args) *os << " \"" << a.substr(0, 20) << "\"";
}

class TamsuStart : public ::testing::TestWithParam<Start> {};

TEST_P(TamsuStart, HandsBackWhateverTheName) {
  const Start s = GetParam();
  VeldaInstall install("tamsu_start");
  ASSERT_TRUE(frame::write_return_command(install.block.get(), kWayBack));
  // The slot starts with TAMSU's own command, so finding kWayBack there afterwards proves that
  // print_main replaced it.
  frame::write_next_command(install.block.get(), "C:\\BIN\\TAMSU.EXE SMITH");
  install.keys->push_key(key::Enter);  // "Hit RETURN when ready" after a bad name
  EXPECT_EQ(install.run(print::print_main, s.args), s.code);
  EXPECT_EQ(frame::read_next_command(install.block.get()), kWayBack);
  EXPECT_EQ(install.block->data()[platform::block_at::program_id], platform::kProgramId);
  const std::string line = install.keys->row_text(23);
  if (s.code == 0) {
    EXPECT_EQ(line.substr(0, 27), "Loading Previous Program...");
  } else {
    EXPECT_EQ(line.substr(0, std::string(frame::kBadReportName).size()), frame::kBadReportName);
    // The Enter pushed above must be used up by the prompt that follows the message; for accepted
    // names it is not checked.
    EXPECT_EQ(install.keys->keys_left(), 0u);
  }
}

// No argument at all is accepted, but an empty one is refused. DEFAULTS, with 8 characters, passes
// and TOOLONGNAME, with 11, does not; paths, drives, extensions, blanks, wildcards and control
// bytes are refused too. The arguments after SMITH do not change the outcome.
INSTANTIATE_TEST_SUITE_P(Names, TamsuStart,
                         ::testing::Values(Start{{}, 0}, Start{{"SMITH"}, 0}, Start{{"a_b-9"}, 0},
                                           Start{{"DEFAULTS"}, 0}, Start{{"SMITH", "stateline~x", "back"}, 0},
                                           Start{{""}, 1}, Start{{"../x"}, 1}, Start{{"TOOLONGNAME"}, 1},
                                           Start{{"A B"}, 1}, Start{{"C:SMITH"}, 1}, Start{{"SMITH.RPT"}, 1},
                                           Start{{"*"}, 1}, Start{{"x\\y"}, 1}, Start{{"\xff\x01"}, 1},
                                           Start{{std::string(300, 'A')}, 1}));

TEST(TamsuStartWithoutKedge, SaysSoAndWritesNoSlot) {
  VeldaInstall install("tamsu_alone");
  frame::write_next_command(install.block.get(), "untouched");
  // The test keeps its own pointer to the block, so it can still read the slot after the program
  // has lost the way to it.
  unsetenv(platform::kBlockEnv);
  install.keys->push_key(key::Enter);
  EXPECT_EQ(install.run(print::print_main, {"SMITH"}), 1);
  EXPECT_EQ(install.keys->row_text(23).substr(0, 19), "MUST RUN WITH KEDGE");
  // With no block to be found, the program must leave the slot alone, so the text written before
  // the run is still there.
  EXPECT_EQ(frame::read_next_command(install.block.get()), "untouched");
}

}  // namespace
