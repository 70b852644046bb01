/*
 * Writes numbers and texts into form fields, reads them back and checks the exact characters
 * stored, padding included. The screen of section H is entered first, so its fields are the ones
 * on show; redrawing depends on that, on the display switch and on an installed painter. The last
 * test compares the current field with the copy taken before editing.
 */
#include "calc/field_access.h"

#include "calc_fixture.h"
#include "console/number_format.h"

namespace {

using calc::field_named;

class FieldAccessTest : public CalcTest {
 protected:
  FieldAccessTest() { enter_screen(form::first_screen_of('H')); }
};

TEST_F(FieldAccessTest, NumbersAreWrittenInTheDestinationsOwnFormat) {
  struct Case {
    const char* id;  // width 7 each; decimals code from the format byte
    double value;
    const char* text;
  };
  // Numbers stand at the right of the 7 characters. 13333.33 loses its decimals in a field without
  // any, and 123456789 is too wide, so it is rounded to thousands and written as 123457K.
  for (Case c : {Case{"H-1-30", 120, " 120.00"}, Case{"H-1-31", 60000, "  60000"}, Case{"H-1-33", 60, "  60.00"},
                 Case{"H-1-31", 13333.33, "  13333"}, Case{"H-1-30", 123456789, "123457K"}}) {
    calc::set_field_number(ctx, field_named(c.id), c.value);
    EXPECT_EQ(get(c.id), c.text) << c.id << " " << c.value;
  }
}

TEST_F(FieldAccessTest, TextsAreCutToTheWidth) {
  calc::set_field_text(ctx, field_named("H-1-1"), "1234 Long Street Name Avenue");
  // The field is 19 characters wide, so the text is cut in the middle of a word.
  EXPECT_EQ(get("H-1-1"), "1234 Long Street Na");
}

TEST_F(FieldAccessTest, SetFromTextKeepsWordsAndFormatsNumbers) {
  struct Case {
    const char* text;
    bool keep;
    bool upper;
    const char* stored;
  };
  // Blanks, tabs and line ends after a word are dropped before the field is padded. `keep` stores
  // 77 as typed, at the left, instead of as 77.00. An empty text becomes zero even with `keep`,
  // and so does a text longer than the field.
  for (Case c : {Case{"n/a", false, false, "n/a    "}, Case{"n/a \t\n", false, true, "N/A    "},
                 Case{"1234", false, false, "1234.00"}, Case{"77", true, false, "77     "},
                 Case{"", true, false, "   0.00"}, Case{"far too long a text", false, false, "   0.00"}}) {
    set_byte(platform::setting_at::upper_case, c.upper);
    calc::set_field_from_text(ctx, field_named("H-1-30"), c.text, c.keep);
    EXPECT_EQ(get("H-1-30"), c.stored) << "'" << c.text << "'";
  }
}

TEST_F(FieldAccessTest, FieldValueTellsAPlainNumber) {
  struct Case {
    const char* text;
    double value;
    bool plain;
  };
  // A value can be read and still not count as plain: "12 rooms" gives 12 and "1,200" gives 1200,
  // both not valid. Empty is a plain zero, and K multiplies by a thousand.
  for (Case c : {Case{" 240000", 240000, true}, Case{"", 0, true}, Case{"12 rooms", 12, false},
                 Case{"1,200", 1200, false}, Case{"5K", 5000, true}}) {
    put("H-1-3", c.text);
    const console::ParsedNumber n = calc::field_number(ctx, field_named("H-1-3"));
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.valid, c.plain) << c.text;
  }
}

TEST_F(FieldAccessTest, RedrawGoesThroughThePainterForTheScreenOnShowOnly) {
  calc::redraw_field(ctx, field_named("H-1-30"));
  calc::redraw_field(ctx, field_named("A-1-11"));  // A-1 is not on show
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_TRUE(was_painted("H-1-30"));
  ctx.display_on = 0;
  calc::redraw_field(ctx, field_named("H-1-30"));
  EXPECT_EQ(painted.size(), 1u);
  ctx.paint_field = nullptr;  // none installed: nothing to call
  ctx.display_on = 1;
  // Nothing is checked afterwards; the test passes if the call returns without using the null
  // painter.
  calc::redraw_field(ctx, field_named("H-1-30"));
}

TEST_F(FieldAccessTest, NoMarkWithTheDisplayOff) {
  const std::array<uint8_t, platform::kVideoBytes> before = video.cells;
  ctx.display_on = 0;
  calc::show_mark(ctx, 3, 3, "note", 9);
  EXPECT_EQ(video.cells, before);
  ctx.display_on = 1;
  calc::show_mark(ctx, 3, 3, "note", 9);
  EXPECT_EQ(backend.text_at(3, 3, 4), "note");
  EXPECT_EQ(backend.attr_at(3, 3), attr(9));
}

TEST_F(FieldAccessTest, ChangedComparesWithThePreEditCopyExactly) {
  // The comparison is made for the field at the current position, and index 0 is H-1-1.
  ctx.pos.field = 0;
  put("H-1-1", "12 Main St");
  ctx.pre_edit_copy = "12 Main St";
  EXPECT_FALSE(calc::field_changed(ctx));
  // A difference in case alone counts as a change.
  ctx.pre_edit_copy = "12 MAIN ST";
  EXPECT_TRUE(calc::field_changed(ctx));
}

}  // namespace
