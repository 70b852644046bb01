/*
 * Checks how the bytes of different terminals become PC key codes. Each test hands decode a TERM
 * name and raw bytes; decode picks the key family from the name, runs the bytes through a KeyInput
 * and collects the codes and the number of refused keys. The tables of expect_codes hold sequences
 * that must each give exactly one code. Sequences that give several codes or none are tested
 * through decode directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_table.h"
#include "platform/terminal_input.h"

namespace {

using platform::KeyDecoder;

// What came out of one run: the codes in the order typed, and how many keys were refused after the
// Ctrl-O prefix. A key that is merely dropped shows in neither.
struct Decoded {
  std::vector<uint16_t> codes;
  int refused = 0;
};

// Feeds the bytes a terminal sends into a decoder set up for that TERM, as the
// terminal backend does; a sequence left open is ended as after the Esc wait.
Decoded decode(const char* term, const std::string& bytes) {
  // The TERM name goes in twice, as itself and as the family derived from it, so a test covers the
  // choice of family as well as the table.
  platform::KeyInput input(term, platform::key_family(term), 50);
  input.push(bytes);
  Decoded out;
  out.refused = input.decode(false) + input.decode(true);
  while (input.has_key()) out.codes.push_back(input.take_key());
  return out;
}

// The bytes end at the first NUL, so a sequence that contains a zero byte cannot be written as a
// Case.
struct Case {
  const char* bytes;
  uint16_t code;
};

void expect_codes(const char* term, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // On a failure this names the terminal and the bytes, with control bytes printed as escapes;
    // the line number alone would not tell which table entry failed.
    SCOPED_TRACE(std::string(term) + " bytes " + testing::PrintToString(std::string(c.bytes)));
    const Decoded d = decode(term, c.bytes);
    // Also guards the access to codes[0]. A failure here leaves only this function, so the rest of
    // this table is skipped while the caller goes on, for example with its next terminal.
    ASSERT_EQ(d.codes.size(), 1u);
    EXPECT_EQ(d.codes[0], c.code);
  }
}

// The number after the semicolon is 1 plus Shift 1, Alt 2 and Ctrl 4: 2 is Shift, 3 Alt, 5 Ctrl, 6
// Ctrl with Shift. So ESC [ 17;3~ is F6 with Alt. Where the PC has no code for a combination, a
// simpler one is given: Ctrl-Shift-F1 counts as Ctrl-F1 and Shift-Up as Up.
TEST(KeyTable, Xterm) {
  // Cursor keys come in two forms, ESC O and ESC [, and both must work. ESC before a character is
  // Alt with that key. Characters beyond ASCII arrive as UTF-8 and leave as code page 437 bytes,
  // so é gives 0x82. Some literals are split after \x1b because a hex escape takes in every hex
  // digit that follows: "\x1be" would be read as one number.
  expect_codes("xterm-256color", {
                                     {"\x1bOP", key::F1},
                                     {"\x1bOS", key::F4},
                                     {"\x1b[15~", key::F5},
                                     {"\x1b[21~", key::F10},
                                     {"\x1b[1;2P", key::ShiftF1},
                                     {"\x1b[17;2~", key::ShiftF6},
                                     {"\x1b[20;2~", key::ShiftF9},
                                     {"\x1b[21;2~", key::ShiftF10},
                                     {"\x1b[1;5P", key::CtrlF1},
                                     {"\x1b[1;5Q", key::CtrlF2},
                                     {"\x1b[1;5R", key::CtrlF3},
                                     {"\x1b[1;5S", key::CtrlF4},
                                     {"\x1b[15;5~", key::CtrlF5},
                                     {"\x1b[17;5~", key::CtrlF6},
                                     {"\x1b[17;3~", key::AltF6},
                                     {"\x1b[1;6P", key::CtrlF1},
                                     {"\x1bOA", key::Up},
                                     {"\x1b[B", key::Down},
                                     {"\x1bOD", key::Left},
                                     {"\x1b[C", key::Right},
                                     {"\x1bOH", key::Home},
                                     {"\x1b[F", key::End},
                                     {"\x1b[5~", key::PgUp},
                                     {"\x1b[6~", key::PgDn},
                                     {"\x1b[2~", key::Ins},
                                     {"\x1b[3~", key::Del},
                                     {"\x1b[1;2A", key::Up},
                                     {"\x1b[1;5D", key::CtrlLeft},
                                     {"\x1b[1;5C", key::CtrlRight},
                                     {"\x1b[1;5H", key::CtrlHome},
                                     {"\x1b[1;5F", key::CtrlEnd},
                                     {"\x1b[5;5~", key::CtrlPgUp},
                                     {"\x1b[6;5~", key::CtrlPgDn},
                                     {"\x7f", key::Backspace},
                                     {"\x08", key::Backspace},
                                     {"\t", key::Tab},
                                     {"\x1b[Z", key::ShiftTab},
                                     {"\r", key::Enter},
                                     {"\x1bOM", key::Enter},
                                     {"\x1b", key::Esc},
                                     {"\x1b"
                                      "e",
                                      key::AltE},
                                     {"\x1bP", key::AltP},
                                     {"\x1bm", key::AltM},
                                     {"\x1b"
                                      "1",
                                      key::Alt1},
                                     {"\x1b"
                                      "7",
                                      key::Alt7},
                                     {"\x1b"
                                      "0",
                                      key::Alt0},
                                     {"\x1b=", key::AltEquals},
                                     {"\x1b-", key::AltMinus},
                                     {"\x01", 1},
                                     {"\x03", 3},
                                     {"\x05", key::CtrlE},
                                     {"\x18", key::CtrlX},
                                     {"\x1a", 26},
                                     {"a", 'a'},
                                     {"Z", 'Z'},
                                     {" ", ' '},
                                     {"~", '~'},
                                     {"\xc3\xa9", 0x82},
                                     {"\xc2\xbd", 0xAB},
                                 });
}

// VTE terminals (gnome-terminal) call themselves xterm-256color and send the
// normal-mode forms.
TEST(KeyTable, Vte) {
  // The last entry is Ctrl-Ins, the 2~ of Ins with modifier 5, written as a bare number.
  expect_codes("xterm-256color", {
                                     {"\x1b[H", key::Home},
                                     {"\x1b[F", key::End},
                                     {"\x1b[A", key::Up},
                                     {"\x1b[D", key::Left},
                                     {"\x1b[1;2Q", key::ShiftF2},
                                     {"\x1b[1;5P", key::CtrlF1},
                                     {"\x1b[17;3~", key::AltF6},
                                     {"\x1b[1;3P", key::AltF1},
                                     {"\x1b[1;5D", key::CtrlLeft},
                                     {"\x1b[2;5~", 0x9200},
                                 });
}

// Home and End arrive here as 1~ and 4~, where the xterm table has ESC O H and ESC [ F. The
// modifier numbers are the same as for xterm.
TEST(KeyTable, TmuxAndScreen) {
  // One table for all three names, so a change to the family of one of them that alters its keys
  // fails here.
  for (const char* term : {"tmux-256color", "screen-256color", "screen"}) {
    expect_codes(term, {
                           {"\x1b[1~", key::Home},
                           {"\x1b[4~", key::End},
                           {"\x1bOP", key::F1},
                           {"\x1b[21~", key::F10},
                           {"\x1b[1;2P", key::ShiftF1},
                           {"\x1b[17;2~", key::ShiftF6},
                           {"\x1b[1;5P", key::CtrlF1},
                           {"\x1b[17;5~", key::CtrlF6},
                           {"\x1b[17;3~", key::AltF6},
                           {"\x1b[1;5D", key::CtrlLeft},
                           {"\x1b[5;5~", key::CtrlPgUp},
                           {"\x1b[Z", key::ShiftTab},
                           {"\x7f", key::Backspace},
                           {"\x1bOA", key::Up},
                           {"\x1b"
                            "a",
                            key::AltA},
                           {"\x1b"
                            "6",
                            key::Alt6},
                       });
  }
}

// The same key can look quite different here: F1 to F5 are ESC [ [ and a letter from A to E, so
// the second bracket must not end the sequence. Shift-Tab is ESC and a tab instead of ESC [ Z. The
// shifted function keys have numbers of their own, with gaps: 24 is Shift-F2, but Shift-F5 is 28,
// not 27.
TEST(KeyTable, LinuxConsole) {
  expect_codes("linux", {
                            {"\x1b[[A", key::F1},
                            {"\x1b[[E", key::F5},
                            {"\x1b[17~", key::F6},
                            {"\x1b[21~", key::F10},
                            // Shift-F1..F10 arrive as the console's F11..F20.
                            {"\x1b[23~", key::ShiftF1},
                            {"\x1b[24~", key::ShiftF2},
                            {"\x1b[28~", key::ShiftF5},
                            {"\x1b[29~", key::ShiftF6},
                            {"\x1b[33~", key::ShiftF9},
                            {"\x1b[34~", key::ShiftF10},
                            {"\x1b[1~", key::Home},
                            {"\x1b[4~", key::End},
                            {"\x1b[2~", key::Ins},
                            {"\x1b[3~", key::Del},
                            {"\x1b[5~", key::PgUp},
                            {"\x1b[6~", key::PgDn},
                            {"\x1b[A", key::Up},
                            {"\x1b[D", key::Left},
                            {"\x1b\t", key::ShiftTab},
                            {"\x7f", key::Backspace},
                            {"\x1bx", key::AltX},
                        });
}

// Ctrl-O stands in for keys that desktops keep for themselves.
TEST(KeyTable, PrefixGivesTheSwallowedKeys) {
  // Both families run the same table, which works because the escape sequences used in it, such as
  // ESC [ D and ESC [ 17~, mean the same key in both.
  for (const char* term : {"xterm-256color", "linux"}) {
    // After Ctrl-O a digit is a function key, with 0 for F10. The letters c, a and s add Ctrl, Alt
    // or Shift to the key that follows, which may itself be a whole escape sequence. As a6 already
    // means Alt-F6, Alt with a digit of the top row needs its own letter, m: m1 is Alt-1. Ctrl-O
    // typed twice gives the prefix key itself.
    expect_codes(term, {
                           {"\x0f"
                            "1",
                            key::F1},
                           {"\x0f"
                            "0",
                            key::F10},
                           {"\x0f"
                            "c1",
                            key::CtrlF1},
                           {"\x0f"
                            "C6",
                            key::CtrlF6},
                           {"\x0f"
                            "a6",
                            key::AltF6},
                           {"\x0f"
                            "s1",
                            key::ShiftF1},
                           {"\x0f"
                            "s0",
                            key::ShiftF10},
                           {"\x0f"
                            "ap",
                            key::AltP},
                           {"\x0f"
                            "m1",
                            key::Alt1},
                           {"\x0f"
                            "m=",
                            key::AltEquals},
                           {"\x0f"
                            "c\x1b[D",
                            key::CtrlLeft},
                           {"\x0f"
                            "c\x1b[6~",
                            key::CtrlPgDn},
                           {"\x0f"
                            "s\t",
                            key::ShiftTab},
                           {"\x0f"
                            "a\x1b[17~",
                            key::AltF6},
                           {"\x0f\x0f", platform::kPrefixKey},
                       });
  }
}

TEST(KeyTable, PrefixRefusesOtherKeysAndEscCancels) {
  // The x means nothing after the prefix: it is swallowed and counted once, and the prefix ends
  // with it, so q is an ordinary key again.
  Decoded d = decode("xterm-256color", "\x0fxq");
  EXPECT_EQ(d.refused, 1);
  EXPECT_EQ(d.codes, std::vector<uint16_t>{'q'});
  // Esc after the prefix and a modifier drops both and gives no Esc code of its own. Since an
  // escape sequence may also follow here, as in Ctrl-O c ESC [ D, the lone ESC counts as a cancel
  // only once no more bytes come.
  d = decode("xterm-256color", std::string("\x0f"
                                           "c") +
                                   "\x1b");
  EXPECT_EQ(d.refused, 0);
  EXPECT_TRUE(d.codes.empty());
}

// An input method's full-width digits and letters are the keys they stand for.
TEST(KeyTable, FullWidthFormsAreTheirPlainCharacters) {
  // The full-width forms lie 0xFEE0 above their ASCII characters: EF BC 95 is U+FF15, and less
  // 0xFEE0 that is 0x35, the digit 5. The wide space, U+3000, lies outside that row and needs a
  // case of its own.
  const Decoded d =
      decode("xterm-256color", "\xef\xbc\x95\xef\xbc\x90\xef\xbc\x8e\xef\xbc\xa1\xef\xbd\x9a\xe3\x80\x80");
  EXPECT_EQ(d.codes, (std::vector<uint16_t>{'5', '0', '.', 'A', 'z', ' '}));  // "５０．Ａｚ" and the wide space
}

TEST(KeyTable, KeysThePcDoesNotHaveAreDropped) {
  // Modifier 7 is 1 + 2 + 4, Alt and Ctrl together. The b behind it shows that the whole sequence
  // was consumed; a decoder that gave up halfway would leave bytes such as P as typed letters.
  const Decoded d = decode("xterm-256color",
                           "\xe2\x82\xac\x1b[1;7P"
                           "b");  // euro sign, Ctrl-Alt-F1
  EXPECT_EQ(d.codes, std::vector<uint16_t>{'b'});
  // Dropping is silent: only a wrong key after the prefix counts as refused.
  EXPECT_EQ(d.refused, 0);
}

}  // namespace
