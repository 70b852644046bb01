#pragma once
// Field types (low nibble of a field record's kind byte), their indicators on
// line 24, and the answer sets of check and choice fields.
#include <array>
#include <string_view>

namespace form {

enum FieldType : int {
  kText = 0,            // free text through the text editor
  kCheck = 1,           // single check box of width 1
  kChoice = 2,          // head of a choice group
  kChoiceOrText = 3,    // head of a choice group that may hold a free text
  kChoiceMore = 4,      // further choice of the group before it
  kNumber = 5,          // number typed by the user
  kComputedNumber = 6,  // display only
  kComputedText = 7,    // display only
  kPhotoChoice = 8,     // choice group (photo page layout and size)
  kAdjust = 9,          // signed adjustment number
  kCode = 10,           // code text, no post-processing
  kSpare = 11,          // not drawn, keeps its value in the file
  kRightText = 13,      // text moved to the right end when its editing ends
};

// The indicator shown at line 24 column 74 while a field of this type is
// current; empty for the types that are never current or are invalid.
std::string_view type_indicator(int type);

// Types 12, 14 and 15 (and anything outside 0-15) are invalid.
bool is_valid_type(int type);

// Types 4, 6, 7 and 11 are never stops of the cursor (invalid types neither).
bool is_stop_type(int type);

// Types 2, 3 and 8 head a choice group of the type-4 fields that follow.
bool is_choice_head(int type);

// Types 1-4 and 8: drawn as one mark, answered through an answer set.
bool is_check_type(int type);

// Types 0, 5, 9, 10 and 13: drawn through their wrap layout and edited as text.
bool is_text_like_type(int type);

// Types 6 and 7: display-only values in the format byte's colour.
bool is_computed_type(int type);

inline constexpr int kAnswerSetCount = 12;
inline constexpr std::array<std::string_view, kAnswerSetCount> kAnswerSets = {
    "YNyn", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "123456789", "12N", "1234N", "1234NUP",
};

// Row `index` of the answer sets; an empty text for an index out of range.
std::string_view answer_set(int index);

}  // namespace form
