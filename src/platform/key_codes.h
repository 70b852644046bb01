/*
 * Names the key codes as compile-time constants, so that they can stand in tables and case labels.
 * Codes without a character have a low byte of zero, which keeps them apart from characters, all
 * of which fit in the low byte.
 */
#pragma once
// 16-bit BIOS key codes: the character when nonzero, else the scan code in the high byte.
#include <cstdint>

namespace key {
inline constexpr uint16_t Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
// Ctrl with a letter gives the letter's place in the alphabet: E is the 5th, X the 24th.
inline constexpr uint16_t CtrlE = 5, CtrlX = 24;
inline constexpr uint16_t ShiftTab = 0x0F00;
// Scan codes follow the keyboard row and not the alphabet: Q to P run from 0x10 to 0x19.
inline constexpr uint16_t AltQ = 0x1000, AltW = 0x1100, AltE = 0x1200, AltR = 0x1300, AltT = 0x1400, AltY = 0x1500,
                          AltU = 0x1600, AltI = 0x1700, AltO = 0x1800, AltP = 0x1900;
inline constexpr uint16_t AltA = 0x1E00, AltS = 0x1F00, AltD = 0x2000, AltF = 0x2100, AltG = 0x2200, AltH = 0x2300,
                          AltJ = 0x2400, AltK = 0x2500, AltL = 0x2600;
inline constexpr uint16_t AltZ = 0x2C00, AltX = 0x2D00, AltC = 0x2E00, AltV = 0x2F00, AltB = 0x3000, AltN = 0x3100,
                          AltM = 0x3200;
inline constexpr uint16_t F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00, F6 = 0x4000, F7 = 0x4100,
                          F8 = 0x4200, F9 = 0x4300, F10 = 0x4400;
// The codes have gaps at 0x4A, 0x4C and 0x4E, so they cannot be computed by counting from Home.
inline constexpr uint16_t Home = 0x4700, Up = 0x4800, PgUp = 0x4900, Left = 0x4B00, Right = 0x4D00, End = 0x4F00,
                          Down = 0x5000, PgDn = 0x5100, Ins = 0x5200, Del = 0x5300;
// Each is the plain function key plus 0x1900: F1 0x3B00 becomes 0x5400.
inline constexpr uint16_t ShiftF1 = 0x5400, ShiftF2 = 0x5500, ShiftF3 = 0x5600, ShiftF4 = 0x5700, ShiftF5 = 0x5800,
                          ShiftF6 = 0x5900, ShiftF7 = 0x5A00, ShiftF8 = 0x5B00, ShiftF9 = 0x5C00, ShiftF10 = 0x5D00;
inline constexpr uint16_t CtrlF1 = 0x5E00, CtrlF2 = 0x5F00, CtrlF3 = 0x6000, CtrlF4 = 0x6100, CtrlF5 = 0x6200,
                          CtrlF6 = 0x6300, CtrlF7 = 0x6400, CtrlF8 = 0x6500, CtrlF9 = 0x6600, CtrlF10 = 0x6700;
inline constexpr uint16_t AltF1 = 0x6800, AltF2 = 0x6900, AltF3 = 0x6A00, AltF4 = 0x6B00, AltF5 = 0x6C00,
                          AltF6 = 0x6D00, AltF7 = 0x6E00, AltF8 = 0x6F00, AltF9 = 0x7000, AltF10 = 0x7100;
// CtrlPgUp lies apart from the others, after the Alt digits.
inline constexpr uint16_t CtrlLeft = 0x7300, CtrlRight = 0x7400, CtrlEnd = 0x7500, CtrlPgDn = 0x7600, CtrlHome = 0x7700,
                          CtrlPgUp = 0x8400;
// Alt0 follows Alt9, as on the keyboard, so a digit's value is not its offset from Alt1.
inline constexpr uint16_t Alt1 = 0x7800, Alt2 = 0x7900, Alt3 = 0x7A00, Alt4 = 0x7B00, Alt5 = 0x7C00, Alt6 = 0x7D00,
                          Alt7 = 0x7E00, Alt8 = 0x7F00, Alt9 = 0x8000, Alt0 = 0x8100, AltMinus = 0x8200,
                          AltEquals = 0x8300;
}  // namespace key
