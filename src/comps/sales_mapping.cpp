/*
 * Decides which export column feeds which field of a sale and converts the rows accordingly.
 * Header names and field names are compared in a folded form, so case, blanks and underscores do
 * not matter. SalesMapping::columns turns a header into a list by position, and sale_from_row
 * walks each row along that list, normalizes the values and finishes with the derived search
 * values.
 */
#include "comps/sales_mapping.h"

#include <array>
#include <utility>

#include "console/text_utils.h"
#include "form/screen_directory.h"

namespace comps {

namespace {

// Serves both directions, name to field and field to name, and supplies the list in the error
// message. Each field has one row here; a new SaleField without one could not be named in a
// mapping file.
constexpr std::pair<std::string_view, SaleField> kFieldNames[] = {
    {"address", SaleField::address},
    {"city", SaleField::city},
    {"state", SaleField::state},
    {"zip", SaleField::zip},
    {"proximity", SaleField::proximity},
    {"sale_price", SaleField::price},
    {"sale_date", SaleField::sale_date},
    {"year_built", SaleField::year_built},
    {"units", SaleField::units},
    {"rooms", SaleField::rooms},
    {"bedrooms", SaleField::bedrooms},
    {"baths", SaleField::baths},
    {"gba", SaleField::gba},
    {"gross_rent", SaleField::gross_rent},
    {"compare", SaleField::compare},
};

// The names that sales exports give their columns.
constexpr std::pair<std::string_view, SaleField> kDefaultHeaders[] = {
    {"Address", SaleField::address},
    {"Street Address", SaleField::address},
    {"City", SaleField::city},
    {"State", SaleField::state},
    {"Zip", SaleField::zip},
    {"Zip Code", SaleField::zip},
    {"Postal Code", SaleField::zip},
    {"Proximity", SaleField::proximity},
    {"Sale Price", SaleField::price},
    {"Sold Price", SaleField::price},
    {"Close Price", SaleField::price},
    {"Sale Date", SaleField::sale_date},
    {"Sold Date", SaleField::sale_date},
    {"Close Date", SaleField::sale_date},
    {"Year Built", SaleField::year_built},
    {"Units", SaleField::units},
    {"Number of Units", SaleField::units},
    {"GBA", SaleField::gba},
    {"Gross Building Area", SaleField::gba},
    {"Rooms", SaleField::rooms},
    {"Total Rooms", SaleField::rooms},
    {"Bedrooms", SaleField::bedrooms},
    {"Beds", SaleField::bedrooms},
    {"Baths", SaleField::baths},
    {"Bathrooms", SaleField::baths},
    {"Gross Rent", SaleField::gross_rent},
    {"Gross Monthly Rent", SaleField::gross_rent},
    {"Remarks", SaleField::compare},
};

// "Sale Price", "sale_price" and "SALEPRICE" all become "SALEPRICE".
std::string folded(std::string_view name) {
  std::string out;
  for (char c : console::upper_text(name))
    if (c != ' ' && c != '_' && c != '\t') out += c;
  return out;
}

// A count or area: digits, maybe with commas or a fraction.
bool read_whole(std::string_view value, std::string_view what, std::string& out, std::string& why) {
  // An empty value is no error; `out` keeps what it had.
  if (value.empty()) return true;
  auto n = parse_whole(value);
  if (!n) {
    why = std::string(what) + " \"" + std::string(value) + "\" is no number";
    return false;
  }
  // Stored as bare digits: "3,250" becomes "3250" and "1.5" becomes "1".
  out = std::to_string(*n);
  return true;
}

// Rooms and baths keep a fraction ("2.5" baths).
bool read_number_text(std::string_view value, std::string_view what, std::string& out, std::string& why) {
  if (value.empty()) return true;
  // A character other than a digit or a dot sets dots to 2, and since dots never goes down again
  // the value is refused whatever follows. So "2.5" passes, while "2,5" and "1.2.3" do not.
  size_t digits = 0, dots = 0;
  for (char c : value) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++dots;
    else
      digits = 0, dots = 2;
  }
  if (digits == 0 || dots > 1) {
    why = std::string(what) + " \"" + std::string(value) + "\" is no number";
    return false;
  }
  // Kept as written, unlike read_whole, since the fraction matters here.
  out = std::string(value);
  return true;
}

}  // namespace

std::optional<SaleField> sale_field_named(std::string_view name) {
  // Both sides are folded, so "Sale Price" finds sale_price as well.
  const std::string want = folded(name);
  for (auto& [n, f] : kFieldNames)
    if (folded(n) == want) return f;
  return std::nullopt;
}

std::string_view sale_field_name(SaleField f) {
  for (auto& [n, field] : kFieldNames)
    if (field == f) return n;
  return {};
}

SalesMapping SalesMapping::defaults() {
  SalesMapping m;
  for (auto& [header, field] : kDefaultHeaders) m.add(header, field);
  return m;
}

// The last entry for a header wins, so adding to the defaults can redirect a header they already
// have.
void SalesMapping::add(std::string_view header, SaleField field) { by_header_[folded(header)] = field; }

