#include "report/version_stamp.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace {

TEST_F(ReportTest, VersionStampFromTheFormMapFile) {
  const std::string lines = "a\nb\nc\nd\ne\nf\ng\n";
  struct Case {
    std::optional<std::string> file;
    std::string stamp;
  };
  const Case cases[] = {
      {std::nullopt, "1.63.??"},
      {"head\x1A"
       "1" +
           lines + "1.70.02  \r\n",
       "1.70.02"},
      {"\x1A"
       "1" +
           lines + "1.70.02",
       "1.70.02"},  // no line end at the end
      {"head\x1A"
       "2" +
           lines + "1.70.02\n",
       "1.63.??"},  // no "1" after Ctrl-Z
      {"head\x1A"
       "1" +
           lines + "   \n",
       "1.63.??"},  // empty eighth line
      {"head\x1A"
       "1" +
           lines,
       "1.63.??"},                                  // only seven lines
      {"head 1" + lines + "1.70.02\n", "1.63.??"},  // no Ctrl-Z
      {"\x1A"
       "1" +
           lines + "1.2345678901234567890\n",
       "1.2345678901234"},
      {"\x1A"
       "1" +
           std::string(600, 'z') + "\n" + lines.substr(2) + "1.70.03\n",
       "1.70.03"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / "RPT_MAP.FMI");
    if (c.file) write_file("RPT_MAP.FMI", *c.file);
    EXPECT_EQ(report::load_version_stamp(fs, "RPT"), c.stamp) << testing::PrintToString(c.file);
  }
}

TEST_F(ReportTest, ShippedFormMapCarriesTheRelease) {
  std::ifstream in(std::string(VELDA_SOURCE_DIR) + "/data/form_map/RPT_MAP.txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string error;
  std::string file = report::build_form_map(s.str(), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(report::form_map_name("RPT"), "RPT_MAP.FMI");
  write_file("RPT_MAP.FMI", file);
  EXPECT_EQ(report::load_version_stamp(fs, "RPT"), "1.63.01");
}

TEST_F(ReportTest, FormMapSourceErrors) {
  std::string error;
  EXPECT_EQ(report::build_form_map("no data line\n", error), "");
  EXPECT_NE(error, "");
  // Cleared because the first failure's message would satisfy the last check.
  error.clear();
  EXPECT_EQ(report::build_form_map("@data\n2\n", error), "");
  EXPECT_NE(error, "");
}

}  // namespace
