#include "tamsu/pages/photo_tokens.h"

namespace print {
namespace {

bool marked(const form::FieldValues& values, int n, int field) {
  const std::string& v = values.get_by_id("R-" + std::to_string(n) + "-" + std::to_string(field));
  return v.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

// Fields 2-5 are the four Page Layout boxes, 6-7 the two Photo Size boxes.
std::string photo_background(const form::FieldValues& values, int n) {
  if (marked(values, n, 5)) return "100";
  if (marked(values, n, 6)) return "101";
  return "102";
}

std::string photo_foreground(const form::FieldValues& values, int n) {
  if (marked(values, n, 5)) return "100";
  const bool small = marked(values, n, 6), large = marked(values, n, 7);
  if (!small && !large) return "";
  for (int box = 1; box <= 3; ++box)
    if (marked(values, n, box + 1)) return std::to_string((small ? 100 : 103) + box);
  return "";
}

std::string photo_flag(const form::FieldValues& values, int n, bool export_written) {
  bool text = marked(values, n, 1);
  for (int i = 8; i <= 43 && !text; ++i) text = marked(values, n, i);
  return text && !photo_foreground(values, n).empty() && export_written ? "TRUE" : "FALSE";
}

}  // namespace print
