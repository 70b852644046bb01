#pragma once
// F6 in a text field: what the text editor's document keys asked for. The
// field, or the group of fields saved together, is stored as a document of
// the field's store, or documents are recalled into it.
#include <optional>
#include <span>
#include <string_view>

#include "form/screen_records.h"
#include "report/report_header.h"
#include "screens/form_session.h"

namespace screens {

// The header word that keeps the document last recalled into the field
// ("A-1-21", "O-2-1", "O-2-3"), none for other fields.
std::optional<report::DocSlot> doc_slot_of(std::string_view field_id);

// Field `field` of the table on show is current. A recall fills the field and
// the ones after it, runs the calculations for each as if the user had moved
// through them, and queues one Enter per filled field so that the cursor ends
// after them. Returns the field to go on with.
int document_exchange(FormSession& s, std::span<const form::FieldRecord> fields,
                      std::span<const form::WrapLayout> wraps, int field);

}  // namespace screens
