/*
 * Writes small report files into a temporary folder mapped as drive C and reads ranges of values
 * back through tools::read_values. Values made by the write helper carry their position in the
 * file, so a result shows how far the fields have shifted against it. Each test writes OTHER.RPT
 * before reading it, and a later write replaces the earlier file.
 */
#include "tools/report_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "form/screen_directory.h"
#include "support/temp_dir.h"

namespace {

class ReportReaderTest : public ::testing::Test {
 protected:
  ReportReaderTest() { fs.map_drive('C', dir.string()); }

  // A report of `version` holding `count` values "v<number in the file>".
  void write(int version, int count, size_t cut = std::string::npos, const std::string& form = "1025:") {
    std::string bytes(128, '\0');
    // The replacement is as long as what it replaces, so the header stays 128 bytes and the 0x1A
    // mark lands at offset 128.
    bytes.replace(0, form.size(), form);
    bytes[6] = static_cast<char>(version);
    bytes += '\x1A';
    for (int i = 0; i < count; ++i) bytes += "v" + std::to_string(i) + '\0';
    std::ofstream(dir / "OTHER.RPT", std::ios::binary) << bytes.substr(0, cut);
  }

  test_support::TempDir temp_folder{"report_reader"};
  std::filesystem::path dir = temp_folder.path();
  platform::DosFs fs;
  const std::string path = "C:\\OTHER.RPT";
};

TEST_F(ReportReaderTest, AVersion4ReportLacksItsLastTwentyFields) {
  write(4, form::kFieldCount - 20);
  const auto before = tools::read_values(fs, path, 1049, 2);
  ASSERT_TRUE(before);
  EXPECT_EQ(*before, (std::vector<std::string>{"v1049", "v1050"}));
  // The file ends at v1050, so fields 1051 to 1070 have no value in it and come back empty instead
  // of failing the read.
  const auto added = tools::read_values(fs, path, 1051, 20);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->front(), "");
  EXPECT_EQ(added->back(), "");
}

TEST_F(ReportReaderTest, Version3ShiftsEverythingAfterItsAdditions) {
  // Version 3 lacks a field before its 713th and its 714th value, 154 from
  // its 895th, and version 4's twenty: the same plan as loading a report.
  write(3, form::kFieldCount - 20 - 154 - 2);
  // Field 712 still matches the file. Field 713 is blank, which moves v713 to field 714, and field
  // 715 is blank again.
  const auto v = tools::read_values(fs, path, 712, 4);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, (std::vector<std::string>{"v712", "", "v713", ""}));
}

TEST_F(ReportReaderTest, BadReportsGiveNothing) {
  struct Case {
    const char* what;
    int version;
    int count;
    size_t cut;
    std::string form;
  };
  const std::vector<Case> cases = {
      {"another form", 5, form::kFieldCount, std::string::npos, "1004:"},
      {"a version without a plan", 9, form::kFieldCount, std::string::npos, "1025:"},
      {"cut inside the header", 5, form::kFieldCount, 100, "1025:"},
      {"ends before the values wanted", 5, 10, std::string::npos, "1025:"},
  };
  for (const Case& c : cases) {
    write(c.version, c.count, c.cut, c.form);
    EXPECT_FALSE(tools::read_values(fs, path, 500, 3)) << c.what;
  }
  EXPECT_FALSE(tools::read_values(fs, "C:\\NONE.RPT", 0, 1));
}

TEST_F(ReportReaderTest, AValueLongerThan998IsABadReport) {
  std::string bytes(128, '\0');
  bytes.replace(0, 5, "1025:");
  bytes[6] = 5;
  bytes += '\x1A';
  bytes += std::string(999, 'x') + '\0';
  std::ofstream(dir / "OTHER.RPT", std::ios::binary) << bytes;
  EXPECT_FALSE(tools::read_values(fs, path, 0, 1));
  // Keeps the header and the mark, so only the length of the value differs: 999 characters fail,
  // 998 pass.
  std::ofstream(dir / "OTHER.RPT", std::ios::binary) << bytes.substr(0, 129) + std::string(998, 'x') + '\0';
  EXPECT_TRUE(tools::read_values(fs, path, 0, 1));
}

}  // namespace
