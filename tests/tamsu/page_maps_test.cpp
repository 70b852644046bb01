/*
 * Checks the built-in tables that place form fields on the printed page, and the bounds check of
 * the image they are written into. A map is a run of records closed by a kEndOfMap record. A
 * continuation record has no field of its own and belongs to the nearest field record before it,
 * so the order of records matters as much as their contents. The tests turn the sequence number in
 * a record into a field id and compare that id, the position and the format with fixed
 * expectations. The last tests try the positions against a PageImage.
 */
#include "tamsu/pages/page_maps.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "form/screen_directory.h"
#include "tamsu/pages/page_image.h"

using namespace tamsu;

namespace {

// Goes from sequence number to table and field, then to the screen that owns the table, because an
// id is built from screen and field. A number that resolves to nothing gives an empty string, so a
// lookup by id misses instead of failing here.
std::string id_of(int sequence) {
  auto ref = form::field_at(sequence);
  if (!ref) return "";
  return form::field_id(form::screen_of_table(ref->table), ref->field);
}

struct Telling {
  int page, row, scol, ecol, format;
  const char* field;
};

// Continuations carry a negative field and are passed over, so a hit is the first record of the
// field. The pointer leads into the map itself, which lets a caller read the continuation that
// follows as f[1].
const FField* find(std::span<const FField> map, std::string_view id) {
  for (const FField& f : map)
    if (f.format != kEndOfMap && f.field >= 0 && id_of(f.field) == id) return &f;
  return nullptr;
}

}  // namespace

TEST(PageMaps, CountsByFormat) {
  // Counted over both pages together, so a record moved from one page to the other changes the
  // sizes but not these totals.
  std::map<int, int> formats;
  // Page 1 also prints the three depreciation percents, page 2 the two
  // certification numbers.
  const size_t sizes[] = {329, 387};
  for (int p = 1; p <= 2; ++p) {
    auto map = builtin_page_map(p);
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(map.back().format, kEndOfMap);
    // The closing record is part of the span but not of the expected size. The counting loop below
    // stops before it for the same reason.
    EXPECT_EQ(map.size() - 1, sizes[p - 1]) << "page " << p;
    for (size_t i = 0; i + 1 < map.size(); ++i) ++formats[map[i].format];
  }
  EXPECT_EQ(formats[11], 96);
  // The 24 heads of the rating rows are right-aligned, so that their mark sits
  // in the Good column beside the squares of the other three.
  EXPECT_EQ(formats[10], 66);
  EXPECT_EQ(formats[16], 21);
  EXPECT_EQ(formats[17], 32);
  EXPECT_EQ(formats[56], 1);
  EXPECT_EQ(formats[57], 1);
  // Maps 3 and 4 are the heads of the addendum and photo pages.
  EXPECT_FALSE(builtin_page_map(3).empty());
  EXPECT_FALSE(builtin_page_map(4).empty());
  EXPECT_TRUE(builtin_page_map(5).empty());
  EXPECT_TRUE(builtin_page_map(0).empty());
}

TEST(PageMaps, TellingRows) {
  const Telling cases[] = {
      {1, 1, 89, 96, 0, "A-1-1"},   {1, 2, 9, 58, 0, "A-1-2"},     {1, 3, 14, 96, 0, "A-1-5"},
      {1, 6, 10, 22, 16, "A-1-11"}, {1, 6, 71, 71, 11, "A-1-14"},  {1, 6, 77, 77, 11, "A-1-15"},
      {1, 6, 85, 85, 11, "A-1-16"}, {1, 9, 66, 96, 0, "A-1-25"},   {1, 12, 85, 88, 10, "B-2-2"},
      {1, 32, 75, 83, 57, "C-1-3"}, {1, 40, 10, 26, 56, "C-1-20"}, {2, 1, 89, 96, 0, "A-1-1"},
      {2, 3, 13, 40, 0, "F-1-1"},   {2, 82, 65, 96, 0, "O-2-3"},
  };
  for (const Telling& t : cases) {
    auto map = builtin_page_map(t.page);
    const FField* f = find(map, t.field);
    // An assertion, since the lines below dereference the pointer.
    ASSERT_NE(f, nullptr) << t.field;
    EXPECT_EQ(f->row, t.row) << t.field;
    EXPECT_EQ(f->scol, t.scol) << t.field;
    EXPECT_EQ(f->ecol, t.ecol) << t.field;
    EXPECT_EQ(f->format, t.format) << t.field;
  }
  // A-1-25 is continued over the whole of row 10.
  auto map = builtin_page_map(1);
  const FField* f = find(map, "A-1-25");
  EXPECT_EQ(f[1].format, kFormatContinuation);
  EXPECT_EQ(f[1].row, 10);
  EXPECT_EQ(f[1].scol, 1);
  EXPECT_EQ(f[1].ecol, 96);
  EXPECT_EQ(id_of(map.front().field), "A-1-1");
  // The last entry is the closing record, so the last field is at size() - 2. This holds only
  // while the final field has no continuation.
  EXPECT_EQ(id_of(map[map.size() - 2].field), "E-1-42");
  auto map2 = builtin_page_map(2);
  EXPECT_EQ(id_of(map2[map2.size() - 2].field), "O-2-6");
}

