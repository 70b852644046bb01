#pragma once
// The data service screen: search the comparables database, look at a sale,
// and post it into a comparable column of the report's grid.
#include <string>
#include <string_view>

#include "comps/comps_store.h"
#include "comps/grid_post.h"
#include "console/console.h"
#include "platform/dosfs.h"

namespace comps {

struct DataService {
  DataService(console::Console& c, const platform::DosFs& f, ComparablesStore& s) : con(c), fs(f), store(s) {}
  console::Console& con;
  const platform::DosFs& fs;
  ComparablesStore& store;
  std::string report;       // base name
  std::string report_path;  // DOS path
  char section = 'H';       // F posts into the rental grid
};

enum class ServiceEnd {
  done,  // F3: back to VELDA
  left,  // Esc: back to VELDA, nothing (more) written
};

struct ServiceResult {
  ServiceEnd end = ServiceEnd::left;
  int posted = 0;
};

// A notice that is not empty (reports that could not be indexed) is shown
// over the list until a key is pressed.
ServiceResult run_data_service(DataService& ds, std::string_view notice = {});

// One line of the result list, 76 columns, and its heading.
inline constexpr int kSaleLineWidth = 76;
std::string sale_line(const SaleRecord& s);
std::string sale_list_heading();

}  // namespace comps
