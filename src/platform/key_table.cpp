/*
 * Translates libtermkey key events into 16-bit BIOS key codes, with 0 meaning that the key has no
 * code. bios_key picks a translator by event type: characters, named keys or numbered function
 * keys, mostly by searching constant tables. KeyDecoder sits on top and keeps state between keys,
 * so that a prefix key followed by a letter or digit can stand for combinations a terminal may not
 * send. It finishes by calling the same translators with the chosen modifier added.
 */
#include "platform/key_table.h"

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

// libtermkey's modifier bits; they are combined with | and tested with &.
constexpr int kShift = TERMKEY_KEYMOD_SHIFT;
constexpr int kAlt = TERMKEY_KEYMOD_ALT;
constexpr int kCtrl = TERMKEY_KEYMOD_CTRL;

// Enhanced-keyboard codes that no program switches on yet.
constexpr uint16_t kCtrlUp = 0x8D00, kCtrlDown = 0x9100, kCtrlIns = 0x9200, kCtrlDel = 0x9300;
constexpr uint16_t kAltHome = 0x9700, kAltUp = 0x9800, kAltPgUp = 0x9900, kAltLeft = 0x9B00, kAltRight = 0x9D00,
                   kAltEnd = 0x9F00, kAltDown = 0xA000, kAltPgDn = 0xA100, kAltIns = 0xA200, kAltDel = 0xA300;
// With a zero low byte these stay distinct from the plain keys: Alt-Backspace is 0x0E00, Backspace
// is 8.
constexpr uint16_t kAltBackspace = 0x0E00, kAltEnter = 0x1C00, kCtrlAt = 0x0300;

// One row matches one exact set of modifiers; a combination without a row yields no code, apart
// from the Shift rule in sym_key.
struct SymKey {
  TermKeySym sym;
  int modifiers;
  uint16_t code;
};

// Named keys. A Shift that has no row of its own is dropped (Shift-Up is Up).
constexpr SymKey kSymKeys[] = {
    {TERMKEY_SYM_BACKSPACE, 0, key::Backspace},
    {TERMKEY_SYM_DEL, 0, key::Backspace},  // what the Backspace key sends on most terminals
    {TERMKEY_SYM_BACKSPACE, kAlt, kAltBackspace},
    {TERMKEY_SYM_DEL, kAlt, kAltBackspace},
    {TERMKEY_SYM_TAB, 0, key::Tab},
    {TERMKEY_SYM_TAB, kShift, key::ShiftTab},
    {TERMKEY_SYM_ENTER, 0, key::Enter},
    {TERMKEY_SYM_ENTER, kAlt, kAltEnter},
    {TERMKEY_SYM_KPENTER, 0, key::Enter},
    {TERMKEY_SYM_ESCAPE, 0, key::Esc},
    {TERMKEY_SYM_ESCAPE, kAlt, key::Esc},  // Esc pressed twice in quick succession

    {TERMKEY_SYM_UP, 0, key::Up},
    {TERMKEY_SYM_DOWN, 0, key::Down},
    {TERMKEY_SYM_LEFT, 0, key::Left},
    {TERMKEY_SYM_RIGHT, 0, key::Right},
    {TERMKEY_SYM_HOME, 0, key::Home},
    {TERMKEY_SYM_FIND, 0, key::Home},  // ESC [ 1 ~ where terminfo does not call it Home
    {TERMKEY_SYM_END, 0, key::End},
    {TERMKEY_SYM_SELECT, 0, key::End},  // ESC [ 4 ~
    {TERMKEY_SYM_PAGEUP, 0, key::PgUp},
    {TERMKEY_SYM_PAGEDOWN, 0, key::PgDn},
    {TERMKEY_SYM_INSERT, 0, key::Ins},
    {TERMKEY_SYM_DELETE, 0, key::Del},

    {TERMKEY_SYM_UP, kCtrl, kCtrlUp},
    {TERMKEY_SYM_DOWN, kCtrl, kCtrlDown},
    {TERMKEY_SYM_LEFT, kCtrl, key::CtrlLeft},
    {TERMKEY_SYM_RIGHT, kCtrl, key::CtrlRight},
    {TERMKEY_SYM_HOME, kCtrl, key::CtrlHome},
    {TERMKEY_SYM_FIND, kCtrl, key::CtrlHome},
    {TERMKEY_SYM_END, kCtrl, key::CtrlEnd},
    {TERMKEY_SYM_SELECT, kCtrl, key::CtrlEnd},
    {TERMKEY_SYM_PAGEUP, kCtrl, key::CtrlPgUp},
    {TERMKEY_SYM_PAGEDOWN, kCtrl, key::CtrlPgDn},
    {TERMKEY_SYM_INSERT, kCtrl, kCtrlIns},
    {TERMKEY_SYM_DELETE, kCtrl, kCtrlDel},

    {TERMKEY_SYM_UP, kAlt, kAltUp},
    {TERMKEY_SYM_DOWN, kAlt, kAltDown},
    {TERMKEY_SYM_LEFT, kAlt, kAltLeft},
    {TERMKEY_SYM_RIGHT, kAlt, kAltRight},
    {TERMKEY_SYM_HOME, kAlt, kAltHome},
    {TERMKEY_SYM_END, kAlt, kAltEnd},
    {TERMKEY_SYM_PAGEUP, kAlt, kAltPgUp},
    {TERMKEY_SYM_PAGEDOWN, kAlt, kAltPgDn},
    {TERMKEY_SYM_INSERT, kAlt, kAltIns},
    {TERMKEY_SYM_DELETE, kAlt, kAltDel},

    // The keypad in application mode gives what its keys are labelled with.
    {TERMKEY_SYM_KP0, 0, '0'},
    {TERMKEY_SYM_KP1, 0, '1'},
    {TERMKEY_SYM_KP2, 0, '2'},
    {TERMKEY_SYM_KP3, 0, '3'},
    {TERMKEY_SYM_KP4, 0, '4'},
    {TERMKEY_SYM_KP5, 0, '5'},
    {TERMKEY_SYM_KP6, 0, '6'},
    {TERMKEY_SYM_KP7, 0, '7'},
    {TERMKEY_SYM_KP8, 0, '8'},
    {TERMKEY_SYM_KP9, 0, '9'},
    {TERMKEY_SYM_KPPLUS, 0, '+'},
    {TERMKEY_SYM_KPMINUS, 0, '-'},
    {TERMKEY_SYM_KPMULT, 0, '*'},
    {TERMKEY_SYM_KPDIV, 0, '/'},
    {TERMKEY_SYM_KPCOMMA, 0, ','},
    {TERMKEY_SYM_KPPERIOD, 0, '.'},
    {TERMKEY_SYM_KPEQUALS, 0, '='},
};

