/*
 * Feeds the console's character tests and string helpers with literal inputs and compares the
 * results; no screen or fixture is involved. Several inputs sit one past the edge of a range, such
 * as '{' after 'z', '@' before 'A' and '[' after 'Z'. trim_right and cut_extension change the
 * string they are given, so those tests look at the string afterwards.
 */
#include "console/text_utils.h"

#include <gtest/gtest.h>

using namespace console;

TEST(TextUtils, CharacterClasses) {
  EXPECT_EQ(to_upper('a'), 'A');
  EXPECT_EQ(to_upper('{'), '{');
  EXPECT_EQ(to_upper(0xE1), 0xE1);
  // The literal is split because a hex escape takes every hex digit that follows, so "\x82a" would
  // be one escape.
  EXPECT_EQ(upper_text("Smith-2 \x82"
                       "a"),
            "SMITH-2 \x82"
            "A");  // only a-z change
  EXPECT_EQ(to_lower('Z'), 'z');
  EXPECT_EQ(to_lower('@'), '@');
  EXPECT_TRUE(is_printable(' '));
  EXPECT_FALSE(is_printable(127));
  EXPECT_TRUE(is_letter('z'));
  EXPECT_FALSE(is_letter('['));
  EXPECT_TRUE(is_digit('9'));
  EXPECT_FALSE(is_digit('a'));
  EXPECT_TRUE(is_ascii(127));
  EXPECT_FALSE(is_ascii(128));
  EXPECT_TRUE(is_blank('\n'));
  EXPECT_FALSE(is_blank('\r'));
}

TEST(TextUtils, TrimAndSkip) {
  std::string word = "WORD \t\r\n";
  trim_right(word);
  EXPECT_EQ(word, "WORD");
  std::string blanks = " \t ";
  trim_right(blanks);
  EXPECT_EQ(blanks, "");
  EXPECT_EQ(skip_blanks(" \t\nX Y"), "X Y");
  EXPECT_EQ(skip_blanks("\r X"), "\r X");  // carriage returns are not skipped
  EXPECT_EQ(skip_blanks("   "), "");
}

TEST(TextUtils, CutExtension) {
  struct Case {
    std::string name, base;
    std::optional<size_t> cut;
  };
  // The cut is at the first dot: "A.B.C" gives 1 and leaves "A". Without a dot there is no
  // position and the name stays whole.
  for (auto [name, base, cut] :
       {Case{"SMITH.RPT", "SMITH", 5}, Case{"A.B.C", "A", 1}, Case{"NAME", "NAME", {}}, Case{".X", "", 0}}) {
    std::string n = name;
    EXPECT_EQ(cut_extension(n), cut) << name;
    EXPECT_EQ(n, base) << name;
  }
}

TEST(TextUtils, FindInSet) {
  // Positions count from 1, which leaves 0 for "not found".
  EXPECT_EQ(find_in_set('R', "AR\r"), 2);
  EXPECT_EQ(find_in_set('\r', "AR\r"), 3);
  EXPECT_EQ(find_in_set('x', "AR\r"), 0);
  // A zero character is not found even though the set holds one.
  EXPECT_EQ(find_in_set(0, std::string_view("A\0", 2)), 0);
  EXPECT_EQ(find_in_set(0xBD, "\xBB\xBD"), 2);
  // The whole value 0x3D41 is compared, not its low byte 'A'.
  EXPECT_EQ(find_in_set(0x3D00 | 'A', "A"), 0);
}
