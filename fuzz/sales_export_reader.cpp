// Feeds arbitrary bytes to the sales export reader: the text conversion, the
// CSV records and the default mapping. Records come in line order, every
// refusal says why, and a sale read has one-line fields and an address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "comps/csv_reader.h"
#include "comps/pc_text.h"
#include "comps/sales_mapping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  int missing = 0;
  const std::string text =
      comps::is_utf8(bytes) ? comps::pc_from_utf8(bytes, &missing) : comps::pc_from_latin1(bytes, &missing);
  if (missing < 0) std::abort();
  comps::CsvReader reader(text);
  std::string error;
  auto header = reader.next(error);
  if (!header) return 0;
  const auto columns = comps::SalesMapping::defaults().columns(header->fields);
  int line = header->line;
  while (auto rec = reader.next(error)) {
    if (rec->line <= line) std::abort();  // records never go back
    line = rec->line;
    if (!error.empty()) continue;
    comps::SaleRecord sale;
    std::string why;
    if (!comps::sale_from_row(columns, rec->fields, sale, why)) {
      if (why.empty()) std::abort();
      continue;
    }
    if (sale.address.empty()) std::abort();
    for (const std::string* t : {&sale.address, &sale.city, &sale.price, &sale.sale_date, &sale.compare[0]})
      if (t->find_first_of("\r\n") != std::string::npos) std::abort();
    if (!sale.sale_date.empty() && sale.sale_day.empty()) std::abort();  // a date read is a day
  }
  return 0;
}