// One column per modifier, with none for combinations; function_key decides which column wins.
struct FunctionKey {
  uint16_t plain, shift, ctrl, alt;
};

// F1-F12 alone and with Shift, Ctrl, Alt.
constexpr FunctionKey kFunctionKeys[12] = {
    {key::F1, key::ShiftF1, key::CtrlF1, key::AltF1},
    {key::F2, key::ShiftF2, key::CtrlF2, key::AltF2},
    {key::F3, key::ShiftF3, key::CtrlF3, key::AltF3},
    {key::F4, key::ShiftF4, key::CtrlF4, key::AltF4},
    {key::F5, key::ShiftF5, key::CtrlF5, key::AltF5},
    {key::F6, key::ShiftF6, key::CtrlF6, key::AltF6},
    {key::F7, key::ShiftF7, key::CtrlF7, key::AltF7},
    {key::F8, key::ShiftF8, key::CtrlF8, key::AltF8},
    {key::F9, key::ShiftF9, key::CtrlF9, key::AltF9},
    {key::F10, key::ShiftF10, key::CtrlF10, key::AltF10},
    {0x8500, 0x8700, 0x8900, 0x8B00},
    {0x8600, 0x8800, 0x8A00, 0x8C00},
};

// A block covers twelve numbers starting at first. The table must stay in descending order,
// because function_key takes the first block whose start is not above the number.
struct FunctionBlock {
  int first;
  int modifiers;
};

// terminfo numbers a modified function key past F12 rather than giving it
// modifier bits: F13-F24 are Shift-F1..F12, F25-F36 Ctrl, and so on.
constexpr FunctionBlock kTerminfoBlocks[] = {
    {61, kAlt | kShift}, {49, kAlt}, {37, kCtrl | kShift}, {25, kCtrl}, {13, kShift}, {1, 0},
};

struct NumberedKey {
  int number;
  uint16_t code;
};

// The Linux console sends Shift-F1..F10 as the strings of its F11..F20.
constexpr NumberedKey kLinuxConsoleFunctions[] = {
    {11, key::ShiftF1}, {12, key::ShiftF2}, {13, key::ShiftF3}, {14, key::ShiftF4}, {15, key::ShiftF5},
    {16, key::ShiftF6}, {17, key::ShiftF7}, {18, key::ShiftF8}, {19, key::ShiftF9}, {20, key::ShiftF10},
};

// Letters are stored in lower case, since the lookup lowers the typed character first.
struct AltKey {
  char c;
  uint16_t code;
};

