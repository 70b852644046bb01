/*
 * Checks how lines of a custom form file set the label, width, type and decimals of the form's 20
 * custom fields. The line tests pass single lines to apply_custom_line, while the file tests write
 * 1025.FRM or CUSTOM.FRM and let load_custom_form find it. Both then read the field records back
 * through custom and state. All tests work on the form of the ReportTest fixture, so a case that
 * needs a clean field must reset it first.
 */
#include "report/custom_form.h"

#include <gtest/gtest.h>

#include "form/screen_directory.h"
#include "report_fixture.h"

namespace {

// The types seen here are 0 for text, 1 for HOT_BOX, 5 for NUMBER, 11 for a field still hidden as
// built, and 13 for RIGHTTEXT.
struct Expect {
  std::string label;
  int width;
  int type;
  int decimals;
};

// The lookup is dereferenced straight away, so k must lie between 0 and 19.
const form::FieldRecord& custom(const form::Form& f, int k) { return *f.field({form::kCustomTable, k}); }

Expect state(const form::Form& f, int k) {
  const form::FieldRecord& r = custom(f, k);
  return {std::string(r.label), r.width, r.type(), r.decimals()};
}

// Uses EXPECT throughout, so one wrong line shows all its differing values at once; what names the
// case.
void expect_state(const form::Form& f, int k, const Expect& e, const std::string& what) {
  Expect got = state(f, k);
  EXPECT_EQ(got.label, e.label) << what;
  EXPECT_EQ(got.width, e.width) << what;
  EXPECT_EQ(got.type, e.type) << what;
  EXPECT_EQ(got.decimals, e.decimals) << what;
}

TEST_F(ReportTest, CustomLines) {
  struct Case {
    std::string line;
    Expect field;
  };
  const std::string long_label(30, 'L');
  // A part that cannot be used falls back by itself and does not spoil the others: a width outside
  // 1 to 49 leaves 50, an unknown type gives text, and 4 decimals give 0. Type 11 stays only where
  // the line has no opening quote, since such a line changes nothing.
  const Case cases[] = {
      {"\"Owner\"", {"Owner", 50, 0, 0}},     // label only: a text field
      {"\"Owner\",30", {"Owner", 30, 0, 0}},  // width without a comma after it
      {"\"Lot\",30,NUMBER", {"Lot", 30, 5, 0}},
      {"\"Lot\",80,number", {"Lot", 50, 5, 0}},  // wider than 50 keeps 50
      {"\"Fee\",12,NUMBER,2", {"Fee", 12, 5, 2}},
      {"\"Rate\",8, Number ,3", {"Rate", 8, 5, 3}},
      {"\"Rate\",8,NUMBER,4", {"Rate", 8, 5, 0}},  // only 1-3 decimals
      {"\"Corner\",1,HOT_BOX", {"Corner", 1, 1, 0}},
      {"\"Parcel\",20,RIGHTTEXT,", {"Parcel", 20, 13, 0}},
      {"\"Note\",20,WHATEVER", {"Note", 20, 0, 0}},
      {"\"Zero\",0,NUMBER", {"Zero", 50, 5, 0}},  // widths only 1 to 49
      {"\"Neg\",-3,NUMBER", {"Neg", 50, 5, 0}},
      {"\"Fifty\",50,NUMBER", {"Fifty", 50, 5, 0}},
      {"\"Huge\",99999999999999999999,NUMBER", {"Huge", 50, 5, 0}},  // far past any int
      {"\"Tiny\",-99999999999999999999,NUMBER", {"Tiny", 50, 5, 0}},
      {"\"Half\",12.5,NUMBER", {"Half", 12, 5, 0}},
      {"\"Open,20,NUMBER", {"Open,20,NUMBER", 50, 0, 0}},  // no closing quote
      {"\"Tight\"20,NUMBER", {"Tight", 50, 0, 0}},         // quote not followed by a comma
      {"\"" + long_label + "\",10", {long_label.substr(0, 25), 10, 0, 0}},
      {"\"Trailing\",10,NUMBER,1 \t\r", {"Trailing", 10, 5, 1}},
      {"no quote,10,NUMBER", {"", 50, 11, 0}},  // left as built
      {"", {"", 50, 11, 0}},
  };
  for (const Case& c : cases) {
    // Every case reuses field 3, so without the reset the width 30 of one case would still be
    // there when a later one expects 50.
    form.reset_custom();
    report::apply_custom_line(form, 3, c.line);
    expect_state(form, 3, c.field, c.line);
  }
}

TEST_F(ReportTest, CustomFormFileOrderAndLines) {
  // 1025.FRM wins over CUSTOM.FRM.
  write_file("CUSTOM.FRM", "\"Other\"\n");
  // Line k sets field k, counting from 0. If the 200 characters were read as two lines, "Second"
  // would land in field 2 instead of 1.
  write_file("1025.FRM", std::string(200, 'x') +
                             "\r\n"  // an overlong line is one line
                             "\"Second\",20,NUMBER\r\n"
                             "\r\n"  // a blank line keeps its field hidden
                             "\"Fourth\"\r\n");
  ASSERT_TRUE(report::load_custom_form(form, fs));
  expect_state(form, 0, {"", 50, 11, 0}, "overlong");
  expect_state(form, 1, {"Second", 20, 5, 0}, "second");
  expect_state(form, 2, {"", 50, 11, 0}, "blank");
  expect_state(form, 3, {"Fourth", 50, 0, 0}, "fourth");

  std::filesystem::remove(dir / "1025.FRM");
  ASSERT_TRUE(report::load_custom_form(form, fs));
  expect_state(form, 0, {"Other", 50, 0, 0}, "fallback");
  // Field 1 was "Second" after the first load, and the one-line CUSTOM.FRM does not mention it, so
  // only a reset brings it back.
  expect_state(form, 1, {"", 50, 11, 0}, "reset before reading");
}

TEST_F(ReportTest, CustomFormChangesOnlyTheTwentyFields) {
  std::string file;
  // Five lines more than there are fields: F19 must be the last one used, and the table must not
  // grow.
  for (int k = 0; k < 25; ++k) file += "\"F" + std::to_string(k) + "\",10,NUMBER\n";
  write_file("1025.FRM", file);
  ASSERT_TRUE(report::load_custom_form(form, fs));
  expect_state(form, 19, {"F19", 10, 5, 0}, "last");
  EXPECT_EQ(form.table(form::kCustomTable).size(), 20u);
}

TEST_F(ReportTest, NoCustomFormKeepsSectionTAsBuilt) {
  EXPECT_FALSE(report::load_custom_form(form, fs));
  for (int k = 0; k < 20; ++k) expect_state(form, k, {"", 50, 11, 0}, std::to_string(k));
}

TEST_F(ReportTest, ShippedSampleCustomFormLoads) {
  // Read as binary, so the line ends reach the parser as they stand in the sample.
  std::ifstream in(std::string(VELDA_SOURCE_DIR) + "/data/custom_form/CUSTOM.SMP", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  write_file("CUSTOM.FRM", s.str());
  ASSERT_TRUE(report::load_custom_form(form, fs));
  int number = 0, hot_box = 0, right = 0, hidden = 0, with_decimals = 0;
  for (int k = 0; k < 20; ++k) {
    const form::FieldRecord& r = custom(form, k);
    // Each comparison adds 0 or 1, which makes these sums counts of fields.
    number += r.type() == 5;
    hot_box += r.type() == 1;
    right += r.type() == 13;
    hidden += r.type() == 11;
    with_decimals += r.decimals() != 0;
    EXPECT_TRUE(r.type() == 11 || !r.label.empty()) << k;
  }
  EXPECT_GE(number, 3);
  EXPECT_GE(hot_box, 2);
  EXPECT_GE(right, 1);
  // The type counts are lower limits, but these two are exact: three fields with decimals, and one
  // left hidden.
  EXPECT_EQ(with_decimals, 3);
  EXPECT_EQ(hidden, 1);
}

}  // namespace