TEST(PageMaps, FieldOrderFollowsTheLists) {
  // The first and last field of each run, with the continuations each record has.
  auto walk = [](int page) {
    std::vector<std::pair<std::string, int>> out;
    for (const FField& f : builtin_page_map(page)) {
      if (f.format == kEndOfMap) break;
      if (f.format == kFormatContinuation)
        ++out.back().second;
      else
        out.push_back({id_of(f.field), 0});
    }
    return out;
  };
  auto p1 = walk(1);
  std::map<std::string, int> conts;
  for (auto& [id, n] : p1)
    if (n) conts[id] = n;
  EXPECT_EQ(conts,
            (std::map<std::string, int>{{"A-1-25", 1}, {"B-3-1", 3}, {"C-2-8", 2}, {"D-2-15", 3}, {"D-3-41", 3}}));
  auto p2 = walk(2);
  conts.clear();
  for (auto& [id, n] : p2)
    if (n) conts[id] = n;
  EXPECT_EQ(conts, (std::map<std::string, int>{{"G-2-8", 1}, {"L-1-13", 2}, {"O-1-4", 2}}));
  std::vector<std::string> last;
  for (size_t i = p2.size() - 6; i < p2.size(); ++i) last.push_back(p2[i].first);
  EXPECT_EQ(last, (std::vector<std::string>{"O-2-1", "O-2-2", "O-2-3", "O-2-4", "O-2-5", "O-2-6"}));
  std::set<std::string> ids;
  for (auto& [id, n] : p1) ids.insert(id);
  EXPECT_EQ(ids.count("E-1-29"), 0u);
  EXPECT_EQ(ids.count("E-1-34"), 1u);
}

TEST(PageMaps, NoOverlapsAndEveryRecordInsideTheImage) {
  for (int p = 1; p <= 2; ++p) {
    std::set<std::pair<int, int>> cells;
    PageImage image;
    for (const FField& f : builtin_page_map(p)) {
      if (f.format == kEndOfMap) break;
      // An empty text with the full width of the record tests the position alone; no value back
      // means that it fits.
      EXPECT_FALSE(mapstring(image, f.row, f.scol, "", f.width()).has_value()) << "page " << p << " row " << int(f.row);
      EXPECT_GE(f.row, 1);
      EXPECT_LE(f.row, 84);
      EXPECT_LE(f.ecol, 96);
      // Skipped records must lie inside the image too, but they may share cells with others, so
      // they claim none.
      if (f.format == kFormatSkipped) continue;
      // Both end columns belong to the field. The insert reports false for a cell that an earlier
      // record on the page has taken.
      for (int c = f.scol; c <= f.ecol; ++c)
        EXPECT_TRUE(cells.insert({f.row, c}).second) << "page " << p << " row " << int(f.row) << " col " << c;
    }
  }
}

TEST(PageImage, MapstringOutsideIsFatalAndWritesNothing) {
  PageImage image;
  image.clear();
  EXPECT_EQ(mapstring(image, 85, 1, "X", 1), "mapstring(row=85 col=1 flen=1)");
  // The end of the field counts, not just its start: 100 + 4 - 1 = 103 is refused, while four
  // characters from column 99 end at 102 and fit. The accepted call also cuts ABCDEF to its width
  // of 4.
  EXPECT_EQ(mapstring(image, 1, 100, "XYZW", 4), "mapstring(row=1 col=100 flen=4)");
  EXPECT_EQ(mapstring(image, -1, 1, "X", 1), "mapstring(row=-1 col=1 flen=1)");
  EXPECT_FALSE(mapstring(image, 84, 99, "ABCDEF", 4).has_value());
  image.put_line_ends();
  EXPECT_EQ(image.row_text(84), std::string(98, ' ') + "ABCD");
  for (int r = 1; r < 84; ++r) EXPECT_TRUE(image.row_blank(r));
}
