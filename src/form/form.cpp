/*
 * Serves field records by table, reference or sequence number, taking section T from the editable
 * copy custom_ and the other tables from constant data. The setters change one field of that copy
 * and ignore an index out of range. The constructor fills the copy through reset_custom, which
 * also undoes later edits.
 */
#include "form/form.h"

#include "form/field_types.h"

namespace form {

Form::Form() : labels_(std::make_unique<std::array<std::string, kCustomFields>>()) { reset_custom(); }

std::span<const FieldRecord> Form::table(int table) const {
  if (table == kCustomTable) return custom_;
  return builtin_field_table(table);
}

std::span<const FieldRecord> Form::field_table(int screen) const { return table(table_of(screen)); }

const FieldRecord* Form::field(FieldRef ref) const {
  auto fields = table(ref.table);
  if (ref.field < 0 || ref.field >= static_cast<int>(fields.size())) return nullptr;
  return &fields[ref.field];
}

const FieldRecord* Form::field_by_sequence(int sequence) const {
  auto ref = field_at(sequence);
  return ref ? field(*ref) : nullptr;
}

void Form::set_custom_label(int k, std::string_view label) {
  if (k < 0 || k >= static_cast<int>(custom_.size()) || !labels_) return;
  std::string& owned = (*labels_)[k];
  owned.assign(label.substr(0, kCustomLabelMax));
  // The record holds only a view, so the text goes into labels_ first and the view is taken
  // afterwards: assign may move the characters.
  custom_[k].label = owned;
}

void Form::set_custom_width(int k, int width) {
  // A width below 1 would leave a field that can hold nothing; refuse it.
  if (k < 0 || k >= static_cast<int>(custom_.size()) || width < 1) return;
  if (width < custom_[k].width) custom_[k].width = static_cast<uint16_t>(width);
}

void Form::set_custom_type(int k, int type) {
  if (k < 0 || k >= static_cast<int>(custom_.size()) || !is_valid_type(type)) return;
  // The high nibble, the zero style, survives: kind 0x25 set to type 0 becomes 0x20.
  custom_[k].kind = static_cast<uint8_t>((custom_[k].kind & 0xF0) | type);
}

void Form::set_custom_decimals(int k, int code) {
  if (k < 0 || k >= static_cast<int>(custom_.size()) || code < 1 || code > 3) return;
  custom_[k].format = static_cast<uint8_t>((code << 4) | (custom_[k].format & 0x0F));
}

void Form::reset_custom() {
  auto builtin = builtin_field_table(kCustomTable);
  custom_.assign(builtin.begin(), builtin.end());
  // The records point at the built-in labels again by now, so none still views a string cleared
  // here.
  if (labels_)
    for (std::string& label : *labels_) label.clear();
}

}  // namespace form
