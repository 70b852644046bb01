/*
 * Pins the built-in screen data to known counts and positions, then checks that its parts agree
 * with one another. A screen number leads to a table through table_of, and screen_of_table leads
 * back; four grid screens share one table, so there are 29 screens but 26 tables. Frames,
 * dividers, static texts and wrap layouts are looked up by screen, field records by table. Most
 * loops cover every screen or table, so an edit to one entry can fail several tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "form/field_types.h"
#include "form/screen_directory.h"

namespace form {
namespace {

TEST(ScreenTables, FieldsPerTableInTableOrder) {
  struct Count {
    const char* screen;
    int fields;
  };
  // Listed by table number, not by letter: H-1 stands for the whole grid, and both O tables come
  // before N-1.
  const std::array<Count, kTableCount> expected = {{
      {"A-1", 25}, {"B-1", 53}, {"B-2", 61}, {"B-3", 1},   {"C-1", 31},  {"C-2", 8},  {"D-1", 38},
      {"D-2", 20}, {"D-3", 41}, {"E-1", 42}, {"F-1", 105}, {"G-1", 71},  {"G-2", 9},  {"H-1", 132},
      {"L-1", 30}, {"M-1", 34}, {"O-1", 11}, {"O-2", 10},  {"N-1", 123}, {"P-1", 35}, {"Q-1", 17},
      {"R-1", 43}, {"R-2", 43}, {"R-3", 43}, {"S-1", 25},  {"T-1", 20},
  }};
  int total = 0;
  for (int t = 0; t < kTableCount; ++t) {
    SCOPED_TRACE(expected[t].screen);
    int screen = screen_of_table(t);
    // Three characters are enough for section and screen, since no section has more than one digit
    // of screens: "H-1-1" is cut to "H-1".
    EXPECT_EQ(field_id(screen, 0).substr(0, 3), expected[t].screen);
    EXPECT_EQ(table_size(t), expected[t].fields);
    EXPECT_EQ(table_start(t), total);
    total += expected[t].fields;
  }
  EXPECT_EQ(total, kFieldCount);
  // The index one past the last table is accepted too and gives the total, so a table's end is the
  // start of the next.
  EXPECT_EQ(table_start(kTableCount), kFieldCount);
  // Section T is the last 20 values of the file: the fields that version 4 added.
  EXPECT_EQ(table_start(kCustomTable), 1051);
}

TEST(ScreenTables, FieldsPerType) {
  // Indexed by type, so a type of 16 or more would write outside the array. The expected counts
  // add up to the 1071 fields of all tables.
  std::array<int, 16> per_type{};
  for (int t = 0; t < kTableCount; ++t)
    for (const FieldRecord& f : builtin_field_table(t)) ++per_type[f.type()];
  const std::array<int, 16> expected = {444, 40, 30, 24, 125, 199, 124, 15, 6, 0, 0, 52, 0, 12, 0, 0};
  EXPECT_EQ(per_type, expected);
}

TEST(ScreenTables, DirectoryOrderAndSharing) {
  std::string sections;
  for (const ScreenEntry& e : screen_directory()) sections += e.section;
  EXPECT_EQ(sections, "ABBBCCDDDEFGGHIJKLMOONPQRRRST");

  for (int s = 14; s <= 16; ++s) {
    EXPECT_EQ(table_of(s), kGridTable);
    // Comparing data pointers proves that the screens use the same storage; equal copies would
    // fail here.
    EXPECT_EQ(static_texts(s).data(), static_texts(13).data());
    EXPECT_EQ(wrap_layouts(s).data(), wrap_layouts(13).data());
  }
  // The extra photo pages share one set of dividers.
  EXPECT_EQ(dividers_of(25).data(), dividers_of(24).data());
  EXPECT_EQ(dividers_of(26).data(), dividers_of(24).data());
  EXPECT_EQ(dividers_of(24).size(), 3u);
  // Every screen table but the grid's belongs to exactly one screen.
  for (int s = 0; s < kScreenCount; ++s)
    if (!is_market_grid_screen(s)) {
      EXPECT_EQ(screen_of_table(table_of(s)), s) << s;
    }
}

TEST(ScreenTables, FramesAndDividers) {
  EXPECT_EQ(frame_of(0).top, 1);
  EXPECT_EQ(frame_of(2).left, 9);
  EXPECT_EQ(frame_of(2).right, 70);
  ASSERT_EQ(extra_frames_of(4).size(), 1u);
  EXPECT_EQ(extra_frames_of(4)[0].top, 14);
  EXPECT_EQ(extra_frames_of(4)[0].right, 77);
  for (int s = 0; s < kScreenCount; ++s) {
    if (s != 4) {
      EXPECT_TRUE(extra_frames_of(s).empty()) << s;
    }
    Frame f = frame_of(s);
    EXPECT_LT(f.top, f.bottom);
    EXPECT_LT(f.left, f.right);
    EXPECT_LE(f.bottom, 24);
    EXPECT_LE(f.right, 79);
    for (const Divider& d : dividers_of(s)) {
      // A horizontal divider joins both sides of the frame; a vertical one
      // starts inside it (the grid's column lines run on below the frame).
      if (d.kind == kDividerHorizontal) {
        EXPECT_EQ(d.col, f.left) << s;
        // The length is the distance between the two sides, not a count of columns: in a frame
        // from 9 to 70 a horizontal divider has length 61.
        EXPECT_EQ(d.col + d.length, f.right) << s;
      } else {
        EXPECT_GE(d.row, f.top) << s;
        // Here the length counts rows, so the last row is row + length - 1. It may lie below the
        // frame but not below row 23.
        EXPECT_LE(d.row + d.length - 1, 23) << s;
      }
    }
  }
  EXPECT_EQ(dividers_of(10)[0].kind, kDividerVertical);
}

TEST(ScreenTables, StaticTextsStartWithTheFormTitleAndFitTheScreen) {
  for (int s = 0; s < kScreenCount; ++s) {
    auto texts = static_texts(s);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].row, 0);
    EXPECT_EQ(texts[0].col, 18);
    EXPECT_EQ(texts[0].text, kFormTitle);
    EXPECT_EQ(texts[0].colour, 0);
    for (const StaticText& t : texts) {
      EXPECT_LT(t.row, 25);
      EXPECT_LE(t.col + t.text.size(), 80u) << s << " " << t.text;
    }
  }
  // The grid's frame crossings are drawn as CP437 byte 197.
  int crosses = 0;
  for (const StaticText& t : static_texts(13))
    if (t.text == "\xC5") ++crosses;
  EXPECT_EQ(crosses, 3);
}

TEST(ScreenTables, EveryChoiceGroupHasOneFieldPerAnswer) {
  // The group is the head and the type-4 fields after it; the listing gives
  // every group exactly one field per character of its answer set.
  int groups = 0;
  for (int t = 0; t < kTableCount; ++t) {
    auto fields = builtin_field_table(t);
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].type() == kChoiceMore) {
        // Stops the test before i - 1 wraps round, as i is unsigned.
        ASSERT_GT(i, 0u);
        int before = fields[i - 1].type();
        // A follower may come after another follower, so checking one step back for each is enough
        // to lead every chain to a head.
        EXPECT_TRUE(before == kChoiceMore || is_choice_head(before)) << t << " " << i;
      }
      if (!is_choice_head(fields[i].type())) continue;
      ++groups;
      size_t followers = 0;
      while (i + 1 + followers < fields.size() && fields[i + 1 + followers].type() == kChoiceMore) ++followers;
      std::string_view answers = answer_set(fields[i].aux);
      ASSERT_FALSE(answers.empty());
      // The head is itself the first answer's field: a set of four characters needs the head and
      // three followers.
      EXPECT_EQ(followers + 1, answers.size()) << field_id(screen_of_table(t), static_cast<int>(i));
    }
  }
  // The same 30, 24 and 6 that FieldsPerType expects for types 2, 3 and 8.
  EXPECT_EQ(groups, 30 + 24 + 6);
}

TEST(ScreenTables, WrapLayoutsMatchTheirFields) {
  int wrapped = 0;
  for (int s = 0; s < kScreenCount; ++s) {
    auto wraps = wrap_layouts(s);
    ASSERT_FALSE(wraps.empty());
    // Layout 0 is an empty entry, which lets an aux of 0 mean that the field does not wrap.
    EXPECT_EQ(wraps[0].total, 0);
    EXPECT_EQ(wraps[0].first_width, 0);
    // Screens 14 to 16 reuse screen 13's table and layouts, so going on would count the same
    // wrapped fields four times.
    if (is_market_grid_screen(s) && s != 13) continue;
    std::vector<bool> used(wraps.size());
    for (const FieldRecord& f : builtin_field_table(table_of(s))) {
      if (!is_text_like_type(f.type()) || f.aux == 0) continue;
      ASSERT_LT(f.aux, wraps.size()) << s;
      EXPECT_EQ(wraps[f.aux].total, f.width) << s;
      used[f.aux] = true;
      ++wrapped;
    }
    // Starts at 1 because layout 0 belongs to no field; any other layout without a field is an
    // error.
    for (size_t i = 1; i < used.size(); ++i) EXPECT_TRUE(used[i]) << s << " layout " << i;
  }
  EXPECT_EQ(wrapped, 14);
  // "Property Address:" and "Instructions to Appraiser:".
  const WrapLayout& address = wrap_layouts(0)[1];
  EXPECT_EQ(address.first_width, 35);
  EXPECT_EQ(address.cont_width, 48);
  const WrapLayout& instructions = wrap_layouts(0)[3];
  EXPECT_EQ(instructions.first_col, 29);
  EXPECT_EQ(instructions.cont_col, 12);
}

TEST(ScreenTables, FieldRecordsDecodeTheirBytes) {
  auto a = builtin_field_table(0);
  const FieldRecord& taxes = a[17];  // "Actual Real Estate Taxes:"
  EXPECT_EQ(taxes.label, "Actual Real Estate Taxes:");
  EXPECT_EQ(taxes.type(), kNumber);
  EXPECT_EQ(taxes.decimals(), 2);
  EXPECT_EQ(taxes.display_colour(), 6);
  EXPECT_EQ(a[14].label, "");
  const FieldRecord& computed = builtin_field_table(1)[52];  // B-1-53, the land use total
  EXPECT_EQ(computed.type(), kComputedNumber);
  EXPECT_EQ(computed.display_colour(), 8);
  EXPECT_EQ(computed.value_row, 5);
  EXPECT_EQ(computed.value_col, 74);
  int zero_styled = 0;
  for (int t = 0; t < kTableCount; ++t)
    for (const FieldRecord& f : builtin_field_table(t)) {
      EXPECT_TRUE(f.zero_style() == 0 || f.zero_style() == 2);
      EXPECT_TRUE(f.decimals() == 0 || f.decimals() == 2 || f.decimals() == 3);
      EXPECT_TRUE(f.display_colour() == 6 || f.display_colour() == 8);
      EXPECT_GT(f.width, 0);
      if (f.zero_style() == 2) ++zero_styled;
      // A wrapped field's width is the total over its lines, so it cannot be held against the 80
      // columns of one row.
      if (f.type() != kSpare && !(is_text_like_type(f.type()) && f.aux)) {
        EXPECT_LE(f.value_col + f.width, 80)
            << field_id(screen_of_table(t), static_cast<int>(&f - builtin_field_table(t).data()));
      }
    }
  EXPECT_EQ(zero_styled, 11);
}

TEST(ScreenTables, BuiltinSectionTIsTwentyHiddenSpares) {
  auto t = builtin_field_table(kCustomTable);
  ASSERT_EQ(t.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(t[k].type(), kSpare);
    EXPECT_FALSE(is_stop_type(t[k].type()));
    EXPECT_EQ(t[k].label_col, 2);
    EXPECT_EQ(t[k].label_row, 3 + k);
    EXPECT_EQ(t[k].value_row, 3 + k);
    EXPECT_EQ(t[k].value_col, 28);
    EXPECT_EQ(t[k].width, 50);
    EXPECT_EQ(t[k].format, 0x06);
  }
}

TEST(ScreenTables, StopCountLeavesOutTheTrailingNonStops) {
  // The count is the index of the last stop field plus one, so fields before it that are not stops
  // are included. B-1 has 53 fields and its last two are not stops, which gives 51.
  EXPECT_EQ(stop_count(builtin_field_table(0)), 25);
  // B-1 ends on a choice follower and the computed land use total.
  EXPECT_EQ(stop_count(builtin_field_table(1)), 51);
  EXPECT_EQ(stop_count(builtin_field_table(kCustomTable)), 0);
  EXPECT_EQ(stop_count({}), 0);
  for (int t = 0; t < kTableCount; ++t) {
    auto fields = builtin_field_table(t);
    int n = stop_count(fields);
    // A table without stops gives 0, and n - 1 would then index before its start.
    if (n > 0) {
      EXPECT_TRUE(is_stop_type(fields[n - 1].type())) << t;
    }
  }
}

TEST(ScreenTables, FirstScreenOfSection) {
  struct Case {
    char section;
    int screen;
  };
  for (Case c : {Case{'A', 0}, {'B', 1},  {'C', 4},  {'D', 6},  {'E', 9},  {'F', 10}, {'G', 11}, {'H', 13},
                 {'I', 14},    {'J', 15}, {'K', 16}, {'L', 17}, {'M', 18}, {'O', 19}, {'N', 21}, {'P', 22},
                 {'Q', 23},    {'R', 24}, {'S', 27}, {'T', 28}, {'U', -1}, {'a', -1}, {0, -1}})
    EXPECT_EQ(first_screen_of(c.section), c.screen) << c.section;
  EXPECT_EQ(screen_count_of('R'), 3);
  // Screens within a section count from 1: R starts at screen 24, so its third is 24 + 3 - 1 = 26.
  EXPECT_EQ(screen_at('R', 3), 26);
  EXPECT_EQ(screen_at('R', 4), -1);
  EXPECT_EQ(screen_at('O', 0), -1);
}

TEST(ScreenTables, GridColumns) {
  for (int s = 0; s < kScreenCount; ++s) {
    // Screens 13 to 16 give columns 1 to 4. Screen 10, F-1, also has a grid and gives 2, though it
    // is not a market grid screen.
    int expected = s >= 13 && s <= 16 ? s - 12 : (s == 10 ? 2 : 0);
    EXPECT_EQ(grid_column_of(s), expected) << s;
    EXPECT_EQ(is_grid_screen(s), expected != 0);
    EXPECT_EQ(is_market_grid_screen(s), s >= 13 && s <= 16);
  }
  EXPECT_EQ(grid_column_of(-1), 0);
  EXPECT_EQ(grid_column_of(kScreenCount), 0);
}

TEST(FieldTypes, IndicatorsAndStops) {
  struct Case {
    int type;
    const char* indicator;
    bool stop;
  };
  // An indicator is six characters wide or empty. Types 9 and 10 are stops although no built-in
  // field has them, so the field tables alone would not cover them.
  for (Case c : {Case{0, " TEXT ", true},
                 {1, "CHECK ", true},
                 {2, "CHECK ", true},
                 {3, "CHECK ", true},
                 {4, "", false},
                 {5, "NUMBER", true},
                 {6, "", false},
                 {7, "", false},
                 {8, "CHECK ", true},
                 {9, "ADJUST", true},
                 {10, " CODE ", true},
                 {11, "", false},
                 {12, "", false},
                 {13, " RTEXT", true},
                 {14, "", false},
                 {15, "", false}}) {
    EXPECT_EQ(type_indicator(c.type), c.indicator) << c.type;
    EXPECT_EQ(is_stop_type(c.type), c.stop) << c.type;
  }
  EXPECT_EQ(answer_set(0), "YNyn");
  EXPECT_EQ(answer_set(11), "1234NUP");
  EXPECT_EQ(answer_set(12), "");
  EXPECT_EQ(answer_set(-1), "");
}

}  // namespace
}  // namespace form
