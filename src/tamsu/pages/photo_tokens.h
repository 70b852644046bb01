#pragma once
// The photo tokens of a photo page: whether it prints and its codes.
#include <string>
#include <string_view>

#include "form/field_values.h"

namespace tamsu {

// "PHOTOBGn" and "PHOTOFGn" of photo page n (1-3).
std::string photo_background(const form::FieldValues& values, int n);
std::string photo_foreground(const form::FieldValues& values, int n);
// The page has a title or a caption, and a foreground code: it has photos to print.
bool photo_printable(const form::FieldValues& values, int n);
// "TRUE" when the page is printable and its export file was written.
std::string photo_flag(const form::FieldValues& values, int n, bool export_written);

// The photo page (1-3) of a token name of the hard replace, else 0.
int photo_token_page(std::string_view name);
// The value of a photo token; `export_written` tells whether its page's photo
// export file was written.
std::string photo_token_value(const form::FieldValues& values, std::string_view name, bool export_written);

}  // namespace tamsu
