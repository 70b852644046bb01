/*
 * Finds the group that starts at a field in kDocGroups and builds store file names through
 * companion_path.
 */
#include "text/doc_groups.h"

#include "report/report_file.h"

namespace text {

const DocGroup* find_doc_group(std::string_view field_id) {
  for (const auto& g : kDocGroups)
    if (g.first_field == field_id) return &g;
  return nullptr;
}

int doc_group_size(std::string_view field_id) {
  const DocGroup* g = find_doc_group(field_id);
  // A field inside a group but not its first also counts as one.
  return g ? g->fields : 1;
}

std::string doc_store_name(std::string_view field_id, std::string_view report_ext) {
  return report::companion_path(field_id, report_ext, 'D');
}

std::string scrap_store_name(std::string_view report_ext) { return report::companion_path("SCRAP", report_ext, 'D'); }

}  // namespace text
