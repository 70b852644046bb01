#pragma once
// The photo tokens of a photo page: whether it prints and its codes.
#include <map>
#include <string>

#include "form/field_values.h"

namespace print {

// "PHOTOBGn" and "PHOTOFGn" of photo page n (1-3).
std::string photo_background(const form::FieldValues& values, int n);
std::string photo_foreground(const form::FieldValues& values, int n);
// "TRUE" when the page has a title or a caption, a foreground code, and its export file was written.
std::string photo_flag(const form::FieldValues& values, int n, bool export_written);

// PHOTOn, PHOTOBGn and PHOTOFGn of the three pages into a token table;
// `write_export` writes page n's photo export file and says whether it was written.
template <class WriteExport>
void add_photo_tokens(const form::FieldValues& values, std::map<std::string, std::string>& tokens,
                      WriteExport&& write_export) {
  for (int n = 1; n <= 3; ++n) {
    const std::string k = std::to_string(n);
    tokens["PHOTOBG" + k] = photo_background(values, n);
    tokens["PHOTOFG" + k] = photo_foreground(values, n);
    tokens["PHOTO" + k] = photo_flag(values, n, write_export(n));
  }
}

}  // namespace print
