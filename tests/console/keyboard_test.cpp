/*
 * Checks the store of pushed-back key codes and the key readers that sit on top of it. The store
 * is a stack: the code pushed last is read first, and get_key empties it before turning to the
 * headless keyboard. Texts and key lists are therefore pushed from their end, so that they read
 * back in order.
 */
#include "console/keyboard.h"

#include "console_fixture.h"
#include "platform/key_codes.h"

using namespace console;

using Keyboard = ConsoleTest;

TEST_F(Keyboard, PushBackHoldsFiftyOneCodes) {
  // Codes 100 to 150 fill all 51 places, which leaves the top index at 50. The next push returns 1
  // and changes nothing.
  for (int i = 0; i < kPushBack; ++i) ASSERT_EQ(unget_key(con, static_cast<uint16_t>(100 + i)), 0);
  EXPECT_EQ(unget_key(con, 7), 1);
  EXPECT_EQ(peek_pushed_key(con), 150);
  EXPECT_EQ(con.top, 50);
  EXPECT_EQ(get_key(con), 150);
  clear_pushed_keys(con);
  EXPECT_EQ(peek_pushed_key(con), 0);
}

TEST_F(Keyboard, PushedKeysComeBeforeTheKeyboardInOrder) {
  headless.push_key('z');
  EXPECT_EQ(push_text(con, "AB"), 1);
  EXPECT_EQ(get_key(con), 'A');
  EXPECT_EQ(get_key(con), 'B');
  EXPECT_EQ(get_key(con), 'z');

  EXPECT_EQ(push_keys(con, {key::F1, key::Enter, 0, 'x'}), 1);  // stops at the 0
  EXPECT_EQ(get_key(con), key::F1);
  EXPECT_EQ(get_key(con), key::Enter);
  EXPECT_EQ(peek_pushed_key(con), 0);
}

TEST_F(Keyboard, PushStopsAtTheFirstFailureKeepingWhatWasPushed) {
  // 49 codes leave two places free.
  for (int i = 0; i < kPushBack - 2; ++i) unget_key(con, 1);
  EXPECT_EQ(push_text(con, "XYZ"), 50);  // Z and Y fit, X does not
  EXPECT_EQ(get_key(con), 'Y');
  EXPECT_EQ(get_key(con), 'Z');
}

TEST_F(Keyboard, GetKeyInFoldsRestrictsAndBeeps) {
  headless.push_keys({'x', 'a', key::Enter, 0, key::F1, key::F3});
  // The x is refused with a beep, then a is folded to A and accepted.
  EXPECT_EQ(get_key_in(con, "AR\r", true), 'A');
  EXPECT_EQ(headless.beeps(), 1);
  EXPECT_EQ(get_key_in(con, "AR\r", true), 13);
  EXPECT_EQ(get_key_in(con, "\xBD", false), 0xBD);
  EXPECT_EQ(headless.beeps(), 3);  // the 0 and F1 as well

  // Without folding, a is not in the set and beeps.
  headless.push_keys({'a', 'A'});
  EXPECT_EQ(get_key_in(con, "A", false), 'A');
  EXPECT_EQ(headless.beeps(), 4);
}

TEST_F(Keyboard, GetKeyDefault) {
  // Enter gives the default, a letter comes back in upper case, and other codes pass unchanged.
  headless.push_keys({key::Enter, 'q', key::F1, '7'});
  EXPECT_EQ(get_key_default(con, 'Y'), 'Y');
  EXPECT_EQ(get_key_default(con, 'Y'), 'Q');
  EXPECT_EQ(get_key_default(con, 'Y'), key::F1);
  EXPECT_EQ(get_key_default(con, 'Y'), '7');
}

TEST_F(Keyboard, PauseEndsOnAKeyAndDiscardsWaitingKeysOnly) {
  // A pushed code neither ends the pause nor gets discarded by it.
  unget_key(con, 'p');
  headless.push_text("abc");
  pause(con, 5);
  EXPECT_EQ(headless.keys_left(), 0u);
  EXPECT_EQ(headless.waited_ms(), 0);
  EXPECT_EQ(get_key(con), 'p');

  pause(con, 1.5);
  EXPECT_EQ(headless.waited_ms(), 1500);
  beep(con);
  EXPECT_EQ(headless.beeps(), 1);
}
