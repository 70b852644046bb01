/*
 * Checks the two ways of naming a form field against each other: the printed id, such as B-2-1,
 * and the table and field index behind it. Ids count from 1 and indexes from 0, so screen 2, field
 * 0 becomes B-2-1. field_id takes a screen, find_field returns a table, and sequence_of and
 * field_at turn that into one running number and back. Bad input gives an empty string, an empty
 * optional or -1.
 */
#include <gtest/gtest.h>

#include "form/addendum_fields.h"
#include "form/field_types.h"
#include "form/screen_directory.h"

namespace form {
namespace {

TEST(FieldId, SpotChecks) {
  EXPECT_EQ(field_id(2, 0), "B-2-1");
  EXPECT_EQ(field_id(0, 20), "A-1-21");
  EXPECT_EQ(field_id(13, 131), "H-1-132");
  EXPECT_EQ(field_id(14, 0), "I-1-1");
  EXPECT_EQ(field_id(16, 5), "K-1-6");
  EXPECT_EQ(field_id(20, 2), "O-2-3");
  EXPECT_EQ(field_id(26, 42), "R-3-43");
  EXPECT_EQ(field_id(28, 19), "T-1-20");
  EXPECT_EQ(field_id(2, 61), "");
  EXPECT_EQ(field_id(-1, 0), "");
  EXPECT_EQ(field_id(29, 0), "");
}

TEST(FieldId, NamesTheFieldsTheReportHeaderKeeps) {
  struct Case {
    const char* id;
    const char* label;
  };
  for (Case c : {Case{"A-1-21", "Lender/Client:"}, {"O-2-1", "Appraiser(s):"}, {"O-2-3", "Review Appraiser:"}}) {
    auto ref = find_field(c.id);
    ASSERT_TRUE(ref) << c.id;
    EXPECT_EQ(builtin_field_table(ref->table)[ref->field].label, c.label);
  }
}

TEST(FieldId, EveryFieldRoundTrips) {
  int named = 0;
  for (int s = 0; s < kScreenCount; ++s) {
    for (int f = 0; f < table_size(table_of(s)); ++f) {
      std::string id = field_id(s, f);
      auto ref = find_field(id);
      ASSERT_TRUE(ref) << id;
      EXPECT_EQ(*ref, (FieldRef{table_of(s), f}));
      EXPECT_EQ(screen_of_id(id), s);
      auto back = field_at(sequence_of(*ref));
      ASSERT_TRUE(back);
      EXPECT_EQ(*back, *ref);
      ++named;
    }
  }
  // The 1071 fields are each met once, but the grid's 132 are met on four screens, so 1071 + 396 =
  // 1467 ids are counted.
  EXPECT_EQ(named, kFieldCount + 3 * 132);  // the grid table is named by four letters
}

TEST(FieldId, GridLettersShareOneTable) {
  EXPECT_EQ(find_field("H-1-34"), find_field("I-1-34"));
  EXPECT_EQ(find_field("K-1-34"), (std::optional<FieldRef>{FieldRef{kGridTable, 33}}));
  // The FieldRef is the same for all four grid letters, so the screen can only be told from the
  // id.
  EXPECT_EQ(screen_of_id("J-1-34"), 15);
}

TEST(FieldId, RejectsMalformedIds) {
  for (const char* id :
       {"",      "A",      "A-1",   "A-1-",   "A-1-0",  "A-0-1",  "A-2-1",  "A-1-26",          "B-4-1", "U-1-1",
        "a-1-1", "A-1-1x", "A_1_1", "A-01-1", "A-1-01", "A--1-1", "A-1-+1", "A-1-99999999999", "H-2-1", "T-1-21"}) {
    EXPECT_FALSE(find_field(id)) << id;
    EXPECT_EQ(screen_of_id(id), -1) << id;
  }
}

TEST(FieldId, SequenceNumbers) {
  EXPECT_EQ(sequence_of({0, 0}), 0);
  EXPECT_EQ(sequence_of(*find_field("B-1-1")), 25);
  EXPECT_EQ(sequence_of(*find_field("T-1-20")), kFieldCount - 1);
  // Table 0 holds fields 0 to 24 and the tables run from 0 to 25, so this pair and the next are
  // one past the end.
  EXPECT_EQ(sequence_of({0, 25}), -1);
  EXPECT_EQ(sequence_of({26, 0}), -1);
  EXPECT_EQ(sequence_of({-1, 0}), -1);
  EXPECT_FALSE(field_at(-1));
  EXPECT_FALSE(field_at(kFieldCount));
}

TEST(AddendumFields, EachNamesATextField) {
  for (std::string_view id : kAddendumFields) {
    auto ref = find_field(id);
    ASSERT_TRUE(ref) << id;
    const FieldRecord& f = builtin_field_table(ref->table)[ref->field];
    EXPECT_EQ(f.type(), kText) << id;
  }
  EXPECT_EQ(addendum_index("A-1-10"), 0);
  EXPECT_EQ(addendum_index("O-1-4"), 10);
  EXPECT_EQ(addendum_index("A-1-1"), -1);
}

}  // namespace
}  // namespace form
