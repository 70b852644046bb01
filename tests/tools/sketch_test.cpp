/*
 * Checks how areas from sketch programs reach the rows of screen N-1, from single picture records
 * up to whole imports, along with the paths and text exchanged with the Apex program. The import
 * tests write a file into a temporary directory mapped as drive C, queue the answers to the
 * questions, run the import and read the fields back. Rows take three fields each, length, width
 * and label, so the label of row r is field 3 * r; row 30 ends at field 90 and the print controls
 * start at 91.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "calc/calc_fixture.h"
#include "platform/key_codes.h"
#include "sketch_fixture.h"
#include "support/temp_dir.h"
#include "tools/sketch_exchange.h"
#include "tools/sketch_import.h"
#include "tools/sketch_picture.h"

namespace {

using sketch_test::Dimension;

class SketchTest : public CalcTest {
 protected:
  SketchTest() {
    fs.map_drive('C', dir.str());
    fs.set_current_drive('C');
    enter_screen(form::screen_at('A', 1));
  }
  // Fields are numbered from 1 as on the form, while the reference counts from 0.
  static form::FieldRef n1_ref(int field) { return {form::table_of(form::screen_at('N', 1)), field - 1}; }
  std::string n1(int field) { return values.get(n1_ref(field)); }

  test_support::TempDir dir{"sketch_test"};
  platform::DosFs fs;
};

tools::LayerTable layers_of(const std::vector<std::pair<char, int>>& l) {
  return tools::layer_table(sketch_test::picture_layout(l, {}).substr(tools::kPictureHeader, 407));
}

TEST_F(SketchTest, RecordsGiveLabelsAndTooLongOnesARowPerLayer) {
  // Entry 0 of the layer table is no layer of a record: layer j is entry j.
  const auto layers = layers_of({{'X', 0}, {'F', 1}, {'S', 2}, {'B', 3}, {'G', 4}});
  struct Case {
    const char* what;
    Dimension d;
    std::vector<tools::AreaRow> rows;
  };
  // Sets the weights from layer 1 on and leaves the rest at 0; it takes at most ten values.
  auto w = [](std::initializer_list<int32_t> ws) {
    std::array<int32_t, 10> a{};
    std::copy(ws.begin(), ws.end(), a.begin());
    return a;
  };
  // Sizes and weights are in hundredths: 2450 gives 24.5, and a weight of 50 gives F0.50 where 100
  // gives the bare letter. Layers of weight 0 add nothing, and a triangle adds /T. When the joint
  // label is too long, each layer gets its own row with the full size and its own /T.
  const std::vector<Case> cases = {
      {"whole first floor", {3, 2450, 1200, w({100})}, {{24.5, 12, "F"}}},
      {"half on a triangle", {3, 1000, 800, w({50}), true}, {{10, 8, "F0.50/T"}}},
      {"marked kind", {0xFFFE, 100, 100, w({0, 100})}, {{1, 1, "S"}}},
      {"two layers fit", {3, 100, 100, w({100, 100, 100})}, {{1, 1, "FSB"}}},
      {"too long: a row per layer",
       {3, 500, 400, w({50, 50, 50}), true},
       {{5, 4, "F0.50/T"}, {5, 4, "S0.50/T"}, {5, 4, "B0.50/T"}}},
      {"other kinds are skipped", {1, 100, 100, w({100})}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tools::record_rows(con, layers, sketch_test::record_bytes(c.d)), c.rows) << c.what;
}

TEST_F(SketchTest, LaserDrawImportFillsRowsAndPrintControls) {
  // The middle record is of another kind and takes no row, so the third record lands in row 2,
  // whose label is field 6.
  std::vector<Dimension> dims = {{3, 2450, 1200, {100}}, {1, 0, 0, {}}, {3, 1000, 800, {50}, true}};
  ASSERT_TRUE(sketch_test::write_picture(dir.file("SMITH.RPP"),
                                         sketch_test::picture_layout({{'L', 9}, {'F', 1}, {'S', 3}}, dims)));
  // Field 21 is the label of row 7, below the two imported rows; a complete import must clear it.
  values.set(n1_ref(21), "old");
  headless.push_key('p');
  tools::load_laser_draw_areas(ctx, fs, "C:\\SMITH.RPP");
  EXPECT_EQ(n1(3), "F");
  EXPECT_EQ(n1(6), "F0.50/T");
  EXPECT_EQ(n1(21), "");
  // Layer entry j goes to field 90 + j, and entry 0, here L, comes last in field 101.
  EXPECT_EQ(n1(91), "I");   // F: print control 1
  EXPECT_EQ(n1(92), "L");   // S: 3
  EXPECT_EQ(n1(101), "D");  // L: any other
  EXPECT_EQ(n1(93), "D");   // the "X" entries are other area
  // The question is read from the screen as it stood at the first key read, before the answer was
  // taken.
  ASSERT_TRUE(backend.first_read);
  std::string question;
  for (int c = 9; c < 9 + 63; ++c) question += static_cast<char>(backend.first_read->ch(12, c));
  EXPECT_EQ(question, "Import: D=Dimensions Only    P=Print Controls+Dimensions    <N>");
}

TEST_F(SketchTest, MoreThanThirtyDimensionsFillThirtyRows) {
  // Forty records for 30 rows: a row 32 would have its width in field 95, so the blank there also
  // shows that nothing ran on into the print controls.
  std::vector<Dimension> dims(40, Dimension{3, 100, 200, {100}});
  ASSERT_TRUE(
      sketch_test::write_picture(dir.file("SMITH.RPP"), sketch_test::picture_layout({{'X', 0}, {'G', 1}}, dims)));
  headless.push_key('d');
  tools::load_laser_draw_areas(ctx, fs, "C:\\SMITH.RPP");
  EXPECT_EQ(n1(90), "G");
  EXPECT_EQ(n1(95), "");  // dimensions only: no print controls
}

TEST_F(SketchTest, APictureThatBreaksOffKeepsItsRowsAndSaysSo) {
  std::vector<Dimension> dims(3, Dimension{3, 100, 200, {100}});
  // Only 3 of the 100 records are written, so the file ends where the fourth is expected.
  const std::string layout = sketch_test::picture_layout({{'X', 0}, {'F', 1}}, dims, 3);
  ASSERT_TRUE(sketch_test::write_picture(dir.file("SMITH.RPP"), layout));
  std::vector<std::string> line24;
  // The d answers the import question and the blank dismisses the message about the bad picture.
  headless.push_keys({'d', ' '});
  tools::load_laser_draw_areas(ctx, fs, "C:\\SMITH.RPP");
  EXPECT_EQ(n1(9), "F");
  EXPECT_EQ(headless.keys_left(), 0u);  // the message waited for its key
}

// A picture that ends early: the records read before the end fill their rows;
// every other field of N-1 (the rows after them, the print controls, the
// totals) stays as the import of six 9 x 9 garage rows left it, and the
// message says the picture is bad.
TEST_F(SketchTest, APictureThatEndsEarlyImportsTheRowsReadAndNothingElse) {
  struct Case {
    const char* what;
    uint16_t key;
    size_t layout_bytes;            // the picture cut after this many bytes; 0: three whole records
    std::vector<std::string> rows;  // N-1-1 .. N-1-6, then the labels of rows 3-6
  };
  // Weight 0 for layer 1 and 100 for layer 2 picks entry 2 of the layer table, the G.
  const Dimension garage{3, 900, 900, {0, 100}};
  // The second record is skipped, so the first and third fill rows 1 and 2.
  const std::vector<Dimension> dims = {{3, 1000, 1000, {100}}, {1, 0, 0, {}}, {3, 2000, 1000, {100}}};
  constexpr int kN1Fields = 123;
  // Offset of the first dimension record, behind the header, the layer table and the further data.
  const size_t records_at = tools::kPictureHeader + tools::kLayers * tools::kLayerEntry + tools::kPictureFurther;
  // A record counts only when it is whole. With 40 bytes of the third record, just the first one
  // fills a row and row 2 keeps its 9 x 9 garage; a cut in the layer table comes before any
  // record, so both rows stay.
  const std::vector<Case> cases = {
      {"dimensions", 'd', 0, {"  10.00", "  10.00", "F", "  20.00", "  10.00", "F", "G", "G", "G", "G"}},
      {"print controls", 'p', 0, {"  10.00", "  10.00", "F", "  20.00", "  10.00", "F", "G", "G", "G", "G"}},
      {"cut inside the third record",
       'd',
       records_at + 2 * tools::kDimensionRecord + 40,
       {"  10.00", "  10.00", "F", "   9.00", "   9.00", "G", "G", "G", "G", "G"}},
      {"cut inside the layer table",
       'd',
       200,
       {"   9.00", "   9.00", "G", "   9.00", "   9.00", "G", "G", "G", "G", "G"}},
  };
  for (const Case& c : cases) {
    // Every case starts with a complete import of its own, so the rows left by the case before
    // cannot show through.
    ASSERT_TRUE(sketch_test::write_picture(
        dir.file("SMITH.RPP"),
        sketch_test::picture_layout({{'X', 0}, {'F', 1}, {'G', 2}}, std::vector<Dimension>(6, garage))));
    headless.push_key('p');
    tools::load_laser_draw_areas(ctx, fs, "C:\\SMITH.RPP");
    std::vector<std::string> before;
    for (int f = 1; f <= kN1Fields; ++f) before.push_back(n1(f));
    // Index 17 is field 18, the label of row 6.
    ASSERT_EQ(before[17], "G") << "six garage rows";
    std::string layout = sketch_test::picture_layout({{'X', 0}, {'F', 1}, {'G', 2}}, dims, 3);
    // A length of 0 keeps the three-record layout; otherwise the full layout of 100 records is
    // cut.
    if (c.layout_bytes)
      layout = sketch_test::picture_layout({{'X', 0}, {'F', 1}, {'G', 2}}, dims).substr(0, c.layout_bytes);
    ASSERT_TRUE(sketch_test::write_picture(dir.file("SMITH.RPP"), layout));
    headless.push_keys({c.key, ' '});
    tools::load_laser_draw_areas(ctx, fs, "C:\\SMITH.RPP");
    std::vector<std::string> want = before;
    // The first six fields are rows 1 and 2. The labels of rows 3 to 6 are at indexes 8, 11, 14
    // and 17, which are fields 9, 12, 15 and 18.
    for (size_t i = 0; i < 6; ++i) want[i] = c.rows[i];
    for (size_t r = 0; r < 4; ++r) want[8 + 3 * r] = c.rows[6 + r];
    for (size_t f = 0; f < want.size(); ++f)
      EXPECT_EQ(n1(static_cast<int>(f) + 1), want[f]) << c.what << ": N-1-" << f + 1;
    EXPECT_EQ(headless.keys_left(), 0u) << c.what << ": the message waited for its key";
  }
}

TEST_F(SketchTest, NoAnswerOrNoFileChangesNothing) {
  ASSERT_TRUE(sketch_test::write_picture(dir.file("SMITH.RPP"),
                                         sketch_test::picture_layout({{'X', 0}, {'F', 1}}, {{3, 100, 100, {100}}})));
  headless.push_key('n');
  tools::load_laser_draw_areas(ctx, fs, "C:\\SMITH.RPP");
  EXPECT_EQ(n1(3), "");
  tools::load_laser_draw_areas(ctx, fs, "C:\\NONE.RPP");  // nothing asked: no key is read
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(SketchTest, ApexImportSkipsAreasOfZeroAndDeletesTheFile) {
  // After the header line come the areas 1200, 0 and -5, then a line to skip and the area 800.
  // Only 1200 and 800 are above zero, so they take rows 1 and 2.
  std::ofstream(dir.file("XCHANGE.API"), std::ios::binary) << "hdr\r\n1200\r\n0\r\n-5\r\nx\r\n800\r\n";
  headless.push_key('y');
  tools::load_apex_areas(ctx, fs, "C:\\XCHANGE.API");
  EXPECT_EQ(n1(3), "F");
  EXPECT_EQ(n1(6), "B");  // the next row: nothing left between
  EXPECT_EQ(n1(9), "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("XCHANGE.API")));
}

// The DIR: and EX: entries are found in either case and end at a semicolon. A missing or too long
// entry falls back to the default, and a backslash is added to a directory only where it lacks
// one.
TEST(SketchExchange, ApexPathsFromApex3) {
  EXPECT_EQ(tools::apex_directory(std::nullopt), "\\APEX\\");
  EXPECT_EQ(tools::apex_directory("dir:D:\\SKETCH;ex:C:\\X.API"), "D:\\SKETCH\\");
  EXPECT_EQ(tools::apex_directory("DIR:" + std::string(80, 'a')), "\\APEX\\");
  EXPECT_EQ(tools::xchange_path(std::nullopt, "C:\\"), "C:\\XCHANGE.API");
  EXPECT_EQ(tools::xchange_path(std::nullopt, "C:\\APEX"), "C:\\APEX\\XCHANGE.API");
  EXPECT_EQ(tools::xchange_path("DIR:D:\\S;EX:C:\\TMP\\X.API", "C:\\"), "C:\\TMP\\X.API");
  EXPECT_EQ(tools::xchange_path("EX:" + std::string(90, 'b'), "C:\\"), "C:\\XCHANGE.API");
}

TEST(SketchExchange, TheDataFileHasNineLines) {
  std::array<std::string, 9> t{"F-1",   "JONES", "1 Main St",       "Town", "County", "ST",
                               "12345", "Bank",  "Lot 5\r\nBlock 2"};
  const std::string text = tools::apex_data_text(t);
  // The line break inside the last value becomes two blanks, one for each of its characters; left
  // as it was, it would make a tenth line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
  EXPECT_NE(text.find("Lot 5  Block 2\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(0, 5), "F-1\r\n");
}

TEST(SketchExchange, XchangeAreasStopAtAMissingLine) {
  // The first line is skipped and the next three are areas; after that, one line is skipped before
  // each area, here x before 4 and y before 5. Text that stops sooner gives the areas read so far.
  EXPECT_EQ(tools::xchange_areas("h\n1000\n200\n30\nx\n4\ny\n5\n"), (std::vector<double>{1000, 200, 30, 4, 5}));
  EXPECT_EQ(tools::xchange_areas("h\r\n1000\r\n"), (std::vector<double>{1000}));
  EXPECT_TRUE(tools::xchange_areas("").empty());
}

}  // namespace
