/*
 * Loads a CSV export into the store: the bytes are converted to the PC character set, the first
 * record is matched against the mapping, and each later record becomes a sale or a refusal with
 * its line and reason. Header problems throw before the transaction opens. The summary gathers the
 * counts that import_summary_text puts into words.
 */
#include "comps/sales_import.h"

#include <stdexcept>

#include "comps/csv_reader.h"
#include "comps/pc_text.h"

namespace comps {

namespace {

constexpr size_t kLinesNamed = 10;  // in the summary; the rest are counted

}  // namespace

std::string grouped(int64_t n) {
  // A comma goes before a digit when the digits left, itself included, are a multiple of three: in
  // 1204 that is the 2, giving "1,204".
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

ImportSummary import_sales(ComparablesStore& store, std::string_view bytes, const std::string& file_name,
                           const SalesMapping& mapping, int64_t now) {
  ImportSummary s;
  s.latin1 = !is_utf8(bytes);
  // One choice for the whole file: an export is written in one encoding.
  const std::string text =
      s.latin1 ? pc_from_latin1(bytes, &s.replaced_characters) : pc_from_utf8(bytes, &s.replaced_characters);
  CsvReader reader(text);
  std::string error;
  auto header = reader.next(error);
  if (!header || !error.empty())
    throw std::invalid_argument(file_name + ": no header line" + (error.empty() ? "" : ": " + error));
  const auto columns = mapping.columns(header->fields);
  bool has_address = false;
  for (const auto& c : columns) has_address = has_address || c == SaleField::address;
  if (!has_address) throw std::invalid_argument(file_name + ": no column of the header is mapped to the address");
  // A refused row is only noted and the rest go on, while an exception from the store leaves the
  // loop and ends the whole transaction.
  in_transaction(store, [&] {
    while (auto rec = reader.next(error)) {
      SaleRecord sale;
      std::string why = error;
      // A record the reader faulted is not mapped at all. The result of sale_from_row can be
      // ignored because it fills `why` on each path that returns false.
      if (why.empty()) sale_from_row(columns, rec->fields, sale, why);
      if (!why.empty()) {
        s.refused.emplace_back(rec->line, why);
        continue;
      }
      sale.source = file_name + " line " + std::to_string(rec->line);
      sale.added = now;
      store.add_sale(sale);
      ++s.imported;
    }
  });
  return s;
}

std::string import_summary_text(const ImportSummary& s) {
  std::string out = grouped(s.imported) + " imported, " + grouped(static_cast<int64_t>(s.refused.size())) + " refused";
  if (!s.refused.empty()) {
    out += " (see line" + std::string(s.refused.size() > 1 ? "s " : " ");
    // Names the first ten lines; with twelve refusals the count says 12 and the list ends in "
    // ...".
    for (size_t i = 0; i < s.refused.size() && i < kLinesNamed; ++i)
      out += (i ? ", " : "") + std::to_string(s.refused[i].first);
    if (s.refused.size() > kLinesNamed) out += " ...";
    out += ")";
  }
  if (s.replaced_characters > 0)
    out += "; " + grouped(s.replaced_characters) + " character" + (s.replaced_characters > 1 ? "s" : "") +
           " the PC cannot show became \"?\"";
  return out;
}

}  // namespace comps
