/*
 * Tells which companion programs a report's form offers, by cutting the stored header down to its
 * form header and looking for an exact match in small constant tables. The lookups do the cutting
 * themselves, so a caller may pass more than the bare header. The hand-over key check only picks
 * the lookup that belongs to the key.
 */
#include "screens/form_capabilities.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace screens {

namespace {

template <class Table>
bool listed(const Table& table, std::string_view header) {
  return std::find(table.begin(), table.end(), form_header_of(header)) != table.end();
}

template <class Table>
auto row_of(const Table& table, std::string_view header) -> decltype(&table[0]) {
  const std::string_view h = form_header_of(header);
  for (const auto& row : table)
    if (row.header == h) return &row;
  return nullptr;
}

}  // namespace

std::string_view form_header_of(std::string_view stored) {
  const size_t colon = stored.find(':');
  // The empty result equals no table row, so each lookup then answers no.
  if (colon == std::string_view::npos) return {};
  // The colon stays because the rows carry it.
  return stored.substr(0, colon + 1);
}

bool has_comps(std::string_view header) { return listed(kCompsTable, header); }

bool has_data_service(std::string_view header) { return listed(kDataServiceTable, header); }

std::optional<std::string_view> scan_definition(std::string_view header) {
  if (const ScanRow* row = row_of(kScanTable, header)) return row->scan_definition;
  return std::nullopt;
}

std::optional<std::string_view> analysis_command(std::string_view header) {
  if (const AnalysisRow* row = row_of(kAnalysisTable, header)) return row->command;
  return std::nullopt;
}

bool offers_handover_key(std::string_view header, uint16_t key) {
  switch (key) {
    case key::AltC:
    case key::AltE: return has_comps(header);
    case key::AltM: return has_data_service(header);
    case key::AltI: return scan_definition(header).has_value();
    case key::AltR: return analysis_command(header).has_value();
    default: return false;
  }
}

}  // namespace screens
