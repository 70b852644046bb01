/*
 * Holds the report's values in one flat vector indexed by sequence number. Access by FieldRef or
 * id is first turned into that number, so range check and width cut each sit in one place. Before
 * allocate_values and after release_values the vector is empty: reads give an empty text and
 * writes return false.
 */
#include "form/field_values.h"

namespace form {

namespace {

const std::string& empty_value() {
  // Static, because get returns a reference that must outlive the call.
  static const std::string empty;
  return empty;
}

}  // namespace

void FieldValues::allocate_values() { values_.assign(kFieldCount, std::string()); }

void FieldValues::release_values() {
  values_.clear();
  values_.shrink_to_fit();
}

void FieldValues::clear() {
  for (std::string& v : values_) v.clear();
}

const std::string& FieldValues::get(int sequence) const {
  if (sequence < 0 || sequence >= count()) return empty_value();
  return values_[sequence];
}

const std::string& FieldValues::get(FieldRef ref) const { return get(sequence_of(ref)); }

const std::string& FieldValues::get_by_id(std::string_view id) const {
  auto ref = find_field(id);
  return ref ? get(*ref) : empty_value();
}

bool FieldValues::set(int sequence, std::string_view text) {
  const FieldRecord* record = form_->field_by_sequence(sequence);
  if (!record || sequence >= count()) return false;
  // A value is stored NUL-terminated in the report file: a NUL inside it
  // would shift every later field, so the text ends there.
  text = text.substr(0, text.find('\0'));
  // The width is read from the form at each write, so a custom field already narrowed cuts at its
  // new width.
  values_[sequence].assign(text.substr(0, record->width));
  return true;
}

bool FieldValues::set(FieldRef ref, std::string_view text) { return set(sequence_of(ref), text); }

bool FieldValues::set_by_id(std::string_view id, std::string_view text) {
  auto ref = find_field(id);
  return ref && set(*ref, text);
}

}  // namespace form
