/*
 * Checks how DOS paths are resolved on a host directory mapped as drive C: names matched without
 * regard to case, a current directory for the drive, wildcards, renames and free space. Each test
 * starts from a fresh temporary tree built in SetUp.
 */
#include "platform/dosfs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

struct TempDrive : ::testing::Test {
  test_support::TempDir temp_folder{"dosfs"};
  // Must stay below temp_folder, because members are initialised in the order of declaration.
  std::filesystem::path root = temp_folder.path();
  platform::DosFs fs;
  void SetUp() override {
    std::filesystem::create_directories(root / "Data" / "Sub");
    // Mixed case on disk, so that an upper-case DOS name matches only if case is ignored.
    std::ofstream(root / "Data" / "Smith.rpt") << "old";
    fs.map_drive('c', root.string());
    fs.set_current_drive('C');
  }
  std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
};

}  // namespace

TEST_F(TempDrive, NamesAreFoundWithoutRegardToCase) {
  EXPECT_EQ(fs.host_path("C:\\DATA\\SMITH.RPT").value(), (root / "Data" / "Smith.rpt").string());
  // For a file not there yet, the existing folder keeps its host spelling, "Data", and the new
  // name stays as typed.
  EXPECT_EQ(fs.host_path("c:/data/new.rpt").value(), (root / "Data" / "new.rpt").string());
  EXPECT_TRUE(fs.exists("C:\\data\\smith.RPT"));
  EXPECT_FALSE(fs.host_path("Q:\\X").has_value());
}

TEST_F(TempDrive, CurrentDirectoryPerDriveAndNoClimbingOutOfTheRoot) {
  ASSERT_TRUE(fs.set_current_dir('C', "\\DATA\\SUB"));
  EXPECT_EQ(fs.current_dir('C'), "DATA\\SUB");
  EXPECT_EQ(fs.full_dos_path("..\\SMITH.RPT"), "C:\\DATA\\SMITH.RPT");
  EXPECT_EQ(fs.full_dos_path("X.RPT"), "C:\\DATA\\SUB\\X.RPT");
  EXPECT_FALSE(fs.set_current_dir('C', "\\NOPE"));
  EXPECT_FALSE(fs.host_path("C:\\..\\..\\etc\\passwd").has_value());
  EXPECT_FALSE(fs.set_current_dir('C', "..\\..\\.."));
}

TEST_F(TempDrive, WildcardsFollowDosRules) {
  std::ofstream(root / "Data" / "JONES.RPT") << "";
  std::ofstream(root / "Data" / "JONES.RPK") << "";
  auto found = fs.find("C:\\DATA\\*.RPT");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "JONES.RPT");
  struct Case {
    const char *pattern, *name;
    // A question mark takes exactly one character, so SM?TH does not match SMTH. A pattern ending
    // in a dot matches only names without an extension.
    bool match;
  } cases[] = {{"*.*", "A.B", true},           {"*.RPT", "a.rpt", true}, {"SM?TH.*", "SMITH.RPT", true},
               {"SM?TH.*", "SMTH.RPT", false}, {"*.RP", "A.RPT", false}, {"A*", "ABC", true},
               {"*.", "NOEXT", true},          {"*.", "A.X", false}};
  for (auto& c : cases)
    EXPECT_EQ(platform::dos_wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(TempDrive, RenameNeverReplacesAndFreeSpaceCanBeFaked) {
  std::ofstream(root / "Data" / "B.RPK") << "";
  // B.RPK exists, so the rename is refused; SMITH.RPK is free, so the next one succeeds.
  EXPECT_FALSE(fs.rename("C:\\DATA\\SMITH.RPT", "C:\\DATA\\B.RPK"));
  EXPECT_TRUE(fs.rename("C:\\DATA\\SMITH.RPT", "C:\\DATA\\SMITH.RPK"));
  EXPECT_GT(fs.free_space('C'), 0u);
  fs.fake_free_space = 100;
  EXPECT_EQ(fs.free_space('C'), 100u);
}
