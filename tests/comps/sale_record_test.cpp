/*
 * Checks how the texts of a sale become values that can be searched and sorted: whole dollars, ISO
 * days and totals. A text that cannot be read gives no value, never a zero or a guess.
 */
#include "comps/sale_record.h"

#include <gtest/gtest.h>

namespace {

using comps::parse_money;
using comps::parse_sale_date;

// Cents are dropped from " 240,000.00 ", and the twenty nines are refused because they do not fit
// in 64 bits.
TEST(SaleRecord, MoneyForms) {
  struct Case {
    const char* text;
    std::optional<int64_t> dollars;
  } cases[] = {
      {"$1,250,000", 1250000},  {"1250000", 1250000},
      {" 240,000.00 ", 240000}, {"$ 99", 99},
      {"N/A", std::nullopt},    {"", std::nullopt},
      {"12a", std::nullopt},    {"$", std::nullopt},
      {"1.2.3", std::nullopt},  {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_money(c.text), c.dollars) << c.text;
}

// A month without a day becomes its first day. Two-digit years fall in either century, 24 as 2024
// and 99 as 1999, and February 29 passes in leap years only.
TEST(SaleRecord, DateForms) {
  struct Case {
    const char* text;
    const char* day;
  } cases[] = {
      {"2024-06-14", "2024-06-14"},
      {"6/14/2024", "2024-06-14"},
      {"06/14/24", "2024-06-14"},
      {"6/2024", "2024-06-01"},
      {"2/29/2024", "2024-02-29"},
      {"12/31/99", "1999-12-31"},
      {"2/29/2023", ""},
      {"13/01/2024", ""},
      {"2024-6-14x", ""},
      {"June 2024", ""},
      {"", ""},
      {"6/14/202", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_sale_date(c.text), c.day) << c.text;
  EXPECT_EQ(comps::grid_date("2024-06-14"), "06/14/2024");
}

TEST(SaleRecord, SearchValuesFromTheTexts) {
  comps::SaleRecord s;
  s.price = "  240000";
  s.sale_date = "6/14/2024";
  // The middle unit line stays blank and adds nothing: 2 + 3 = 5.
  s.unit_lines[0].units = "2";
  s.unit_lines[2].units = "3";
  s.gba = "4,000";
  comps::fill_search_values(s);
  EXPECT_EQ(s.price_value, 240000);
  EXPECT_EQ(s.sale_day, "2024-06-14");
  EXPECT_EQ(s.units_total, 5);
  EXPECT_EQ(s.gba_value, 4000);
  EXPECT_FALSE(comps::is_empty_sale(s));
  EXPECT_TRUE(comps::is_empty_sale(comps::SaleRecord{}));
}

}  // namespace