bool SalesMapping::add(std::string_view header, std::string_view field, std::string& error) {
  auto f = sale_field_named(field);
  if (!f) {
    std::string known;
    // The reason lists the accepted names, so that a user can correct the mapping line from the
    // message alone.
    for (auto& [n, unused] : kFieldNames) known += (known.empty() ? "" : ", ") + std::string(n);
    error = "\"" + std::string(field) + "\" is no field of a comparable (" + known + ")";
    return false;
  }
  add(header, *f);
  return true;
}

// The result has one entry per header column in the same order; sale_from_row relies on that to
// pair values with fields by index.
std::vector<std::optional<SaleField>> SalesMapping::columns(const std::vector<std::string>& header) const {
  std::vector<std::optional<SaleField>> out;
  for (const std::string& h : header) {
    auto it = by_header_.find(folded(h));
    out.push_back(it == by_header_.end() ? std::nullopt : std::optional<SaleField>(it->second));
  }
  return out;
}

// A false return may leave `r` partly filled, so the caller must drop it. When two columns feed
// one field the later value wins, but an empty price, rent, date or number leaves the earlier one
// standing.
bool sale_from_row(const std::vector<std::optional<SaleField>>& columns, const std::vector<std::string>& row,
                   SaleRecord& r, std::string& why) {
  // Extra values would have no column to belong to, and this check also keeps columns[i] in range.
  // A shorter row is accepted and its missing fields stay blank.
  if (row.size() > columns.size()) {
    why = "it has " + std::to_string(row.size()) + " fields, the header " + std::to_string(columns.size());
    return false;
  }
  std::string compare;
  for (size_t i = 0; i < row.size(); ++i) {
    if (!columns[i]) continue;
    // A grid field is one line: line ends inside quotes become blanks.
    std::string one_line = row[i];
    for (char& c : one_line)
      if (c == '\n' || c == '\r') c = ' ';
    // A view into one_line, valid for this turn of the loop only; the assignments below copy from
    // it.
    const std::string_view v = trimmed(one_line);
    // An export row carries one set of unit figures, which goes into the first of the four lines;
    // the other three stay blank.
    UnitLine& line = r.unit_lines[0];
    switch (*columns[i]) {
      case SaleField::address: r.address = v; break;
      case SaleField::city: r.city = v; break;
      case SaleField::state: r.state = v; break;
      case SaleField::zip: r.zip = v; break;
      case SaleField::proximity: r.proximity = v; break;
      // Held back here because the text is cut into grid lines once the loop is over.
      case SaleField::compare: compare = v; break;
      case SaleField::price:
      case SaleField::gross_rent: {
        if (v.empty()) break;
        // Only whole dollars are kept: "$1,250,000.00" is stored as "1250000".
        auto amount = parse_money(v);
        if (!amount) {
          why = std::string(*columns[i] == SaleField::price ? "the sale price" : "the gross rent") + " \"" +
                std::string(v) + "\" is no amount";
          return false;
        }
        (*columns[i] == SaleField::price ? r.price : r.gross_rent) = std::to_string(*amount);
        break;
      }
      case SaleField::sale_date: {
        if (v.empty()) break;
        const std::string day = parse_sale_date(v);
        if (day.empty()) {
          why = "the sale date \"" + std::string(v) + "\" is no date";
          return false;
        }
        // The accepted spellings end up in one form: "2024-06-14" and "6/14/24" are both stored as
        // "06/14/2024".
        r.sale_date = grid_date(day);
        break;
      }
      case SaleField::year_built:
        if (!read_whole(v, "the year built", r.year_built, why)) return false;
        break;
      case SaleField::units:
        if (!read_whole(v, "the units", line.units, why)) return false;
        break;
      case SaleField::gba:
        if (!read_whole(v, "the GBA", r.gba, why)) return false;
        break;
      case SaleField::rooms:
        if (!read_number_text(v, "the rooms", line.rooms, why)) return false;
        break;
      case SaleField::bedrooms:
        if (!read_number_text(v, "the bedrooms", line.bedrooms, why)) return false;
        break;
      case SaleField::baths:
        if (!read_number_text(v, "the baths", line.baths, why)) return false;
        break;
    }
  }
  // Can only be judged after the loop, since the address may sit in any column or be absent from a
  // short row.
  if (r.address.empty()) {
    why = "it has no address";
    return false;
  }
  // The remarks fill the three compare lines of the grid, at their width.
  const size_t kCompareWidth = static_cast<size_t>(form::builtin_field_table(form::kGridTable)[24].width);
  // At a width of 30, a remark of 70 characters would fill lines of 30, 30 and 10. Text beyond the
  // third line is dropped, and words may be split.
  for (size_t k = 0; k < r.compare.size() && !compare.empty(); ++k) {
    r.compare[k] = compare.substr(0, kCompareWidth);
    compare.erase(0, std::min(compare.size(), kCompareWidth));
  }
  // Comes last because it reads the normalized price, date, units and area texts set above.
  fill_search_values(r);
  return true;
}

}  // namespace comps
