#pragma once
// The question at the end of a screen ("Are these OK <Y/N>? Y") and the
// form-level questions that guard leaving it.
#include <cstdint>
#include <string_view>

#include "console/status_rows.h"
#include "screens/form_session.h"

namespace screens {

inline constexpr std::string_view kAreTheseOk = "Are these OK <Y/N>? Y";
inline constexpr std::string_view kAreYouSure = "Are you sure <Y/N>? Y";
inline constexpr int kScreenQuestionRow = console::kStatusRow, kScreenQuestionCol = 0, kScreenQuestionCursorCol = 20,
                     kScreenQuestionColour = 5;

// Returns -1 when the screen is to be left, with `key` telling the caller
// how (it may change: F10 becomes Esc, a section letter or a page key takes
// its place); otherwise the field index to go on with.
int end_of_screen(FormSession& s, uint16_t& key);

}  // namespace screens
