#include "runtime/paths.h"
#include "report/report_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::PathSlot;

class MakePath : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root / "WORK");
    fs.map_drive('C', root.string());
    fs.map_drive('D', root.string());
    fs.set_current_drive('D');
    ASSERT_TRUE(fs.set_current_dir('C', "WORK"));
    s.set_path(PathSlot::mas, "C:", "\\MASTER\\");
  }
  test_support::TempDir temp_folder{"mkpath"};
  std::filesystem::path root = temp_folder.path();
  platform::DosFs fs;
  std::unique_ptr<platform::Block> block = platform::Block::in_memory();
  platform::Settings s = block->settings();
};

TEST_F(MakePath, DriveAndDirectoryRules) {
  struct Case {
    const char *drive, *dir, *expected;
  } cases[] = {
      {"C:", "\\DATA\\", "C:\\DATA\\X.RPT"}, {"0:", "0:", "C:\\MASTER\\X.RPT"},
      {"0:", "", "C:\\WORK\\X.RPT"},  // master drive, that drive's current directory
      {"", "\\DATA\\", "D:\\DATA\\X.RPT"},   {"", "", "D:\\X.RPT"},
      {"C:", "\\DATA", "C:\\DATA\\X.RPT"},
  };
  for (auto& c : cases)
    EXPECT_EQ(frame::make_path(s, fs, c.drive, c.dir, "X.RPT").value_or("<none>"), c.expected)
        << c.drive << "|" << c.dir;
}

TEST_F(MakePath, APathThatDoesNotFitFailsInsteadOfBeingCut) {
  std::string dir = "\\" + std::string(64, 'D') + "\\";
  EXPECT_TRUE(frame::make_path(s, fs, "C:", dir, "ABCDEFGH.RP").has_value());    // 79 characters
  EXPECT_FALSE(frame::make_path(s, fs, "C:", dir, "ABCDEFGH.RPT").has_value());  // 80
}

TEST(ReportNames, DefaultsRuleAndCompanions) {
  EXPECT_EQ(frame::report_dir_slot("defaults"), PathSlot::def);
  EXPECT_EQ(frame::report_dir_slot("DeFaUlTs"), PathSlot::def);
  EXPECT_EQ(frame::report_dir_slot("DEFAULT"), PathSlot::dat);
  EXPECT_EQ(frame::report_dir_slot("SMITH"), PathSlot::dat);
  // Companion files: K backup, A addendum, P picture, D stores, S and ! exports.
  EXPECT_EQ(report::companion_path("C:\\DATA\\SMITH.RPT", "RPT", 'K'), "C:\\DATA\\SMITH.RPK");
  EXPECT_EQ(report::companion_path("SMITH.RPT", "RPT", '!'), "SMITH.RP!");
  EXPECT_EQ(frame::report_file_name("SMITH", "RPT"), "SMITH.RPT");
}

TEST(ReportNames, OnlyDosBaseNamesAreAccepted) {
  for (const char* good : {"A", "SMITH", "SMITH_01", "a-b", "12345678"})
    EXPECT_TRUE(frame::valid_report_name(good)) << good;
  for (const char* bad : {"", "123456789", "../x", "a;b", "A.RPT", "C:X", "a b", "x/y", "x\\y", "\xE9t\xE9"})
    EXPECT_FALSE(frame::valid_report_name(bad)) << bad;
}

TEST(ReportNames, DefaultsInAnyCaseAndCutToEightCharacters) {
  struct Case {
    const char* name;
    bool defaults;
  } cases[] = {
      {"DEFAULTS", true},
      {"defaults", true},
      {"DeFaUlTs", true},
      {"DEFAULTSX", true},
      {"DEFAULT", false},
      {"", false},
      {"DEFAULTZ", false},
      {"d\x82"
       "faults",
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(frame::is_defaults_report(c.name), c.defaults) << c.name;
}
