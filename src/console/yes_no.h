#pragma once
// The one pattern of every yes/no question: the question ends in its default
// letter, the cursor stands on that letter, Enter takes the default.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "console/console.h"

namespace console {

inline constexpr uint16_t kYes = 'Y', kNo = 'N';

// Writes the question at row, col and puts the cursor on its last character.
// Y or y returns kYes, N or n kNo, Enter the default; a key listed in extra_keys
// (checked first, as typed) is returned as it is. Other keys are ignored, with a
// beep when beep_refused is set.
uint16_t ask_yes_no(Console& con, int row, int col, std::string_view question, int colour_index, bool default_yes,
                    std::initializer_list<uint16_t> extra_keys = {}, bool beep_refused = false);

}  // namespace console
