#include "report/save_retry.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/key_codes.h"

TEST(SaveWithRetry, RetriesOnRAndEnterAndGivesUpOnA) {
  platform::Video video;
  platform::Headless keys(video);
  auto block = platform::Block::in_memory();
  console::Console con(keys, block->settings());
  int attempts = 0;
  keys.push_keys({'x', 'r', key::Enter, 'a'});
  EXPECT_FALSE(report::save_with_retry(con, "C:\\DATA\\X.RPT", [&] {
    ++attempts;
    return false;
  }));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(keys.beeps(), 1);  // the "x"
  EXPECT_EQ(keys.text_at(23, 2, 76), std::string(76, ' '));
  attempts = 0;
  keys.push_key('R');
  EXPECT_TRUE(report::save_with_retry(con, "C:\\X", [&] { return ++attempts == 2; }));
  EXPECT_EQ(video.cursor_row, 23);
  EXPECT_EQ(video.cursor_col, 4 + 36);  // on the blank after "Retry"
}
