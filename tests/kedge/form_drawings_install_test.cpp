// kedge init puts the form drawings the print packages copy beside them in pak_path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/init_from_data.h"
#include "support/temp_dir.h"

// Runs init_from_data from the build's data folder into a fresh directory, then checks that each
// of the two drawings lands under PAK, not beside it, with its source's size.
TEST(Installation, InitPutsTheFormDrawingsIntoPakPath) {
  test_support::TempDir temp{"kedge_ps"};
  const std::string source = std::string(VELDA_BINARY_DIR) + "/data";
  // Without this source drawing the later checks would say nothing about init.
  ASSERT_TRUE(std::filesystem::exists(source + "/1025P1.PS"));
  const auto dir = temp.path() / "inst";
  std::string message;
  ASSERT_TRUE(init_from_data(source, dir, message)) << message;
  for (const char* name : {"1025P1.PS", "1025P2.PS"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / "PAK" / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    EXPECT_EQ(std::filesystem::file_size(dir / "PAK" / name), std::filesystem::file_size(source + "/" + name));
  }
}
