#pragma once
// Tab and Shift-Tab: the next or previous cursor stop on the same screen row.
#include <span>

#include "calc/calc_context.h"
#include "form/screen_records.h"

namespace screens {

// The first stop after the current field (pos.field), wrapping to field 0,
// whose value row is the current field's; the current field when no other
// stop shares the row. In a grid the stop count is first taken over the whole
// table, so that Tab may cross into another column.
int next_on_row(std::span<const form::FieldRecord> fields, form::EditorPosition& pos);
// The same searching backwards, wrapping from field 0 to the last stop.
int previous_on_row(std::span<const form::FieldRecord> fields, form::EditorPosition& pos);

}  // namespace screens
