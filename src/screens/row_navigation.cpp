/*
 * Moves between the stops of one screen row by walking the field table in a circle from the
 * current field. Both directions share one search, which in a grid also writes the new stop count
 * back into the position.
 */
#include "screens/row_navigation.h"

#include <algorithm>

#include "form/field_types.h"
#include "form/screen_directory.h"

namespace screens {

namespace {

int search_row(std::span<const form::FieldRecord> fields, form::EditorPosition& pos, int step) {
  if (pos.grid_column != 0) pos.stop_count = form::stop_count(fields);
  const int stops = std::min(pos.stop_count, static_cast<int>(fields.size()));
  const int here = pos.field;
  if (here < 0 || here >= static_cast<int>(fields.size()) || stops <= 0) return here;
  const int row = fields[static_cast<size_t>(here)].value_row;
  int i = here;
  for (int n = 0; n < stops; ++n) {
    // Adding stops keeps the remainder from going negative: from field 0 of 10 stops, a step of -1
    // gives 9.
    i = (i + step + stops) % stops;
    if (i == here) break;
    const form::FieldRecord& f = fields[static_cast<size_t>(i)];
    if (form::is_stop_type(f.type()) && f.value_row == row) return i;
  }
  return here;
}

}  // namespace

int next_on_row(std::span<const form::FieldRecord> fields, form::EditorPosition& pos) {
  return search_row(fields, pos, 1);
}

int previous_on_row(std::span<const form::FieldRecord> fields, form::EditorPosition& pos) {
  return search_row(fields, pos, -1);
}

}  // namespace screens
