#pragma once
// What the field editor does with the key that ended a field, as one table in
// the order of its rows. A key not in the table edits a check field (its mark
// or choice) and leaves a text field as it is.
#include <cstdint>
#include <optional>

#include "platform/key_codes.h"

namespace screens {

enum class FieldKey {
  next_stop,           // in a grid the short forms first
  next_on_row,         // Tab
  previous_on_row,     // Shift-Tab
  previous_stop,       // on the first stop the screen is left upwards
  stay,                // the text editor goes on where it stopped
  leave,               // the screen is left without the end-of-screen question
  leave_and_ask,       // the end-of-screen question follows
  menu_leave,          // F4: leaves only in menu mode
  exit_unsaved,        // Esc: leave with F3 and the exit warning
  save_now,            // F2
  documents,           // F6: what the text editor's document keys left
  comps,               // Alt-C, Alt-E
  handover,            // Alt-M, Alt-I, Alt-R
  cost_options,        // Alt-O
  extract,             // Alt-X
  swap_columns,        // Alt-1 to Alt-6
  jump_to_comparable,  // Ctrl-F1 to Ctrl-F6
  calculator,          // Alt-=
  addendum,            // Alt-A
  help,                // Alt-H
};

struct FieldKeyRule {
  uint16_t key;
  FieldKey action;
  bool keeps_message;  // the message area of line 24 is not cleared first
};

inline constexpr uint16_t kCtrlD = 4;

inline constexpr FieldKeyRule kFieldKeys[] = {
    {key::Enter, FieldKey::next_stop, false},
    {key::CtrlX, FieldKey::next_stop, false},
    {key::F9, FieldKey::next_stop, false},
    {key::Down, FieldKey::next_stop, false},
    {key::Tab, FieldKey::next_on_row, false},
    {key::ShiftTab, FieldKey::previous_on_row, false},
    {key::Up, FieldKey::previous_stop, false},
    {key::F5, FieldKey::previous_stop, false},
    {key::CtrlE, FieldKey::previous_stop, false},
    {key::Right, FieldKey::stay, false},
    {key::F8, FieldKey::stay, false},
    {kCtrlD, FieldKey::stay, false},
    {key::F1, FieldKey::leave, false},
    {key::ShiftF1, FieldKey::leave, false},
    {key::PgUp, FieldKey::leave, false},
    {key::PgDn, FieldKey::leave, false},
    {key::F3, FieldKey::leave_and_ask, false},
    {key::F10, FieldKey::leave_and_ask, false},
    {key::AltZ, FieldKey::leave_and_ask, false},
    {key::F4, FieldKey::menu_leave, false},
    {key::Esc, FieldKey::exit_unsaved, false},
    {key::F2, FieldKey::save_now, false},
    {key::F6, FieldKey::documents, true},
    {key::AltC, FieldKey::comps, false},
    {key::AltE, FieldKey::comps, false},
    {key::AltM, FieldKey::handover, false},
    {key::AltI, FieldKey::handover, false},
    {key::AltR, FieldKey::handover, false},
    {key::AltO, FieldKey::cost_options, true},
    {key::AltX, FieldKey::extract, true},
    {key::Alt1, FieldKey::swap_columns, true},
    {key::Alt2, FieldKey::swap_columns, true},
    {key::Alt3, FieldKey::swap_columns, true},
    {key::Alt4, FieldKey::swap_columns, true},
    {key::Alt5, FieldKey::swap_columns, true},
    {key::Alt6, FieldKey::swap_columns, true},
    {key::CtrlF1, FieldKey::jump_to_comparable, true},
    {key::CtrlF2, FieldKey::jump_to_comparable, true},
    {key::CtrlF3, FieldKey::jump_to_comparable, true},
    {key::CtrlF4, FieldKey::jump_to_comparable, true},
    {key::CtrlF5, FieldKey::jump_to_comparable, true},
    {key::CtrlF6, FieldKey::jump_to_comparable, true},
    {key::AltEquals, FieldKey::calculator, false},
    {key::AltA, FieldKey::addendum, false},
    {key::AltH, FieldKey::help, false},
};

// The row of the key; none for a key the table does not name.
std::optional<FieldKeyRule> field_key(uint16_t key);

// Keys that leave a screen by themselves: no end-of-screen question follows.
// -1 is the key of a screen left upwards.
bool leaves_without_question(int key);

}  // namespace screens
