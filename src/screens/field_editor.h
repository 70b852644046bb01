#pragma once
// The field editor: the loop over the screens of a section and, on each
// screen, over its fields. Every key it does not handle itself goes back to
// the caller (the main loop) as the result.
#include <span>
#include <string_view>

#include "console/status_rows.h"
#include "form/screen_records.h"
#include "screens/form_session.h"

namespace screens {

inline constexpr std::string_view kMenuText = "MENU";
inline constexpr int kMenuRow = console::kStatusRow, kMenuCol = 10, kMenuColour = 1;
inline constexpr int kFieldIdColour = 4, kFieldIdCells = 10, kPageIdCells = 8;
inline constexpr int kCurrentLabelColour = 5;
// The letter after "O": the main loop then shows the menu with no position kept.
inline constexpr char kPastReport = 'P';

// Walks the screens from the first of the section (or the resume screen when
// the resume flag is set) until a key must be handled by the caller. With
// extra_screens false paging ends at the end of the report proper (screens
// 0-20), which returns F1; with it true the call stays within the section. In
// menu mode F4 leaves.
int edit_form_section(FormSession& s, char section, bool extra_screens, bool menu_mode);

// The field loop of the screen on show (calc.pos.screen). `arrived` is the
// key that left the previous screen: -1 when it was left upwards, so that
// this one is entered on the field the caller put in pos.resume_field.
// Returns the key that leaves the screen (-1: towards the previous one).
int edit_screen(FormSession& s, std::span<const form::FieldRecord> fields, std::span<const form::WrapLayout> wraps,
                bool menu_mode, int arrived = 0);

}  // namespace screens
