#include "screens/grid_shorthand.h"

#include <cstring>

#include "commands_fixture.h"
#include "console/number_format.h"
#include "platform/block.h"
#include "screens/grid_cells.h"

using screens::grid_shorthand;

class GridShorthand : public GridTest {
 protected:
  GridShorthand() {
    fill_market();
    auto* keys = block->settings().data() + platform::setting_at::text_keys;
    std::memcpy(keys, "GGOOD", 6);
    std::memcpy(keys + 15, "aAVERAGE", 9);  // only upper-case key characters match
  }
  // Types the text into a field of column c and applies the short form.
  bool type_into(int column, int row, const std::string& text) {
    show_market(column);
    values.set(market(column, row), text);
    return grid_shorthand(ctx, market_field(column, row));
  }
  // Every field of the grid that differs from the filled state.
  std::vector<int> changed_fields() {
    std::vector<std::string> now;
    for (int i = 0; i < 132; ++i) now.push_back(values.get(form::FieldRef{kMarketTable, i}));
    fill_market();
    std::vector<int> changed;
    for (int i = 0; i < 132; ++i) {
      if (values.get(form::FieldRef{kMarketTable, i}) != now[static_cast<size_t>(i)]) changed.push_back(i);
      values.set(form::FieldRef{kMarketTable, i}, now[static_cast<size_t>(i)]);
    }
    return changed;
  }
};

