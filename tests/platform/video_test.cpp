/*
 * Checks that scrolling a window of video memory moves its lines and blanks the freed ones, that
 * the mode picks the segment, and that a read without keys left throws.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/video.h"

TEST(Video, ScrollUpOpensBlankLinesAtTheBottom) {
  platform::Video v;
  for (int r = 0; r < 5; ++r) v.ch(r, 0) = static_cast<uint8_t>('a' + r);
  v.scroll(0, 0, 4, 79, 2, 0x1F);
  EXPECT_EQ(v.ch(0, 0), 'c');
  EXPECT_EQ(v.ch(2, 0), 'e');
  EXPECT_EQ(v.ch(3, 0), ' ');
  EXPECT_EQ(v.attr(4, 0), 0x1F);
}

TEST(Video, ScrollDownAndClear) {
  platform::Video v;
  for (int r = 0; r < 5; ++r) v.ch(r, 3) = static_cast<uint8_t>('a' + r);
  // A negative count moves the lines down, here by one, and e falls off the end; the count of 0
  // below clears the whole window.
  v.scroll(0, 3, 4, 3, -1, 0x20);
  EXPECT_EQ(v.ch(0, 3), ' ');
  EXPECT_EQ(v.ch(1, 3), 'a');
  EXPECT_EQ(v.ch(4, 3), 'd');
  v.scroll(0, 3, 4, 3, 0, 0x30);
  EXPECT_EQ(v.ch(1, 3), ' ');
  EXPECT_EQ(v.attr(1, 3), 0x30);
  EXPECT_EQ(v.segment(), 0xB800);
  v.mode = 7;
  EXPECT_EQ(v.segment(), 0xB000);
}

TEST(Headless, RunningOutOfKeysThrowsInsteadOfHanging) {
  platform::Video v;
  platform::Headless h(v);
  h.push_text("A");
  EXPECT_EQ(h.read_key(), 'A');
  EXPECT_THROW(h.read_key(), platform::OutOfKeys);
}
