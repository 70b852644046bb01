#pragma once
// The report in memory: one value per field record, in table order. A value
// never holds more than its field's width characters.
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"

namespace form {

// Refers to the Form whose widths it keeps: the Form must outlive it and
// stay where it is.
class FieldValues {
 public:
  explicit FieldValues(const Form& form) : form_(&form) {}

  // Gives every field of the form its (empty) value; release_values drops them.
  void allocate_values();
  void release_values();
  bool allocated() const { return !values_.empty(); }

  // Every value empty.
  void clear();

  // Reading an unknown field gives an empty text; writing one changes nothing
  // and returns false. Writing cuts the text to the field's width.
  const std::string& get(FieldRef ref) const;
  const std::string& get(int sequence) const;
  bool set(FieldRef ref, std::string_view text);
  bool set(int sequence, std::string_view text);
  // By field id ("A-1-21").
  const std::string& get_by_id(std::string_view id) const;
  bool set_by_id(std::string_view id, std::string_view text);

  int count() const { return static_cast<int>(values_.size()); }
  const Form& form() const { return *form_; }

 private:
  const Form* form_;
  std::vector<std::string> values_;
};

}  // namespace form
