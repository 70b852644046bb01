#pragma once
// The sales of the reports in dat_path: each report's subject and three
// comparables, stored under the report and its column so that indexing it
// again replaces them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comps/comps_store.h"
#include "platform/block.h"
#include "platform/dosfs.h"

namespace comps {

struct RefreshResult {
  int reports = 0;                   // found in dat_path
  int indexed = 0;                   // read and stored now
  int sales = 0;                     // stored from them
  std::vector<std::string> skipped;  // "NAME: why" of a report that cannot be read
};

// Called before each report is looked at: done so far and the total.
using RefreshProgress = std::function<void(int done, int total)>;

// Every report whose file changed since it was last indexed. Throws
// StoreError when the database fails.
RefreshResult refresh_reports(ComparablesStore& store, const platform::Settings& settings, const platform::DosFs& fs,
                              int64_t now, const RefreshProgress& progress = {});

// One report by hand, the same way; only `column` (1 = subject) when given.
// False with the reason when the report cannot be read or the column is empty.
bool add_report(ComparablesStore& store, const platform::Settings& settings, const platform::DosFs& fs,
                const std::string& name, std::optional<int> column, int64_t now, std::string& message);

// "Indexing 412 of 1,000 reports"
std::string indexing_text(int done, int total);

}  // namespace comps