// Alt with a typing key gives that key's scan code.
constexpr AltKey kAltKeys[] = {
    {'q', key::AltQ},     {'w', key::AltW},      {'e', key::AltE}, {'r', key::AltR}, {'t', key::AltT}, {'y', key::AltY},
    {'u', key::AltU},     {'i', key::AltI},      {'o', key::AltO}, {'p', key::AltP}, {'a', key::AltA}, {'s', key::AltS},
    {'d', key::AltD},     {'f', key::AltF},      {'g', key::AltG}, {'h', key::AltH}, {'j', key::AltJ}, {'k', key::AltK},
    {'l', key::AltL},     {'z', key::AltZ},      {'x', key::AltX}, {'c', key::AltC}, {'v', key::AltV}, {'b', key::AltB},
    {'n', key::AltN},     {'m', key::AltM},      {'1', key::Alt1}, {'2', key::Alt2}, {'3', key::Alt3}, {'4', key::Alt4},
    {'5', key::Alt5},     {'6', key::Alt6},      {'7', key::Alt7}, {'8', key::Alt8}, {'9', key::Alt9}, {'0', key::Alt0},
    {'-', key::AltMinus}, {'=', key::AltEquals}, {'[', 0x1A00},    {']', 0x1B00},    {';', 0x2700},    {'\'', 0x2800},
    {'`', 0x2900},        {'\\', 0x2B00},        {',', 0x3300},    {'.', 0x3400},    {'/', 0x3500},
};

struct PrefixModifier {
  char c;
  int modifiers;
  // When true, 1 to 9 and 0 after the letter mean F1 to F10 with the modifier; when false the
  // digit itself is modified.
  bool digits_are_function_keys;
};

// After the prefix key: the letter that chooses a modifier for the next key.
constexpr PrefixModifier kPrefixModifiers[] = {
    {'s', kShift, true},
    {'c', kCtrl, true},
    {'a', kAlt, true},
    {'m', kAlt, false},  // Alt on typing keys: digits stay digits
};

// Works on whole code points and changes only ASCII capitals, so the locale has no influence.
long lower(long c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// Reduces a terminal's function key number to F1-F12 plus modifiers and picks the column. F15
// falls in the block from 13, so it becomes 15 - 12 = 3 with Shift: ShiftF3. Numbers below 1 or
// above 72 give 0.
uint16_t function_key(int number, int modifiers, KeyFamily family) {
  // Must come before the blocks, which would read the console's 13 as Shift-F1 where this table
  // gives Shift-F3. A key that already carries a modifier skips the table.
  if (family == KeyFamily::LinuxConsole && modifiers == 0)
    for (const auto& k : kLinuxConsoleFunctions)
      if (k.number == number) return k.code;
  for (const auto& block : kTerminfoBlocks) {
    if (number < block.first) continue;
    number -= block.first - 1;
    // Added to the modifiers reported with the key, not put in their place.
    modifiers |= block.modifiers;
    break;
  }
  if (number < 1 || number > 12) return 0;
  const FunctionKey& row = kFunctionKeys[number - 1];
  // Ctrl outranks Shift, so F38 (Ctrl-Shift-F2) gives CtrlF2; Ctrl with Alt has no code.
  if (modifiers & kCtrl) return (modifiers & kAlt) ? 0 : row.ctrl;
  if (modifiers & kAlt) return row.alt;
  if (modifiers & kShift) return row.shift;
  return row.plain;
}

// Looks for the exact modifiers first, then once more without Shift. Shift-Tab finds its own row
// in the first pass; Ctrl-Shift-Left finds none and becomes CtrlLeft in the second.
uint16_t sym_key(TermKeySym sym, int modifiers) {
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& k : kSymKeys)
      if (k.sym == sym && k.modifiers == modifiers) return k.code;
    if (!(modifiers & kShift)) break;
    modifiers &= ~kShift;
  }
  return 0;
}

// The offset maps the range onto '!' to '~': 0xFF21 - 0xFEE0 = 0x41, 'A'. The ideographic space
// lies outside the range and is handled by itself.
constexpr long kFullWidthFirst = 0xFF01, kFullWidthLast = 0xFF5E, kFullWidthOffset = 0xFEE0;
constexpr long kIdeographicSpace = 0x3000;

// Ctrl is decided first, then Alt, and only a character with neither goes through code page 437.
// Shift is not looked at, as the character already shows it.
uint16_t character_key(long cp, int modifiers) {
  if (modifiers & kCtrl) {
    if (modifiers & kAlt) return 0;
    // The control character would be 0, which means "no key" here, so a scan code is returned
    // instead.
    if (cp == ' ' || cp == '@') return kCtrlAt;
    if (cp >= 'a' && cp <= 'z') return static_cast<uint16_t>(cp - 'a' + 1);
    // Takes in the signs after Z as well: '[' is 0x5B and gives 0x1B, the same code as Esc.
    if (cp >= 'A' && cp <= '_') return static_cast<uint16_t>(cp & 0x1F);
    return 0;
  }
  if (modifiers & kAlt) {
    for (const auto& k : kAltKeys)
      if (k.c == lower(cp)) return k.code;
    return 0;
  }
  // Full-width forms, as input methods send them, are the characters they widen.
  if (cp >= kFullWidthFirst && cp <= kFullWidthLast) cp -= kFullWidthOffset;
  if (cp == kIdeographicSpace) cp = ' ';
  const int c = cp437_from_unicode(static_cast<char32_t>(cp));
  // A character that code page 437 lacks is dropped as 0.
  return c < 0 ? 0 : static_cast<uint16_t>(c);
}

