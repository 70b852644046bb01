// Feeds arbitrary bytes to the JSON import of a report. A refusal always says
// why; what is accepted exports to a text that imports back to the same export.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "form/editor_position.h"
#include "form/field_values.h"
#include "form/form.h"
#include "report/report_file.h"
#include "report/standalone_report.h"
#include "transfer/report_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static report::StandaloneReport* first = new report::StandaloneReport;
  static report::StandaloneReport* second = new report::StandaloneReport;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error, addendum;
  if (!launcher::report_from_json(text, first->report, error, &addendum)) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::string exported;
  if (!launcher::report_to_json(first->report, addendum, exported)) std::abort();
  std::string addendum_back, again;
  if (!launcher::report_from_json(exported, second->report, error, &addendum_back)) std::abort();
  if (!launcher::report_to_json(second->report, addendum_back, again) || again != exported) std::abort();
  return 0;
}
