/*
 * Checks where print jobs go and how they are written. default_print_output chooses the host file
 * from the environment variable or, without it, from the current DOS directory;
 * append_print_output then adds a job to that file or returns false with a message.
 */
#include "platform/print_output.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct PrintOutputTest : ::testing::Test {
  PrintOutputTest() {
    std::filesystem::create_directories(root + "/WORK");
    fs.map_drive('C', root);
    fs.set_current_drive('C');
    fs.set_current_dir('C', "\\WORK");
    // A value from the shell that runs the tests would redirect the jobs of the first test.
    unsetenv(platform::kPrinterEnv);
  }
  ~PrintOutputTest() override { unsetenv(platform::kPrinterEnv); }
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  test_support::TempDir temp_folder{"print_output_test"};
  // Built from temp_folder, so it must stay declared after it.
  std::string root = temp_folder.str();
  platform::DosFs fs;
};

TEST_F(PrintOutputTest, WithoutTheVariableJobsAppendToPrinterTxtInTheCurrentDirectory) {
  const auto out = platform::default_print_output(fs);
  EXPECT_EQ(out.host_path, root + "/WORK/PRINTER.TXT");
  std::string error;
  ASSERT_TRUE(platform::append_print_output(out, "one\n", error)) << error;
  ASSERT_TRUE(platform::append_print_output(out, "two\n", error)) << error;
  EXPECT_EQ(contents(out.host_path), "one\ntwo\n");
}

TEST_F(PrintOutputTest, TheVariableNamesAFileNeverACommand) {
  setenv(platform::kPrinterEnv, (root + "/lp0").c_str(), 1);
  EXPECT_EQ(platform::default_print_output(fs).host_path, root + "/lp0");
  // A bar at either end marks a command. The refusal shows first as an empty host_path, and the
  // append then fails with a message that names the variable.
  for (const char* command : {"|lpr", "lpr -P x|"}) {
    setenv(platform::kPrinterEnv, command, 1);
    const auto out = platform::default_print_output(fs);
    EXPECT_TRUE(out.host_path.empty()) << command;
    std::string error;
    EXPECT_FALSE(platform::append_print_output(out, "x", error));
    EXPECT_NE(error.find(platform::kPrinterEnv), std::string::npos);
  }
}

TEST_F(PrintOutputTest, AnOutputThatCannotBeOpenedIsAnError) {
  // Choosing the output does not check the folder; the failure comes only when the job is
  // appended.
  setenv(platform::kPrinterEnv, (root + "/NODIR/lp0").c_str(), 1);
  std::string error;
  EXPECT_FALSE(platform::append_print_output(platform::default_print_output(fs), "x", error));
  EXPECT_NE(error.find("Cannot open"), std::string::npos);
}

}  // namespace
