#pragma once
// Keyboard input through the push-back stack, restricted reads, bell and pause.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace console {

// Pops the push-back stack, else waits for a keystroke.
uint16_t get_key(Console& con);
// 1 (nothing pushed) when the stack already holds 51 codes, else 0.
int unget_key(Console& con, uint16_t code);
// Top of the stack without popping it; 0 when empty.
uint16_t peek_pushed_key(const Console& con);
void clear_pushed_keys(Console& con);
// Pushes so that get_key returns the codes in order; stops at a 0 code or at the
// first push that fails. Returns the new top index (-1 when empty).
int push_keys(Console& con, const std::vector<uint16_t>& codes);
int push_keys(Console& con, std::initializer_list<uint16_t> codes);
// The characters of the text, read as if typed.
int push_text(Console& con, std::string_view text);

// A code above 128 as one byte of an allowed-set text: the scan code with the
// top bit set (0xBB for F1).
uint16_t restricted_key(uint16_t code);
// Reads keys until one is in the allowed text; with fold, a-z count as A-Z.
// Every other key beeps. Returns the folded, restricted code.
uint16_t get_key_in(Console& con, std::string_view allowed, bool fold);
// One key: Enter gives the default, a-z come back as A-Z.
uint16_t get_key_default(Console& con, uint16_t default_key);

void beep(Console& con);
// Waits the whole seconds or until a key is waiting, then throws away every key
// waiting at the keyboard.
void pause(Console& con, double seconds);

}  // namespace console
