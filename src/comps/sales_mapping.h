#pragma once
// Which column of a sales export feeds which field of a comparable: the
// default names of the common exports, or a mapping file's lines
// "Header Name = field".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comps/csv_reader.h"
#include "comps/sale_record.h"

namespace comps {

enum class SaleField {
  address,
  city,
  state,
  zip,
  proximity,
  price,
  sale_date,
  year_built,
  units,
  rooms,
  bedrooms,
  baths,
  gba,
  gross_rent,
  compare,
};

// The field a mapping file names: "address", "sale_price" ...; nullopt when none.
std::optional<SaleField> sale_field_named(std::string_view name);
std::string_view sale_field_name(SaleField f);

class SalesMapping {
 public:
  // The common header names (Address, City, State, Zip, Sale Price, Sale Date,
  // Year Built, Units, GBA, Rooms, Bedrooms, Baths, Gross Rent, and a few
  // more that exports use).
  static SalesMapping defaults();
  static SalesMapping empty() { return SalesMapping(); }

  // Header name to a field by its name; false with a reason when the field is unknown.
  bool add(std::string_view header, std::string_view field, std::string& error);
  void add(std::string_view header, SaleField field);

  // The field of each column of a header line (nullopt for a column not mapped).
  std::vector<std::optional<SaleField>> columns(const std::vector<std::string>& header) const;

 private:
  std::map<std::string, SaleField> by_header_;  // names folded: upper case, blanks and _ dropped
};

// One data line of the export as a sale, its texts already in the PC set;
// false with the reason when a value cannot be read.
bool sale_from_row(const std::vector<std::optional<SaleField>>& columns, const std::vector<std::string>& row,
                   SaleRecord& out, std::string& why);

}  // namespace comps
