/*
 * Checks the form's editable custom section and the store that holds one text value per field.
 * Custom settings live in a Form, while the built-in table they start from stays unchanged, and
 * FieldValues takes its widths from the Form it was given. Values are reached by running index,
 * text id or FieldRef, and tests often write by one route and read by another. Storage must be
 * allocated before values are set, which the fixture does ahead of each test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "form/field_types.h"
#include "form/field_values.h"
#include "form/form.h"

namespace form {
namespace {

TEST(CustomForm, SectionTChangesOnlyInItsOwnForm) {
  Form custom;
  custom.set_custom_label(0, "A label that is longer than twenty-five");
  custom.set_custom_width(0, 30);
  custom.set_custom_type(0, kNumber);
  custom.set_custom_decimals(0, 2);
  const FieldRecord& f = custom.field_table(28)[0];
  // Labels are cut to 25 characters, so this one ends in the middle of "than".
  EXPECT_EQ(f.label, "A label that is longer th");
  EXPECT_EQ(f.width, 30);
  EXPECT_EQ(f.type(), kNumber);
  EXPECT_EQ(f.decimals(), 2);
  EXPECT_EQ(f.display_colour(), 6);

  Form plain;
  EXPECT_EQ(plain.field_table(28)[0].label, "");
  EXPECT_EQ(plain.field_table(28)[0].type(), kSpare);
  EXPECT_EQ(builtin_field_table(kCustomTable)[0].width, 50);
}

TEST(CustomForm, WidthOnlyNarrowsAndBadValuesChangeNothing) {
  Form form;
  // The built-in width is 50, so 80 would widen the field and is refused, as are 0 and -5. Slots
  // run from 0 to 19, which puts 20 and -1 outside the table.
  form.set_custom_width(1, 80);
  form.set_custom_width(2, 0);
  form.set_custom_width(3, -5);
  form.set_custom_type(4, 12);
  form.set_custom_decimals(5, 4);
  form.set_custom_label(20, "none");
  form.set_custom_width(-1, 10);
  auto t = form.table(kCustomTable);
  EXPECT_EQ(t[1].width, 50);
  EXPECT_EQ(t[2].width, 50);
  EXPECT_EQ(t[3].width, 50);
  EXPECT_EQ(t[4].type(), kSpare);
  EXPECT_EQ(t[5].format, 0x06);
}

TEST(CustomForm, LabelsSurviveAMoveAndResetClearsThem) {
  Form first;
  first.set_custom_label(7, "Garage Doors");
  Form moved(std::move(first));
  EXPECT_EQ(moved.table(kCustomTable)[7].label, "Garage Doors");
  moved.reset_custom();
  EXPECT_EQ(moved.table(kCustomTable)[7].label, "");
}

TEST(CustomForm, OtherTablesAreTheBuiltinOnes) {
  Form form;
  // Comparing data pointers shows that the form hands out the built-in storage itself, not an
  // equal copy.
  for (int t = 0; t < kCustomTable; ++t) EXPECT_EQ(form.table(t).data(), builtin_field_table(t).data());
  EXPECT_TRUE(form.table(kTableCount).empty());
  EXPECT_TRUE(form.field_table(-1).empty());
  EXPECT_EQ(form.field({0, 25}), nullptr);
  EXPECT_EQ(form.field_by_sequence(kFieldCount), nullptr);
  EXPECT_EQ(form.field_by_sequence(0)->label, "File No.:");
}

class FieldValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { values.allocate_values(); }
  // Must be declared before values: members are built in this order, and values takes the form in
  // its initializer.
  Form form;
  FieldValues values{form};
};

TEST_F(FieldValuesTest, OneEmptyValuePerField) {
  EXPECT_EQ(values.count(), kFieldCount);
  for (int i = 0; i < kFieldCount; ++i) EXPECT_EQ(values.get(i), "");
}

TEST_F(FieldValuesTest, ValuesAreCutToTheFieldWidth) {
  struct Case {
    const char* id;
    std::string text;
    std::string stored;
  };
  // A-1-1 holds 8 characters: nine lose the last one, eight stay whole. An embedded NUL ends the
  // text early, and a cut still counts as success.
  for (const Case& c : {Case{"A-1-1", "123456789", "12345678"}, Case{"A-1-1", "12345678", "12345678"},
                        Case{"A-1-14", "XY", "X"}, Case{"A-1-25", std::string(200, 'a'), std::string(127, 'a')},
                        Case{"B-3-1", std::string(309, 'b'), std::string(309, 'b')},
                        Case{"A-1-2", std::string("ab\0cd", 5), "ab"}, Case{"A-1-2", "", ""}}) {
    EXPECT_TRUE(values.set_by_id(c.id, c.text)) << c.id;
    EXPECT_EQ(values.get_by_id(c.id), c.stored) << c.id;
  }
}

TEST_F(FieldValuesTest, CustomWidthCutsSectionT) {
  form.set_custom_width(0, 5);
  values.set_by_id("T-1-1", "abcdefgh");
  EXPECT_EQ(values.get_by_id("T-1-1"), "abcde");
  values.set_by_id("T-1-2", std::string(60, 'x'));
  EXPECT_EQ(values.get_by_id("T-1-2").size(), 50u);
}

TEST_F(FieldValuesTest, TableOrderAndSharedGrid) {
  values.set(*find_field("I-1-3"), "150000");
  EXPECT_EQ(values.get_by_id("H-1-3"), "150000");
  EXPECT_EQ(values.get(table_start(kGridTable) + 2), "150000");
  values.set(kFieldCount - 1, "last");
  EXPECT_EQ(values.get_by_id("T-1-20"), "last");
}

TEST_F(FieldValuesTest, UnknownFieldsAreRefused) {
  EXPECT_FALSE(values.set(kFieldCount, "x"));
  EXPECT_FALSE(values.set(-1, "x"));
  EXPECT_FALSE(values.set_by_id("Z-1-1", "x"));
  EXPECT_FALSE(values.set(FieldRef{0, 99}, "x"));
  EXPECT_EQ(values.get(kFieldCount), "");
  EXPECT_EQ(values.get_by_id("bogus"), "");
}

TEST_F(FieldValuesTest, ClearAndRelease) {
  values.set(0, "x");
  values.clear();
  EXPECT_EQ(values.get(0), "");
  EXPECT_EQ(values.count(), kFieldCount);
  // Clearing keeps the slots; releasing drops them, after which a write is refused and a read
  // gives an empty string.
  values.release_values();
  EXPECT_FALSE(values.allocated());
  EXPECT_FALSE(values.set(0, "x"));
  EXPECT_EQ(values.get(0), "");
}

}  // namespace
}  // namespace form
