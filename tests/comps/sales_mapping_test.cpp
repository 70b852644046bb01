/*
 * Checks the two steps from a CSV file to a sale. columns() first matches the header names to
 * fields, one entry per header; sale_from_row() then reads each row by those positions and either
 * fills a sale or gives the reason for refusing it. The map is the default one or is built up name
 * by name from an empty one.
 */
#include "comps/sales_mapping.h"

#include <gtest/gtest.h>

namespace {

using comps::SaleField;

TEST(SalesMapping, DefaultNamesWhateverTheirCaseAndBlanks) {
  // Case, blanks and underscores do not count, so "Sale_Price" and "SaleDate" are both known. An
  // unknown header keeps its place as nullopt, or the later columns would shift.
  const auto m = comps::SalesMapping::defaults();
  const auto cols = m.columns({"ADDRESS", "city", "Sale_Price", "SaleDate", "Year Built", "Units", "GBA", "Rooms",
                               "Bedrooms", "Baths", "Gross Rent", "State", "Zip", "MLS #"});
  const std::vector<std::optional<SaleField>> want = {
      SaleField::address,    SaleField::city,  SaleField::price, SaleField::sale_date, SaleField::year_built,
      SaleField::units,      SaleField::gba,   SaleField::rooms, SaleField::bedrooms,  SaleField::baths,
      SaleField::gross_rent, SaleField::state, SaleField::zip,   std::nullopt};
  EXPECT_EQ(cols, want);
}

TEST(SalesMapping, AMappingFileNamesItsOwnHeaders) {
  auto m = comps::SalesMapping::empty();
  std::string error;
  EXPECT_TRUE(m.add("Street", "address", error));
  EXPECT_TRUE(m.add("Closed $", "sale_price", error));
  // An unknown field name is refused with a reason, and the names added before it still work.
  EXPECT_FALSE(m.add("Color", "paint", error));
  EXPECT_NE(error.find("\"paint\" is no field"), std::string::npos) << error;
  const auto cols = m.columns({"Street", "Closed $", "Address"});
  EXPECT_EQ(cols[0], SaleField::address);
  EXPECT_EQ(cols[1], SaleField::price);
  EXPECT_EQ(cols[2], std::nullopt);  // not the default map any more
}

TEST(SalesMapping, RowsAsSalesOrTheirRefusal) {
  const auto m = comps::SalesMapping::defaults();
  const auto cols = m.columns({"Address", "Sale Price", "Sale Date", "Units", "Baths", "Remarks"});
  // Only the address is required: blank amounts, dates and numbers are accepted, wrong ones are
  // refused with the text quoted. 14/6/2024 fails because the month comes first.
  struct Case {
    std::vector<std::string> row;
    const char* why;  // empty: read
  } cases[] = {
      {{"12 Elm St", "$1,250,000", "6/14/2024", "4", "1.5", "corner lot"}, ""},
      {{"12 Elm St", "", "", "", "", ""}, ""},
      {{"", "100", "2024-06-14", "", "", ""}, "it has no address"},
      {{"12 Elm St", "lots", "", "", "", ""}, "the sale price \"lots\" is no amount"},
      {{"12 Elm St", "1", "14/6/2024", "", "", ""}, "the sale date \"14/6/2024\" is no date"},
      {{"12 Elm St", "1", "", "four", "", ""}, "the units \"four\" is no number"},
      {{"12 Elm St", "1", "", "", "1.5.1", ""}, "the baths \"1.5.1\" is no number"},
      {{"a", "1", "", "", "", "", "extra"}, "it has 7 fields, the header 6"},
  };
  for (const Case& c : cases) {
    comps::SaleRecord s;
    std::string why;
    const bool read = comps::sale_from_row(cols, c.row, s, why);
    EXPECT_EQ(read, std::string(c.why).empty()) << c.row[0] << ": " << why;
    EXPECT_EQ(why, c.why);
  }
  comps::SaleRecord s;
  std::string why;
  // A row that is read also has its texts put in one form: "$1,250,000" becomes "1250000" and
  // "6/14/2024" gets a leading zero. The remarks land in the first comparison line.
  ASSERT_TRUE(comps::sale_from_row(cols, cases[0].row, s, why));
  EXPECT_EQ(s.price, "1250000");
  EXPECT_EQ(s.sale_date, "06/14/2024");
  EXPECT_EQ(s.sale_day, "2024-06-14");
  EXPECT_EQ(s.unit_lines[0].units, "4");
  EXPECT_EQ(s.unit_lines[0].baths, "1.5");
  EXPECT_EQ(s.compare[0], "corner lot");
}

}  // namespace
