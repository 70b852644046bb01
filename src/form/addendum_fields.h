#pragma once
// The fields that open an addendum section instead of a text.
#include <array>
#include <string_view>

namespace form {

inline constexpr std::array<std::string_view, 11> kAddendumFields = {
    "A-1-10", "B-3-1", "C-2-8", "D-2-15", "D-3-41", "E-1-22", "E-1-26", "G-2-8", "L-1-13", "M-1-34", "O-1-4",
};

// The position of a field id in the addendum field list, -1 when not in it.
int addendum_index(std::string_view id);

}  // namespace form
