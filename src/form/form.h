#pragma once
// The field tables of one program run. All tables are constant except
// section T's, which the custom form file relabels, narrows and retypes at
// start-up; Form holds that table and the label texts it owns.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/screen_directory.h"

namespace form {

inline constexpr int kCustomLabelMax = 25;

class Form {
 public:
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  Form(Form&&) = default;
  Form& operator=(Form&&) = default;

  // The field table of a table index or of a screen; empty when invalid.
  std::span<const FieldRecord> table(int table) const;
  std::span<const FieldRecord> field_table(int screen) const;
  // The record of a field; nullptr when out of range.
  const FieldRecord* field(FieldRef ref) const;
  const FieldRecord* field_by_sequence(int sequence) const;

  // Section T, field k (0-19). Out-of-range k changes nothing.
  void set_custom_label(int k, std::string_view label);  // first 25 characters
  void set_custom_width(int k, int width);               // only narrows
  void set_custom_type(int k, int type);                 // the low nibble of the kind
  void set_custom_decimals(int k, int code);             // 1-3 into the high nibble of format
  // Back to the built-in section T.
  void reset_custom();

 private:
  std::vector<FieldRecord> custom_;
  // Heap-held so that the labels in custom_ stay valid when a Form moves.
  std::unique_ptr<std::array<std::string, kCustomFields>> labels_;
};

}  // namespace form