// 0-9 for an unmodified digit key (main row or keypad), else -1.
int digit_of(const TermKeyKey& key) {
  // A digit with a modifier is left to the normal translation.
  if (key.modifiers != 0) return -1;
  if (key.type == TERMKEY_TYPE_UNICODE && key.code.codepoint >= '0' && key.code.codepoint <= '9')
    return static_cast<int>(key.code.codepoint - '0');
  // Relies on libtermkey numbering its keypad digits consecutively.
  if (key.type == TERMKEY_TYPE_KEYSYM && key.code.sym >= TERMKEY_SYM_KP0 && key.code.sym <= TERMKEY_SYM_KP9)
    return key.code.sym - TERMKEY_SYM_KP0;
  return -1;
}

const PrefixModifier* prefix_modifier(const TermKeyKey& key) {
  // The type is checked before the code point is read, because key.code is a union. Capitals
  // choose the same modifier as small letters.
  if (key.type != TERMKEY_TYPE_UNICODE || key.modifiers != 0) return nullptr;
  for (const auto& m : kPrefixModifiers)
    if (m.c == lower(key.code.codepoint)) return &m;
  return nullptr;
}

}  // namespace

KeyFamily key_family(std::string_view term) {
  // Matches on the start, so "linux-16color" counts as the console too; every other name, even an
  // empty one, is taken as Xterm.
  return term.substr(0, 5) == "linux" ? KeyFamily::LinuxConsole : KeyFamily::Xterm;
}

uint16_t bios_key(const TermKeyKey& key, KeyFamily family) {
  switch (key.type) {
    case TERMKEY_TYPE_UNICODE: return character_key(key.code.codepoint, key.modifiers);
    case TERMKEY_TYPE_KEYSYM: return sym_key(key.code.sym, key.modifiers);
    case TERMKEY_TYPE_FUNCTION: return function_key(key.code.number, key.modifiers, family);
    default: return 0;  // mouse, reports, unknown sequences
  }
}

// Takes one key and says whether it gives a code, waits for more or is refused. Outside a sequence
// keys pass straight through; prefix, 's', '3' gives ShiftF3, and prefix, 'm', '3' gives Alt3.
KeyDecoder::Result KeyDecoder::feed(const TermKeyKey& key) {
  const State state = state_;
  // Reset up front, so each return ends the sequence unless a branch sets a waiting state again.
  state_ = State::Idle;
  const uint16_t code = bios_key(key, family_);
  if (state == State::Idle) {
    if (code == kPrefixKey) {
      state_ = State::Prefix;
      return {Outcome::Pending, 0};
    }
    return code ? Result{Outcome::Key, code} : Result{};
  }
  // Tested before the two waiting states are told apart, so Esc leaves either one and is itself
  // not delivered.
  if (code == key::Esc) return {};  // cancels the prefix
  if (state == State::Prefix) {
    // Pressing the prefix twice sends the prefix key itself to the program.
    if (code == kPrefixKey) return {Outcome::Key, kPrefixKey};
    // Digits 1 to 9 are F1 to F9 and 0 is F10. Numbers up to 10 never meet the console table,
    // which begins at 11.
    if (const int d = digit_of(key); d >= 0) return {Outcome::Key, function_key(d == 0 ? 10 : d, 0, family_)};
    if (const PrefixModifier* m = prefix_modifier(key)) {
      // These two fields have meaning only while state_ is Modifier; the next key uses them up.
      modifiers_ = m->modifiers;
      digits_are_function_keys_ = m->digits_are_function_keys;
      state_ = State::Modifier;
      return {Outcome::Pending, 0};
    }
    return {Outcome::Refused, 0};
  }
  uint16_t result = 0;
  if (const int d = digit_of(key); d >= 0 && digits_are_function_keys_) {
    result = function_key(d == 0 ? 10 : d, modifiers_, family_);
  } else {
    TermKeyKey modified = key;
    // The key's own modifiers stay, so Alt-x after the Ctrl prefix becomes Ctrl-Alt-x, which has
    // no code and is refused.
    modified.modifiers |= modifiers_;
    result = bios_key(modified, family_);
  }
  return result ? Result{Outcome::Key, result} : Result{Outcome::Refused, 0};
}

}  // namespace platform
