/*
 * Sorts field type numbers into overlapping groups and looks up their display texts, all without
 * state.
 */
#include "form/field_types.h"

namespace form {

std::string_view type_indicator(int type) {
  switch (type) {
    case kText: return " TEXT ";
    case kCheck:
    case kChoice:
    case kChoiceOrText:
    case kPhotoChoice: return "CHECK ";
    case kNumber: return "NUMBER";
    case kAdjust: return "ADJUST";
    case kCode: return " CODE ";
    case kRightText: return " RTEXT";
    default: return {};
  }
}

// Within 0 to 13, number 12 is the only gap in the enum.
bool is_valid_type(int type) { return type >= 0 && type <= 13 && type != 12; }

// The validity test is needed because the rest only excludes types: without it 12 or 14 would
// count as a stop.
bool is_stop_type(int type) {
  return is_valid_type(type) && type != kChoiceMore && type != kComputedNumber && type != kComputedText &&
         type != kSpare;
}

bool is_choice_head(int type) { return type == kChoice || type == kChoiceOrText || type == kPhotoChoice; }

// The range test relies on types 1 to 4 staying consecutive in the enum; type 8 lies outside it.
bool is_check_type(int type) { return (type >= kCheck && type <= kChoiceMore) || type == kPhotoChoice; }

bool is_text_like_type(int type) {
  return type == kText || type == kNumber || type == kAdjust || type == kCode || type == kRightText;
}

bool is_computed_type(int type) { return type == kComputedNumber || type == kComputedText; }

std::string_view answer_set(int index) {
  if (index < 0 || index >= kAnswerSetCount) return {};
  return kAnswerSets[index];
}

}  // namespace form
