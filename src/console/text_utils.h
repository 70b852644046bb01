#pragma once
// Character classes and small text routines on 8-bit characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

int to_upper(int c);
int to_lower(int c);
// The text with a-z in upper case.
std::string upper_text(std::string_view text);
bool is_printable(int c);  // 32-126
bool is_letter(int c);     // A-Z, a-z
bool is_digit(int c);
bool is_ascii(int c);  // 0-127
bool is_blank(int c);  // tab, line feed, space

// The text from its first character that is not a space, tab or line feed.
std::string_view skip_blanks(std::string_view text);
// Removes trailing tabs, line feeds, carriage returns and spaces.
void trim_right(std::string& text);
// Cuts the name at its first "."; returns where it was cut, nothing without a dot.
std::optional<size_t> cut_extension(std::string& name);
// 1-based position of the code in the set, 0 when absent (code 0 is never found).
int find_in_set(int code, std::string_view set);

}  // namespace console
