/*
 * Keeps a typed list of document numbers as text and parses it again whenever a value is needed.
 * Edits refresh the selected number from the first item, while the full list is worked out only on
 * request, against a store's count.
 */
#include "text/number_entry.h"

namespace text {

namespace {

// Value of the item that ends the entry (after its last comma).
int last_item(const std::string& text) {
  const size_t comma = text.rfind(',');
  int value = 0;
  // Stops once past 512, so a long run of digits cannot overflow the int.
  for (size_t i = comma == std::string::npos ? 0 : comma + 1; i < text.size() && value <= kMaxDocNumber; ++i)
    if (text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

void NumberEntry::clear() {
  text.clear();
  selected = kSelectedNone;
}

bool NumberEntry::add(char c, bool commas) {
  if (text.size() >= kNumberEntryMax) return false;
  if (c == ',') {
    if (!commas) return false;
  } else if (c < '0' || c > '9') {
    return false;
  } else if (last_item(text) * 10 + (c - '0') > kMaxDocNumber) {
    // After "5,51" a 2 makes 512 and is taken; a 3 would make 513.
    return false;
  }
  text += c;
  selected = first();
  return true;
}

bool NumberEntry::backspace() {
  if (text.empty()) return false;
  text.pop_back();
  // Removing the last character gives 0, which is kSelectedNone.
  selected = first();
  return true;
}

int NumberEntry::first() const {
  int value = 0;
  for (char c : text) {
    if (c == ',') break;
    // The text is public: stay bounded whatever it holds.
    if (c >= '0' && c <= '9' && value <= kMaxDocNumber) value = value * 10 + (c - '0');
  }
  return value;
}

std::vector<int> NumberEntry::numbers(int count) const {
  std::vector<int> out;
  int value = 0;
  bool digits = false;
  auto finish = [&] {
    // With a count of 6, "5,,7" yields only 5.
    if (digits && value >= 1 && value <= count) out.push_back(value);
    value = 0;
    digits = false;
  };
  for (char c : text) {
    if (c == ',') {
      finish();
    } else if (c >= '0' && c <= '9' && value <= kMaxDocNumber) {
      value = value * 10 + (c - '0');
      digits = true;
    }
  }
  // No comma follows the last item, so it is closed here.
  finish();
  return out;
}

}  // namespace text
