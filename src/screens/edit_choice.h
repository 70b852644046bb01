#pragma once
// Check boxes and choice groups: the key the user pressed on a check field
// becomes its mark, or picks one choice of a group.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "form/field_values.h"
#include "form/screen_records.h"

namespace screens {

inline constexpr int kCheckMarkColour = 7;
inline constexpr int kCheckEmptyColour = 6;
inline constexpr int kCheckBlankColour = 11;
// "'" before a choice number types the mark of that choice.
inline constexpr uint16_t kTypedMarkKey = '\'';
// Shift and the digits 1-0 add a mark without clearing the others.
inline constexpr std::string_view kAddMarkKeys = "!@#$%^&*()";

struct ChoiceFields {
  console::Console& con;
  form::FieldValues& values;
  int table;  // the field table on show
  std::span<const form::FieldRecord> fields;
  // Edits the head of a type-3 group as a free text of the head's width and
  // stores it; the key that started it has been queued.
  std::function<void(int head)> edit_head_text;
};

// The head and the type-4 fields that follow it; 1 for a field that heads no
// group.
int choice_group_size(std::span<const form::FieldRecord> fields, int head);

// Keys that move the cursor between fields: they leave a group's marks as
// they are.
bool is_field_move_key(uint16_t key);

// Field a is the current check field (type 1) or group head (types 2, 3, 8)
// of a group of c fields. Returns the field to go on with: a + 1 after a
// check box is marked, a + c after one choice of a group is picked, a when
// the cursor stays.
int edit_choice(const ChoiceFields& f, int a, uint16_t key, int c);

}  // namespace screens
