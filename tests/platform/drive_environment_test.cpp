// The tables KEDGE hands to the programs it starts through the environment.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/drive_environment.h"

TEST(DriveEnvironment, ATableComesBackWholeWithSeparatorsInItsTexts) {
  const std::map<std::string, std::string> table = {
      {"LPT1", "spool lp -d office;2"}, {"LPT3", "pdf C:\\PRINT\\%R.PDF"}, {"KORDA.EXE", "/opt/k=1"}};
  EXPECT_EQ(platform::table_from_text(platform::table_text(table)), table);
  EXPECT_TRUE(platform::table_from_text("").empty());
  EXPECT_EQ(platform::table_from_text("=x;A=1;junk").size(), 1u);
}
