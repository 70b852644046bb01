// The build step that makes the page maps and drawings refuses a layout
// source that would print outside the page or on a value already placed,
// cut a value, squeeze a label or run two values together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

struct ToolRun {
  int status;
  std::string errors, output;
};

ToolRun run_tool(const test_support::TempDir& temp, const std::string& kind, const std::string& source) {
  std::ofstream(temp.file("page.lay"), std::ios::binary) << source;
  const std::string out = temp.file(kind == "table" ? "out.cpp" : "out.PS");
  const std::string command = std::string(VELDA_BINARY_DIR) + "/page_layout " + kind + " '" + out + "' '" +
                              temp.file("page.lay") + "' 2>'" + temp.file("err") + "'";
  const int status = std::system(command.c_str());
  return {status, test_support::file_bytes(temp.file("err")), test_support::file_bytes(out)};
}

}  // namespace

TEST(PageLayoutTool, RefusesFaultyLayouts) {
  test_support::TempDir temp{"page_layout"};
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"R 85 1 8 0 A-1-1 1 8 \"x\"\n", "outside the page"},
      {"R 1 90 97 0 A-1-1 90 97 \"x\"\n", "outside the page"},
      {"R 1 1 8 0 Z-1-1 1 8 \"x\"\n", "no field Z-1-1"},
      {"R 1 1 8 0 A-1-1 1 8 \"x\"\nR 1 8 9 0 A-1-2 8 9 \"y\"\n", "overlaps"},
      {"C 2 1 96\n", "continuation without a record"},
      {"R 1 1 8 2 A-1-1 1 8 \"x\"\n", "format 2 and 3"},
      {"R 1 1 8 0 A-1-1 1 8 x\n", "bad record line"},
      {"X 1\n", "unknown line kind"},
      // A value cut, a label squeezed, a value on a label, values that run together.
      {"R 1 6 13 0 A-1-1 1 13 \"File\"\nR 2 9 57 0 A-1-2 1 57 \"Borrower\"\n",
       "page.lay:2: A-1-2 is 50 wide but its records hold 49"},
      {"R 1 3 10 0 A-1-1 1 10 \"File Number of the Report\"\n", "page.lay:1: the label \"File Number of the Report\""},
      {"R 1 1 8 0 A-1-1 1 8 \"File\"\n", "the label has no room before its value"},
      {"R 1 6 13 0 A-1-1 1 13 \"File\"\nR 1 20 69 0 A-1-2 2 69 \"Borrower\"\n",
       "page.lay:1: the value lies on the label of line 2"},
      {"R 1 6 13 0 A-1-1 1 13 \"File\"\nR 1 14 63 0 A-1-2 14 63 \"\"\n", "page.lay:2: no blank column"},
      {"G 1 1 10 \"Rights\"\nR 1 8 15 0 A-1-1 8 15 \"\"\n", "page.lay:2: the value crosses the box of line 1"},
      {"V 1 5 \"\"\n", "bad fixed text line"},
  };
  for (const Case& c : cases) {
    ToolRun r = run_tool(temp, "table", c.source);
    EXPECT_NE(r.status, 0) << c.source;
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.source << " gave " << r.errors;
  }
  // A skipped record may share its cells; the table ends with the end record.
  ToolRun ok = run_tool(temp, "table", "R 1 6 13 0 A-1-1 1 13 \"File\"\nR 1 6 13 1 A-1-2 6 13 \"\"\nC 2 1 96\n");
  EXPECT_EQ(ok.status, 0) << ok.errors;
  EXPECT_NE(
      ok.output.find("{1, 6, 13, 0, 0},\n    {1, 6, 13, 1, 1},\n    {2, 1, 96, 2, -1},\n    {0, 0, 0, kEndOfMap, -1}"),
      std::string::npos)
      << ok.output;
  ToolRun ps = run_tool(temp, "drawing", "S 1 \"TITLE (A)\"\nK 2 1 1 11 A-1-14 1 6 \"Fee\"\n");
  EXPECT_EQ(ps.status, 0) << ps.errors;
  EXPECT_EQ(ps.output.substr(0, 4), "%!PS");
  EXPECT_NE(ps.output.find("(TITLE \\(A\\)) 1 S"), std::string::npos);
  EXPECT_NE(ps.output.find("1 2 Q\n(Fee) 2 6 2 L"), std::string::npos) << ps.output;
  // A fixed text in the value font ends the label before it; a line to sign on.
  ToolRun fixed = run_tool(temp, "drawing", "V 3 9 \"19\"\nR 3 11 13 0 A-1-13 1 13 \"Year\"\nW 4 1 40 \"SIGNATURE\"\n");
  EXPECT_EQ(fixed.status, 0) << fixed.errors;
  EXPECT_NE(fixed.output.find("(19) 9 3 V"), std::string::npos) << fixed.output;
  EXPECT_NE(fixed.output.find("(Year) 1 8 3 LV\n"), std::string::npos) << fixed.output;
  EXPECT_NE(fixed.output.find("(SIGNATURE) 1 40 4 W"), std::string::npos) << fixed.output;
  EXPECT_EQ(ps.output.substr(ps.output.size() - 9), "readrows\n");
}

// A box that its value fills stands out from the value into a free column,
// but never past the frame, into another box or across a group's line.
TEST(PageLayoutTool, ABoxStandsClearOfTheValueThatFillsIt) {
  test_support::TempDir temp{"page_layout"};
  struct Case {
    const char* source;
    const char* box;
  };
  const Case cases[] = {
      {"R 1 10 17 0 A-1-1 10 17 \"\"\n", "9.65 17.35 1 B"},
      {"R 1 89 96 0 A-1-1 89 96 \"\"\n", "88.65 96 1 B"},
      {"R 1 2 9 0 A-1-1 2 9 \"\"\nR 1 12 19 0 A-1-3 10 19 \"x\"\n", "1.65 9 1 B"},
      {"R 1 12 19 0 A-1-1 9 19 \"File\"\n", "9 19.35 1 B"},
      {"G 1 10 30 \"\"\nR 1 22 29 0 A-1-1 22 29 \"\"\n", "21.65 29 1 B"},
  };
  for (const Case& c : cases) {
    ToolRun r = run_tool(temp, "drawing", c.source);
    EXPECT_EQ(r.status, 0) << c.source << r.errors;
    EXPECT_NE(r.output.find(std::string("\n") + c.box + "\n"), std::string::npos) << c.source << " gave " << r.output;
  }
}
