#pragma once
// A sales export (CSV with a header line) into the comparables database, in
// one transaction: a failure leaves the database as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comps/comps_store.h"
#include "comps/sales_mapping.h"

namespace comps {

struct ImportSummary {
  int imported = 0;
  std::vector<std::pair<int, std::string>> refused;  // line and reason
  int replaced_characters = 0;                       // characters the PC set lacks, stored as "?"
  bool latin1 = false;                               // the file was not UTF-8
};

// Reads the export's bytes; `file_name` names it in each sale's source.
// Throws StoreError when the database fails (nothing is then stored), and
// std::invalid_argument when the header maps no address.
ImportSummary import_sales(ComparablesStore& store, std::string_view bytes, const std::string& file_name,
                           const SalesMapping& mapping, int64_t now);

// "1,204 imported, 3 refused (see lines 17, 90, 311)", and the replaced characters.
std::string import_summary_text(const ImportSummary& s);
// 1204 as "1,204".
std::string grouped(int64_t n);

}  // namespace comps
