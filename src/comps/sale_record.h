#pragma once
// One comparable sale as the database keeps it: the market grid's fields of
// one column, where it was found, and the numbers the search works on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace comps {

struct UnitLine {
  std::string units, rooms, bedrooms, baths;
};

// Texts are in the PC character set, as the report holds them.
struct SaleRecord {
  int64_t id = 0;
  std::string address, proximity, price, sale_date, year_built;
  std::array<UnitLine, 4> unit_lines;
  std::array<std::string, 3> compare;
  std::string gba, gross_rent;
  std::string city, state, zip;
  // Where the sale came from: a report and its grid column (1 = subject), or
  // an import file and its line.
  std::string source;
  std::string report;
  int column = 0;
  int64_t added = 0;  // seconds since 1970

  // Derived from the texts (fill_search_values) for ranges and the order.
  std::optional<int64_t> price_value;  // whole dollars
  std::string sale_day;                // YYYY-MM-DD, empty when the date is not readable
  std::optional<int64_t> units_total, gba_value;
};

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);
// "$1,250,000", "1250000", "240,000.00": whole dollars. nullopt for a text
// that is no amount.
std::optional<int64_t> parse_money(std::string_view text);
// A plain count or area ("4", "3,250", "1.5" gives 1): nullopt when none.
std::optional<int64_t> parse_whole(std::string_view text);
// "2024-06-14", "6/14/2024", "06/14/24", "6/2024": YYYY-MM-DD (the first day
// for a month alone). Empty when the text is no date.
std::string parse_sale_date(std::string_view text);
// YYYY-MM-DD as a grid shows a date: "06/14/2024".
std::string grid_date(std::string_view day);

// The derived numbers from the texts.
void fill_search_values(SaleRecord& r);
// "Springfield, IL 62701", leaving out what the sale lacks.
std::string city_state_zip(const SaleRecord& r);
// Nothing that a grid column would show: no address, price or date.
bool is_empty_sale(const SaleRecord& r);

}  // namespace comps
