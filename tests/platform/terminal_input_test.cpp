// The key input on its own: bytes in, BIOS key codes out.
#include <gtest/gtest.h>

#include <vector>

#include "platform/key_codes.h"
#include "platform/terminal_input.h"

namespace {

using platform::KeyFamily;
using platform::KeyInput;

std::vector<uint16_t> take_all(KeyInput& input) {
  std::vector<uint16_t> keys;
  while (input.has_key()) keys.push_back(input.take_key());
  return keys;
}

TEST(KeyInput, SequencesSplitAcrossReadsMakeOneKey) {
  KeyInput input("xterm-256color", KeyFamily::Xterm, 50);
  input.push("\x1b[1;");
  EXPECT_EQ(input.decode(false), 0);
  EXPECT_FALSE(input.has_key());
  EXPECT_TRUE(input.sequence_open());
  input.push(
      "5P"
      "x");
  input.decode(false);
  EXPECT_FALSE(input.sequence_open());
  EXPECT_EQ(take_all(input), (std::vector<uint16_t>{key::CtrlF1, 'x'}));
}

TEST(KeyInput, ALoneEscWaitsForItsDeadlineThenComes) {
  KeyInput input("xterm-256color", KeyFamily::Xterm, 50);
  const auto before = KeyInput::Clock::now();
  input.push("\x1b");
  input.decode(false);
  EXPECT_FALSE(input.has_key());
  ASSERT_TRUE(input.sequence_open());
  EXPECT_GE(input.sequence_deadline(), before + std::chrono::milliseconds(50));
  input.decode(true);  // what the terminal does once the deadline has passed
  EXPECT_EQ(take_all(input), (std::vector<uint16_t>{key::Esc}));
}

TEST(KeyInput, ARefusedPrefixIsCounted) {
  KeyInput input("xterm-256color", KeyFamily::Xterm, 50);
  input.push(
      "\x0f"
      "c"
      "\x1b[D");  // Ctrl-O c then Left is Ctrl-Left
  EXPECT_EQ(input.decode(false), 0);
  input.push(
      "\x0f"
      "zz");  // z completes no prefix: refused, the next z is a key
  EXPECT_EQ(input.decode(false), 1);
  EXPECT_EQ(take_all(input), (std::vector<uint16_t>{key::CtrlLeft, 'z'}));
}

}  // namespace
