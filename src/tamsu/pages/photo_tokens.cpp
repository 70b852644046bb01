/*
 * Derives the photo tokens' values from the boxes and text fields of screen R-n. photo_token_value
 * gets the page number from the token name, then chooses by the name's prefix: a listed name that
 * is neither PHOTOBG nor PHOTOFG gives the TRUE or FALSE flag, and an unlisted name gives an empty
 * string.
 */
#include "tamsu/pages/photo_tokens.h"

#include <algorithm>

#include "tamsu/interpreter/replace.h"

namespace tamsu {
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
  // The first marked box of fields 2-4 sets the code: box 2 gives 102 for small photos and 105 for
  // large. When both sizes are marked, small wins.
  for (int box = 1; box <= 3; ++box)
    if (marked(values, n, box + 1)) return std::to_string((small ? 100 : 103) + box);
  return "";
}

bool photo_printable(const form::FieldValues& values, int n) {
  bool text = marked(values, n, 1);
  // Fields 8-43 are the 3 x 12 caption lines.
  for (int i = 8; i <= 43 && !text; ++i) text = marked(values, n, i);
  return text && !photo_foreground(values, n).empty();
}

std::string photo_flag(const form::FieldValues& values, int n, bool export_written) {
  return photo_printable(values, n) && export_written ? "TRUE" : "FALSE";
}

int photo_token_page(std::string_view name) {
  if (std::find(kPhotoTokens.begin(), kPhotoTokens.end(), name) == kPhotoTokens.end()) return 0;
  return name.back() - '0';
}

std::string photo_token_value(const form::FieldValues& values, std::string_view name, bool export_written) {
  const int n = photo_token_page(name);
  if (n == 0) return "";
  if (name.starts_with("PHOTOBG")) return photo_background(values, n);
  if (name.starts_with("PHOTOFG")) return photo_foreground(values, n);
  return photo_flag(values, n, export_written);
}

}  // namespace tamsu
