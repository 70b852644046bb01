#pragma once
// Outside texts (the database's UTF-8, a sales export in UTF-8 or Latin-1)
// to the PC character set of the report and back.
#include <string>
#include <string_view>

namespace comps {

// Whether the bytes are well-formed UTF-8.
bool is_utf8(std::string_view text);
// A character the PC set lacks becomes "?", counted in `missing`. Malformed
// UTF-8 counts as one missing character per byte.
std::string pc_from_utf8(std::string_view utf8, int* missing = nullptr);
std::string pc_from_latin1(std::string_view latin1, int* missing = nullptr);
std::string utf8_from_pc(std::string_view pc);

}  // namespace comps
