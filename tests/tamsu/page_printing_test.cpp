/*
 * Follows field values through the three stages of printing: formatit turns one value into the
 * text for its field, mappage places such texts in a page image, and print_page sends the image
 * out as bytes, margins and line feeds. The fixture supplies a form with allocated values and a
 * console whose settings block holds the zero texts. Most formats depend only on the value, the
 * field record and the width, but some read other fields through the context, so those tests set
 * the values first. An image written by hand needs clear before the text and put_line_ends after
 * it, as the print test does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/field_values.h"
#include "form/form.h"
#include "platform/block.h"
#include "support/headless_console.h"
#include "tamsu/pages/formatit.h"
#include "tamsu/pages/page_mapping.h"
#include "tamsu/pages/print_page.h"

using namespace tamsu;

namespace {

// The style shares a byte with the type, and the decimals fill the upper half of another.
// numeric(5, 2, 2) thus stores 5 | 0x20 = 0x25 and 0x20.
form::FieldRecord numeric(int width, int decimals = 0, int style = 0) {
  return {0,
          0,
          "",
          static_cast<uint8_t>(5 | (style << 4)),
          0,
          0,
          static_cast<uint16_t>(width),
          static_cast<uint8_t>(decimals << 4),
          0};
}
form::FieldRecord text(int width) { return {0, 0, "", 0, 0, 0, static_cast<uint16_t>(width), 0, 0}; }

// Members are built in the order declared: values needs form, and ctx needs both values and the
// console, so moving one up would hand out something not yet constructed.
class PagePrinting : public ::testing::Test {
 protected:
  PagePrinting() {
    values.allocate_values();
    // Zero style 1: "N/A" on screen, "NONE" in print; style 2: "0" in print.
    auto* z = hc.block->settings().data() + platform::setting_at::zero_texts;
    platform::write_text(z + 16, 8, "N/A");
    platform::write_text(z + 24, 8, "NONE");
    platform::write_text(z + 32, 8, "");
    platform::write_text(z + 40, 8, "0");
  }
  test_support::HeadlessConsole<> hc;
  form::Form form;
  form::FieldValues values{form};
  // The '*' is the mark that format 11 prints for an X; other values pass unchanged.
  MapContext ctx{values, hc.con, '*'};
};

}  // namespace

TEST_F(PagePrinting, FormatitTable) {
  struct Case {
    const char* value;
    int format;
    form::FieldRecord field;
    int width;
    const char* result;
  };
  // Width decides several of these. Format 12 adds separators only if the result fits: 1,234,567.5
  // takes 11 columns, so at width 10 the plain number stays. Formats 12, 14 and 15 leave text that
  // is no number as typed, and formats without a rule, such as 4 and 99, give an empty result.
  const Case cases[] = {
      {"  ab  ", 10, text(6), 8, "   ab"},
      {"abc", 10, text(3), 3, "abc"},
      {"", 10, text(3), 3, ""},
      {"X", 11, text(1), 1, "*"},
      {"Y", 11, text(1), 1, "Y"},
      {"1234567.5", 12, numeric(9, 1), 11, "1,234,567.5"},
      {"1234567.5", 12, numeric(9, 1), 10, "1234567.5"},
      {"-1234", 12, numeric(6), 7, " -1,234"},
      {"+1234", 12, numeric(6), 6, "+1,234"},
      {"12K", 12, numeric(7), 7, " 12,000"},
      {"123", 12, numeric(5), 5, "  123"},
      {"none", 12, numeric(5, 0, 1), 5, "none"},  // the print zero text stays
      {"abc", 12, text(5), 5, "abc"},             // no number: as typed
      {"", 12, numeric(5), 5, ""},
      {"N/A", 13, numeric(5, 0, 1), 6, "  NONE"},
      {"n/a", 13, numeric(5, 0, 1), 6, "  NONE"},
      {"12", 13, numeric(5, 0, 1), 6, "12"},
      {"", 13, numeric(5, 2, 2), 6, "  0.00"},  // empty equals the empty screen text; "0" prints with decimals
      {"", 14, numeric(5), 5, ""},
      {"12.5 ", 14, numeric(5), 5, "12.5%"},
      {"abc", 14, text(5), 5, "abc"},
      {"  125", 15, numeric(5), 5, " $125"},
      {"125", 15, numeric(5), 5, "$125"},
      {"abc", 15, text(5), 5, "abc"},
      {"   12", 16, numeric(5), 5, "12"},
      {"ab   ", 17, text(5), 6, "    ab"},
      {"a", 18, text(1), 6, " Area"},
      {"b", 18, text(1), 5, "  b"},
      {"1234", 19, numeric(6), 8, "1,234"},
      {"1234", 4, numeric(6), 8, ""},
      {"1234", 99, numeric(6), 8, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatit(ctx, c.value, c.format, c.field, c.width), c.result)
        << "value [" << c.value << "] format " << c.format << " width " << c.width;
}

TEST_F(PagePrinting, FormatsThatLookAtOtherFields) {
  struct Case {
    const char *c20, *c21, *c22, *c3, *c4, *f56, *f57;
  };
  // Format 56 reads C-1-20 and C-1-21: both give a lone X, one alone adds XXXX at a distance that
  // tells which, and neither gives nothing unless C-1-22 is set. Format 57 puts its XXXXX after
  // four blanks for C-1-3 and at the start for C-1-4.
  const Case cases[] = {
      {"X", "X", "", "X", "", "X", "    XXXXX"},
      {"", "", "X", "", "X", "X", "XXXXX"},
      {"X", "", "", "", "", "X          XXXX", ""},
      {"", "X", "", "", "", "X       XXXX", ""},
      {"", "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // All five are set in every round, empty ones included, or an X from the case before would
    // still count.
    values.set_by_id("C-1-20", c.c20);
    values.set_by_id("C-1-21", c.c21);
    values.set_by_id("C-1-22", c.c22);
    values.set_by_id("C-1-3", c.c3);
    values.set_by_id("C-1-4", c.c4);
    EXPECT_EQ(formatit(ctx, "", 56, text(1), 17), c.f56);
    EXPECT_EQ(formatit(ctx, "", 57, text(1), 9), c.f57);
  }
  // Changed last, as the setting stays on for the rest of the test. It turns the printed word into
  // capitals, where the table above expects " Area" in mixed case.
  hc.block->settings().data()[platform::setting_at::upper_case] = 1;
  EXPECT_EQ(formatit(ctx, "A", 18, text(1), 4), "AREA");
}

TEST_F(PagePrinting, ContinuationFlow) {
  // A-1-25 (127 wide) over three records of 20 columns.
  const int seq = form::sequence_of(*form::find_field("A-1-25"));
  const FField map[] = {
      {1, 1, 20, 0, static_cast<int16_t>(seq)}, {2, 1, 20, 2, -1}, {3, 1, 20, 2, -1}, {0, 0, 0, kEndOfMap, -1}};
  struct Case {
    const char* value;
    const char *row1, *row2, *row3;
  };
  // Lines break at a blank if they can: the first row takes 19 characters, since the next word
  // would not fit in 20. A hyphen also allows a break and stays on the upper row. A word of 25
  // letters is cut at 20. Text beyond the last record is lost, as with the last 4 of the 24
  // letters c.
  const Case cases[] = {
      {"aaaa bbbb cccc dddd eeee ffff gggg hhhh", "aaaa bbbb cccc dddd", "eeee ffff gggg hhhh", ""},
      {"abcdefghijklmnopqrstuvwxy short", "abcdefghijklmnopqrst", "uvwxy short", ""},
      {"one two three-quarter rest of it", "one two three-", "quarter rest of it", ""},
      {"twenty characters 1 ", "twenty characters 1", "", ""},
      {"aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccccccccccc", "aaaaaaaaaaaaaaaaaaaa",
       "bbbbbbbbbbbbbbbbbbbb", "cccccccccccccccccccc"},
  };
  for (const Case& c : cases) {
    values.set(seq, c.value);
    PageImage image;
    ASSERT_TRUE(mappage(image, ctx, 1, map).ok());
    EXPECT_EQ(image.row_text(1), c.row1) << c.value;
    EXPECT_EQ(image.row_text(2), c.row2) << c.value;
    EXPECT_EQ(image.row_text(3), c.row3) << c.value;
  }
}

TEST_F(PagePrinting, MappageOfTheBuiltInPageAndUndefinedPages) {
  values.set_by_id("A-1-1", "F-123");
  values.set_by_id("A-1-2", "JOHN SMITH");
  values.set_by_id("A-1-11", "150000");
  values.set_by_id("A-1-14", "X");
  PageImage image;
  ASSERT_TRUE(mappage(image, ctx, 1).ok());
  EXPECT_EQ(image.row_text(1), std::string(88, ' ') + "F-123");
  EXPECT_EQ(image.row_text(2), std::string(8, ' ') + "JOHN SMITH");
  // Sale price: separators, right-aligned by format 12, then format 16 takes the leading blanks.
  std::string row6(image.row_text(6));
  // substr counts from 0, so 9 is column 10, where the map starts this field.
  EXPECT_EQ(row6.substr(9, 7), "150,000");
  EXPECT_EQ(row6.substr(70, 1), "*");
  EXPECT_EQ(mappage(image, ctx, 5).warning, "mappage() page[5] not defined");
  EXPECT_EQ(mappage(image, ctx, 21).warning, "mappage() page[21] not defined");
  // The image held the built-in page before these calls, so an undefined page must clear it as
  // well as warn.
  for (int r = 1; r <= 84; ++r) EXPECT_TRUE(image.row_blank(r));
  // Columns 95 to 104 run past the last column, 102. The message comes from mapstring and is
  // passed on as fatal, not as a warning.
  const FField outside[] = {{84, 95, 104, 0, 0}, {0, 0, 0, kEndOfMap, -1}};
  EXPECT_EQ(mappage(image, ctx, 1, outside).fatal, "mapstring(row=84 col=95 flen=10)");
}

namespace {
// Collects the output as text, with line feeds spelled out so that they show in a failure. The
// callbacks hold this, so the recorder must outlive the printing.
struct Recorder {
  std::string bytes;
  int stop_after = -1;  // rows before the stop key
  int rows = 0;
  PageOutput output() {
    // The count is compared before it is raised: with stop_after = 2 the first two questions get
    // no and the third gets yes. A negative value skips the counting.
    return {[this] { return stop_after >= 0 && rows++ >= stop_after; }, [this](std::string_view s) { bytes += s; },
            [this] { bytes += "<LF>"; }};
  }
};
}  // namespace

TEST_F(PagePrinting, PrintPageModesMarginsAndStop) {
  PageImage image;
  image.clear();
  mapstring(image, 1, 1, "ONE", 3);
  mapstring(image, 3, 2, "THREE", 5);
  image.put_line_ends();
  struct Case {
    PagePrinter printer;
    int stop_after;
    const char* bytes;
    bool finished;
  };
  // The high digit of the third value gives the blank lines at the top, and the left margin is
  // sent on blank rows too. With 3 as the second value the output ends at the last row in use;
  // with 0 or 1 it runs on to the number of rows in the last value. In the third case that makes
  // five line feeds for five rows.
  const Case cases[] = {
      {{0, 3, 0, 0, 10}, -1, "ONE<LF><LF> THREE", true},
      {{1, 3, 0x21, 1, 10}, -1, "<LF><LF>   ONE<LF>   <LF>    THREE", true},
      {{0, 0, 0, 0, 5}, -1, "ONE<LF><LF> THREE<LF><LF><LF>", true},
      {{0, 1, 0x10, 2, 4}, -1, "<LF>  ONE<LF>  <LF>   THREE<LF>  <LF>", true},
      {{0, 0, 0, 0, 5}, 2, "ONE<LF><LF>", false},
  };
  for (const Case& c : cases) {
    Recorder rec;
    rec.stop_after = c.stop_after;
    EXPECT_EQ(print_page(image, c.printer, rec.output()), c.finished);
    EXPECT_EQ(rec.bytes, c.bytes);
  }
  PageImage blank;
  blank.clear();
  blank.put_line_ends();
  Recorder none;
  // On a blank page the 3 suppresses even the two top lines, whereas the 0 in the next call still
  // sends them.
  print_page(blank, {0, 3, 0x20, 0, 10}, none.output());
  EXPECT_EQ(none.bytes, "");
  Recorder feeds;
  print_page(blank, {0, 0, 0x20, 0, 0}, feeds.output());
  EXPECT_EQ(feeds.bytes, "<LF><LF>");
}
