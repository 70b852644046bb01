/*
 * Carries out the document request that the text editor left in the session. Storing copies the
 * field group's values into one document; recalling writes the chosen documents into the fields,
 * redraws them, and then runs the calculations field by field. The request is taken once and
 * cleared, and the editor's position is put back after each calculation. Queued Enter keys, not
 * the return value, move the cursor on.
 */
#include "screens/document_exchange.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/dispatch.h"
#include "console/keyboard.h"
#include "form/screen_directory.h"
#include "platform/key_codes.h"
#include "screens/draw_page.h"
#include "text/doc_groups.h"

namespace screens {

namespace {

struct SlotRow {
  std::string_view field_id;
  report::DocSlot slot;
};

// Fields that are not listed here can still store and recall documents; they just leave no number
// in the report header.
constexpr std::array<SlotRow, 3> kDocSlots = {{
    {"A-1-21", report::doc_lender},
    {"O-2-1", report::doc_appraiser},
    {"O-2-3", report::doc_review},
}};

// The fields a document of this field holds: its group, never past the table.
int group_size(std::span<const form::FieldRecord> fields, int field, std::string_view id) {
  // A group of 5 starting at field 18 of a 20-field table is cut to 2, which keeps later indexing
  // within the table.
  return std::max(0, std::min(text::doc_group_size(id), static_cast<int>(fields.size()) - field));
}

void store(FormSession& s, int table, int field, int count) {
  text::Doc doc;
  for (int k = 0; k < count; ++k) doc.push_back(s.values.get(form::FieldRef{table, field + k}));
  text::save_doc(s.stores, s.editor.protocol.entry, doc);
}

// The texts of the documents, in order, over the fields: the first document
// replaces, each later one is added after a blank as far as the width allows.
// Returns how many fields received text.
int fill(FormSession& s, std::span<const form::FieldRecord> fields, int table, int field, int count,
         const std::vector<text::Doc>& docs) {
  int filled = 0;
  for (size_t j = 0; j < docs.size(); ++j) {
    // A document longer than the group loses its extra texts; a shorter one leaves the fields
    // after its last text alone.
    const int n = std::min(count, static_cast<int>(docs[j].size()));
    for (int k = 0; k < n; ++k) {
      const form::FieldRef ref{table, field + k};
      const size_t width = fields[static_cast<size_t>(field + k)].width;
      // For a width of 9, BRICK followed by FRAME becomes BRICK FRA: the blank counts towards the
      // width and the excess is cut.
      std::string v = j == 0 ? std::string() : s.values.get(ref);
      if (!v.empty()) v += ' ';
      v += docs[j][static_cast<size_t>(k)];
      if (v.size() > width) v.resize(width);
      s.values.set(ref, v);
    }
    filled = std::max(filled, n);
  }
  return filled;
}

// A single text goes in at the text cursor when typing inserts and the cursor
// stands within the field's text.
bool insert_at_cursor(FormSession& s, std::span<const form::FieldRecord> fields, int table, int field,
                      const std::vector<text::Doc>& docs) {
  if (s.con.settings.insert_mode() == 0 || docs.size() != 1 || docs[0].size() != 1) return false;
  const form::FieldRef ref{table, field};
  std::string v = s.values.get(ref);
  const int cursor = s.state.text_cursor;
  // With the cursor at 0 nothing is inserted, and fill() then replaces the field's text.
  if (cursor <= 0 || cursor > static_cast<int>(v.size())) return false;
  v.insert(static_cast<size_t>(cursor), docs[0][0]);
  // Text after the cursor moves right, and what passes the field's width is lost from the end.
  v.resize(std::min<size_t>(v.size(), fields[static_cast<size_t>(field)].width));
  s.values.set(ref, v);
  return true;
}

void recall(FormSession& s, std::span<const form::FieldRecord> fields, std::span<const form::WrapLayout> wraps,
            int table, int field, int count, std::string_view id) {
  const text::NumberEntry& entry = s.editor.protocol.entry;
  // Leaving the selection changes neither fields nor header.
  if (entry.selected == text::kSelectedLeft) return;
  const std::vector<text::Doc> docs = text::recall_docs(s.stores, entry, text::doc_store_path(s.stores, id));
  if (docs.empty()) return;
  // One number fits in the header word, so with several documents the first is kept.
  if (const auto slot = doc_slot_of(id); slot && entry.first() > 0)
    s.report.doc_numbers[static_cast<size_t>(*slot)] = static_cast<uint16_t>(entry.first());

  // The old texts must be copied before the fields are filled, as the calculations below need them
  // as the text before the edit.
  std::vector<std::string> before;
  for (int k = 0; k < count; ++k) before.push_back(s.values.get(form::FieldRef{table, field + k}));
  const int filled = insert_at_cursor(s, fields, table, field, docs) ? 1 : fill(s, fields, table, field, count, docs);

  // The static texts are left empty because draw_field() uses just the fields and the wrap
  // layouts.
  const PageTables page{{}, fields, wraps};
  const ValueOf value = [&](int k) -> std::string_view { return s.values.get(form::FieldRef{table, k}); };
  for (int k = 0; k < filled; ++k) draw_field(s.con, s.screen, page, field + k, value);

  // The calculations see each field as left and the next one as entered; the
  // editor's own position is kept.
  const form::EditorPosition kept = s.calc.pos;
  // By now the whole group holds its new texts, so a calculation for the first field already sees
  // the later ones. For field 4 with 3 filled, the position goes through 4, 5 and 6.
  for (int k = 0; k < filled; ++k) {
    s.calc.pre_edit_copy = before[static_cast<size_t>(k)];
    s.calc.pos.field = field + k;
    calc::run_after_field(s.calc, field + k + 1, key::Enter);
    calc::run_field_entry(s.calc, field + k + 1, key::Enter);
    // Restored inside the loop, so a calculation that changes the position cannot affect the next
    // round.
    s.calc.pos = kept;
  }
  // The editor is still on the first field, so its new text becomes the one that later edits are
  // compared with.
  s.calc.pre_edit_copy = s.values.get(form::FieldRef{table, field});
  for (int k = 0; k < filled; ++k) console::push_keys(s.con, {key::Enter});
}

}  // namespace

std::optional<report::DocSlot> doc_slot_of(std::string_view field_id) {
  for (const SlotRow& r : kDocSlots)
    if (r.field_id == field_id) return r.slot;
  return std::nullopt;
}

int document_exchange(FormSession& s, std::span<const form::FieldRecord> fields,
                      std::span<const form::WrapLayout> wraps, int field) {
  const text::Exchange asked = s.editor.exchange;
  // Cleared before the checks below, so a request that is turned down does not come back at the
  // next field.
  s.editor.exchange = text::Exchange::none;
  if (asked == text::Exchange::none || field < 0 || field >= static_cast<int>(fields.size())) return field;
  const int table = form::table_of(s.calc.pos.screen);
  const std::string id = form::field_id(s.calc.pos.screen, field);
  const int count = group_size(fields, field, id);
  if (asked == text::Exchange::store)
    store(s, table, field, count);
  else
    recall(s, fields, wraps, table, field, count, id);
  return field;
}

}  // namespace screens
