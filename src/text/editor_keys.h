#pragma once
// The keys of the text editor and what each one does, as one table.
#include <cstdint>

#include "platform/key_codes.h"

namespace text {

// Control keys the shared key list does not name.
namespace ctrl {
inline constexpr uint16_t A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, K = 11, N = 14, R = 18, S = 19, T = 20,
                          V = 22, X = 24, Y = 25;
}

enum class EditKey {
  beep,  // not in the table
  left,
  right,
  up,
  down,
  word_left,
  word_right,
  home,
  end,
  backspace,
  del,
  del_word,
  clear,
  toggle_insert,
  date,
  addendum,
  help,
  store,  // F6, Shift-F6, Alt-F6
  enter,
  ends,                   // always ends the edit
  ends_unless_one_line,   // Alt-C, Alt-M
  calculator,             // Alt-=: ends, except on an addendum line or in one-line mode
  addendum_or_two_beeps,  // ends on an addendum line, else two beeps
  addendum_or_beep,       // ends on an addendum line, else one beep
};

struct EditKeyRule {
  uint16_t code;
  EditKey action;
};

// In the order of the editor's key list.
inline constexpr EditKeyRule kEditKeys[] = {
    {key::Left, EditKey::left},
    {ctrl::S, EditKey::left},
    {key::F7, EditKey::left},
    {key::Right, EditKey::right},
    {ctrl::D, EditKey::right},
    {key::F8, EditKey::right},
    {key::Up, EditKey::up},
    {ctrl::E, EditKey::up},
    {key::F5, EditKey::up},
    {key::Down, EditKey::down},
    {ctrl::X, EditKey::down},
    {key::F9, EditKey::down},
    {key::CtrlLeft, EditKey::word_left},
    {ctrl::A, EditKey::word_left},
    {key::CtrlRight, EditKey::word_right},
    {ctrl::F, EditKey::word_right},
    {key::Home, EditKey::home},
    {key::End, EditKey::end},
    {key::Backspace, EditKey::backspace},
    {key::Del, EditKey::del},
    {ctrl::G, EditKey::del},
    {ctrl::T, EditKey::del_word},
    {ctrl::Y, EditKey::clear},
    {ctrl::V, EditKey::toggle_insert},
    {key::Ins, EditKey::toggle_insert},
    {key::AltT, EditKey::date},
    {key::AltA, EditKey::addendum},
    {key::AltH, EditKey::help},
    {key::F6, EditKey::store},
    {key::ShiftF6, EditKey::store},
    {key::AltF6, EditKey::store},
    {key::Enter, EditKey::enter},
    {key::Tab, EditKey::ends},
    {key::ShiftTab, EditKey::ends},
    {key::Esc, EditKey::ends},
    {key::F1, EditKey::ends},
    {key::F2, EditKey::ends},
    {key::F3, EditKey::ends},
    {key::F4, EditKey::ends},
    {key::F10, EditKey::ends},
    {key::ShiftF1, EditKey::ends},
    {key::PgUp, EditKey::ends},
    {key::PgDn, EditKey::ends},
    {ctrl::C, EditKey::ends},
    {ctrl::R, EditKey::ends},
    {key::AltE, EditKey::ends},
    {key::AltR, EditKey::ends},
    {key::AltO, EditKey::ends},
    {key::AltX, EditKey::ends},
    {key::AltZ, EditKey::ends},
    {key::CtrlF1, EditKey::ends},
    {key::CtrlF2, EditKey::ends},
    {key::CtrlF3, EditKey::ends},
    {key::CtrlF4, EditKey::ends},
    {key::CtrlF5, EditKey::ends},
    {key::CtrlF6, EditKey::ends},
    {key::Alt1, EditKey::ends},
    {key::Alt2, EditKey::ends},
    {key::Alt3, EditKey::ends},
    {key::Alt4, EditKey::ends},
    {key::Alt5, EditKey::ends},
    {key::Alt6, EditKey::ends},
    {key::AltC, EditKey::ends_unless_one_line},
    {key::AltM, EditKey::ends_unless_one_line},
    {key::AltEquals, EditKey::calculator},
    {ctrl::K, EditKey::addendum_or_two_beeps},
    {key::AltI, EditKey::addendum_or_two_beeps},
    {key::CtrlHome, EditKey::addendum_or_two_beeps},
    {key::CtrlEnd, EditKey::addendum_or_two_beeps},
    {key::CtrlPgUp, EditKey::addendum_or_two_beeps},
    {key::CtrlPgDn, EditKey::addendum_or_two_beeps},
    {ctrl::B, EditKey::addendum_or_beep},
    {ctrl::N, EditKey::addendum_or_beep},
};

// The keys that move the cursor while a scrap block is being marked.
inline constexpr uint16_t kCursorKeys[] = {
    key::F5, key::F7, key::F8, key::F9,   ctrl::S,   ctrl::D,    ctrl::E,       ctrl::X,
    ctrl::A, ctrl::F, key::Up, key::Down, key::Left, key::Right, key::CtrlLeft, key::CtrlRight,
};

// The action of a key code that is not a printable character (32-126).
EditKey edit_key(uint16_t code);
bool is_cursor_key(uint16_t code);
bool is_typed_char(uint16_t code);  // 32-126

}  // namespace text