TEST_F(GridShorthand, OneFieldForms) {
  struct Case {
    const char* typed;
    int column, row;
    std::string expected;
  };
  const Case cases[] = {
      {"=", 4, kAddress, "c1r0"},                              // the subject's value of the row
      {"  =2", 4, kAddress, "c3r0"},                           // comparable 2, leading blanks removed
      {"=3", 2, kAddress, "c4r0"},   {"=", 1, kAddress, "="},  // typed in the subject column it stays
      {"=4", 3, kAddress, "=4"},                               // no comparable 4
      {"=", 2, kPrice, "     12"},                             // a NUMBER destination is formatted again
      {"=", 3, kVacancies, " 17"},                             // from a width-4 subject field into width 3, not cut
      {"g", 1, kAddress, "GOOD"},                              // a text key, in any column
      {"g", 3, kPrice, "g"},                                   // only in text fields
      {"a", 3, kAddress, "a"},                                 // key characters are matched in upper case
      {"x", 3, kAddress, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    fill_market();
    const bool changed = type_into(c.column, c.row, c.typed);
    EXPECT_EQ(values.get(market(c.column, c.row)), c.expected);
    EXPECT_EQ(changed, c.expected != c.typed);
    EXPECT_EQ(changed_fields(), std::vector<int>{market_field(c.column, c.row)});  // nothing else moves
  }
}

TEST_F(GridShorthand, OneFieldIsShownAndTakesUpperCase) {
  set_byte(platform::setting_at::upper_case, 1);
  type_into(3, kAddress, "=");
  EXPECT_EQ(values.get(market(3, kAddress)), "C1R0");
  // The comparable's address on row 3 of the screen, column 40.
  EXPECT_EQ(headless.text_at(3, 40, 4), "C1R0");
}

TEST_F(GridShorthand, WholeColumnForms) {
  // "==2" in comparable 3 copies every field of comparable 2.
  type_into(4, kAddress, "==2");
  const auto fields = form.table(kMarketTable);
  for (int r = 0; r < 33; ++r) {
    const std::string& got = values.get(market(4, r));
    const std::string& source = values.get(market(3, r));
    if (screens::is_number_field(fields[static_cast<size_t>(market_field(3, r))])) {
      EXPECT_EQ(got.size(), fields[static_cast<size_t>(market_field(4, r))].width) << r;
      EXPECT_EQ(console::parse_number(got, 8).value, console::parse_number(source, 8).value) << r;
    } else {
      EXPECT_EQ(got, source) << r;
    }
  }

  // "==" copies the subject's values, numbers formatted for the comparable.
  fill_market();
  type_into(2, kBaths, "==");
  EXPECT_EQ(values.get(market(2, kAddress)), "c1r0");
  EXPECT_EQ(values.get(market(2, kVacancies)), " 17");  // width 3 from width 4
  EXPECT_EQ(values.get(market(2, kBaths)), "21.0");     // the comparable's own format: 4 wide, 2 decimals
  EXPECT_EQ(values.get(market(2, kGba)), "     37");
  for (int i : changed_fields()) EXPECT_EQ(i / 33, 1) << i;  // only comparable 1 changed

  // Typed into the subject column nothing is copied.
  fill_market();
  EXPECT_FALSE(type_into(1, kAddress, "=="));
  EXPECT_EQ(changed_fields(), std::vector<int>{0});
}

TEST_F(GridShorthand, ValueTooWideIsNotCut) {
  // The subject's vacancies hold a text of four characters; the comparable's
  // field holds three.
  values.set(market(1, kVacancies), "ABCD");
  type_into(3, kVacancies, "=");
  EXPECT_EQ(values.get(market(3, kVacancies)), "=");
  EXPECT_EQ(headless.text_at(24, 50, 21), std::string(screens::kTooWideToCopy));
  EXPECT_EQ(headless.beeps(), 1);

  // The whole column takes every other value; the field that cannot hold its
  // value keeps its own.
  fill_market();
  values.set(market(1, kVacancies), "ABCD");
  type_into(3, kAddress, "==");
  EXPECT_EQ(values.get(market(3, kAddress)), "c1r0");
  EXPECT_EQ(values.get(market(3, kVacancies)), "37");
  EXPECT_EQ(values.get(market(3, kGba)), "     37");

  // Blanks around a text do not count against the width.
  fill_market();
  values.set(market(1, kVacancies), " AB ");
  type_into(3, kVacancies, "=");
  EXPECT_EQ(values.get(market(3, kVacancies)), "AB");
}

// A number longer than the field it goes to (the subject's vacancies are four
// wide, a comparable's three) is read whole and fitted by the number rules;
// one that would only show as asterisks is not taken.
TEST_F(GridShorthand, ANumberTooLongForItsFieldIsFittedNeverCut) {
  struct Case {
    const char* source;
    const char* copied;
  };
  const Case cases[] = {{"  12", " 12"}, {"1234", " 1K"}, {"9999", "10K"}, {"-999", "="}};
  for (const Case& c : cases) {
    fill_market();
    values.set(market(1, kVacancies), c.source);
    type_into(3, kVacancies, "=");
    EXPECT_EQ(values.get(market(3, kVacancies)), c.copied) << c.source;
  }
}

TEST_F(GridShorthand, RentalGridHasNoSubject) {
  for (int c = 2; c <= 4; ++c)
    for (int r = 0; r < 35; ++r) values.set(rental(c, r), "v" + std::to_string(c));
  show_rental(4);
  values.set(rental(4, 0), "=");
  grid_shorthand(ctx, rental_field(4, 0));
  EXPECT_EQ(values.get(rental(4, 0)), "");  // no subject field on the row
  values.set(rental(4, 0), "=1");
  grid_shorthand(ctx, rental_field(4, 0));
  EXPECT_EQ(values.get(rental(4, 0)), "v2");
  values.set(rental(3, 2), "==");
  grid_shorthand(ctx, rental_field(3, 2));
  EXPECT_EQ(values.get(rental(3, 2)), "");
  EXPECT_EQ(values.get(rental(3, 0)), "v3");  // the column is not wiped
  values.set(rental(3, 2), "==3");
  grid_shorthand(ctx, rental_field(3, 2));
  EXPECT_EQ(values.get(rental(3, 1)), "v4");
}

TEST_F(GridShorthand, NothingOutsideAGrid) {
  ctx.pos.screen = 0;
  values.set(form::FieldRef{0, 0}, "=");
  EXPECT_FALSE(grid_shorthand(ctx, 0));
  EXPECT_EQ(values.get(form::FieldRef{0, 0}), "=");
}
