// The pool, where a section's own text begins, the split of a field into
// lines, the refill and block files.
#include <gtest/gtest.h>

#include "report/addendum_pool.h"
#include "text/addendum_reflow.h"
#include "text/addendum_writer.h"
#include "text/block_file.h"

namespace {

using text::AddendumPool;
namespace lf = text::line_flag;

// The result has 5n - 1 characters, so 14 words give 69 and 40 give 199.
std::string words(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string("word");
  return s;
}

std::vector<size_t> lengths(const std::vector<std::string>& v) {
  std::vector<size_t> out;
  for (auto& s : v) out.push_back(s.size());
  return out;
}

// A break at a blank drops the blank, a break after a hyphen keeps the hyphen, and a word with
// neither is cut after 77 characters. Fifteen words take 74 characters and a sixteenth would need
// 79, hence 74, 74 and 49. A text of 78 still stays on one line.
TEST(FieldSplit, BreaksAtBlanksHyphensOrAfter77) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> expected;
  };
  const std::string w = words(40);  // 199 characters
  const std::vector<Case> cases = {
      {"words", w, {w.substr(0, 74), w.substr(75, 74), w.substr(150)}},
      {"one long word", std::string(90, 'x'), {std::string(77, 'x'), std::string(13, 'x')}},
      {"hyphen stays",
       std::string(70, 'a') + "-" + std::string(20, 'b'),
       {std::string(70, 'a') + "-", std::string(20, 'b')}},
      {"short", "Level site.", {"Level site."}},
      {"exactly 78", std::string(78, 'y'), {std::string(78, 'y')}},
  };
  for (const Case& c : cases) {
    const auto got = text::split_field_text(c.text);
    EXPECT_EQ(got, c.expected) << c.what;
    if (std::string(c.what) == "words") {
      EXPECT_EQ(lengths(got), (std::vector<size_t>{74, 74, 49}));
    }
    size_t chars = 0;
    for (auto& s : got) chars += s.size();
    // Each line may have lost one blank at its break, so the line count makes up for them: 74 + 74
    // + 49 + 3 = 200 against 199.
    EXPECT_GE(chars + got.size(), c.text.size()) << c.what << ": a character was lost";
  }
}

class PoolTest : public ::testing::Test {
 protected:
  void fill(int s, const std::vector<std::pair<std::string, uint8_t>>& ls) {
    pool.clear_section(s);
    int last = -1;
    for (const auto& [t, f] : ls) {
      last = pool.insert_after(s, last);
      pool.line(last).text = t;
      pool.line(last).flags = f;
    }
  }
  std::vector<std::string> texts(int s) const {
    std::vector<std::string> out;
    for (int i = pool.head(s); i >= 0; i = pool.next(i)) out.push_back(pool.line(i).text);
    return out;
  }
  std::vector<int> flags(int s) const {
    std::vector<int> out;
    for (int i = pool.head(s); i >= 0; i = pool.next(i)) out.push_back(pool.line(i).flags);
    return out;
  }
  AddendumPool pool;
};

TEST_F(PoolTest, AllocationWrapsAndFreeingCounts) {
  EXPECT_EQ(pool.free_count(), 400);
  std::vector<int> got;
  for (int i = 0; i < 400; ++i) got.push_back(pool.alloc_line());
  EXPECT_EQ(pool.alloc_line(), -1);
  EXPECT_EQ(pool.free_count(), 0);
  pool.free_line(7);
  EXPECT_EQ(pool.free_count(), 1);
  EXPECT_EQ(pool.alloc_line(), 7);
}

TEST_F(PoolTest, SectionHeadPassesRulersAndDefaultText) {
  const uint8_t d = lf::default_text, hd = lf::default_text | lf::hard_end;
  fill(1, {{".....", lf::ruler}, {"Default one", d}, {"ends.", hd}, {"Own text.", 1}});
  EXPECT_EQ(pool.line(text::section_head(pool, 1, false)).text, "Own text.");
  EXPECT_EQ(pool.line(text::section_head(pool, 1, true)).text, "Own text.");
  // Only default text: an empty line is appended, the one before takes the hard end.
  fill(2, {{"Default", d}});
  // This call changes the pool: the added empty line gives own text a place to start, and the hard
  // end keeps the default text a paragraph apart from it.
  const int h = text::section_head(pool, 2, false);
  EXPECT_EQ(texts(2), (std::vector<std::string>{"Default", ""}));
  EXPECT_EQ(h, pool.last_line(2));
  EXPECT_EQ(flags(2)[0], d | lf::hard_end);
  EXPECT_FALSE(text::section_has_text(pool, 2));
  EXPECT_TRUE(text::section_is_empty(pool, 2));
  // Past the first paragraph: the second default paragraph counts.
  fill(3, {{"First", hd}, {"Second", d}});
  EXPECT_EQ(pool.line(text::section_head(pool, 3, true)).text, "Second");
  // Without default text, set acts as clear.
  fill(4, {{"", 0}});
  EXPECT_EQ(text::section_head(pool, 4, true), pool.head(4));
  EXPECT_EQ(text::section_head(pool, 5, false), -1);
}

TEST_F(PoolTest, PrintLinesStopAtTheLastText) {
  fill(1, {{"...", lf::ruler}, {"a", 0}, {"", 1}, {"b", 1}, {"", 0}, {"", 0}});
  // The ruler is not counted and the two empty lines at the end are dropped, but the empty line
  // between "a" and "b" counts, which makes 3.
  EXPECT_EQ(text::print_line_count(pool, 1), 3);
}

TEST_F(PoolTest, ReflowFillsAParagraphTo77) {
  fill(1, {{"The quick brown", 0}, {"fox jumps over", 0}, {"the lazy dog.", lf::hard_end}, {"Next.", 1}});
  // Lines are joined with a blank up to the hard end, so "Next." stays apart. The first line is
  // kept and takes over the hard end; the lines merged into it leave the section.
  const auto r = text::reflow(pool, 1, pool.head(1), -1);
  EXPECT_EQ(texts(1), (std::vector<std::string>{"The quick brown fox jumps over the lazy dog.", "Next."}));
  EXPECT_EQ(flags(1), (std::vector<int>{1, 1}));
  EXPECT_EQ(r.line, pool.head(1));
}

TEST_F(PoolTest, ReflowSplitsALongLineAtAWordAndKeepsHyphens) {
  const std::string long_line = words(14) + " well-known";  // 69 + 11 characters
  fill(1, {{long_line, lf::hard_end}});
  // The first line can take "well-" (69 + 1 + 5 = 75) but not "known" (80), so the break falls
  // after the hyphen. The hard end moves to the new last line.
  text::reflow(pool, 1, pool.head(1), 1);
  EXPECT_EQ(texts(1), (std::vector<std::string>{words(14) + " well-", "known"}));
  EXPECT_EQ(flags(1), (std::vector<int>{0, 1}));
}

TEST_F(PoolTest, ReflowForcesAPieceOfAWordLongerThanALine) {
  // The empty first line offers no break to go back to, so 77 characters move up and three remain.
  fill(1, {{"", 0}, {std::string(80, 'z'), 1}});
  text::reflow(pool, 1, pool.head(1), -1);
  EXPECT_EQ(texts(1), (std::vector<std::string>{std::string(77, 'z'), "zzz"}));
}

TEST_F(PoolTest, ReflowStopsBeforeARulerAndNeverCutsWhenThePoolIsFull) {
  fill(1, {{"a", 0}, {"....", lf::ruler}, {"b", 1}});
  text::reflow(pool, 1, pool.head(1), -1);
  EXPECT_EQ(texts(1), (std::vector<std::string>{"a", "....", "b"}));
  fill(2, {{std::string(78, 'q'), 1}});
  // Uses up the pool, because the 78 characters need a second line and the refill must find none.
  // It then reports the shortage and leaves the text whole.
  while (pool.alloc_line() >= 0) {
  }
  const auto r = text::reflow(pool, 2, pool.head(2), 1);
  EXPECT_TRUE(r.short_of_lines);
  EXPECT_EQ(texts(2), (std::vector<std::string>{std::string(78, 'q')}));
}

TEST_F(PoolTest, ReflowDropsABlockWhoseLineItFrees) {
  fill(1, {{"one", 0}, {"two", 1}});
  // The block ends on the second line, which the merge frees. An index kept to a freed line could
  // later point at other text, so both ends become -1.
  text::BlockEnds ends{pool.head(1), pool.next(pool.head(1))};
  text::reflow(pool, 1, pool.head(1), -1, &ends);
  EXPECT_EQ(texts(1), std::vector<std::string>{"one two"});
  EXPECT_EQ(ends.begin_line, -1);
  EXPECT_EQ(ends.end_line, -1);
}

TEST(BlockFile, HelloWorldBytes) {
  const std::string bytes = text::encode_block_file({{"Hello", false}, {"world", true}});
  // After a four-byte header, a soft line end is written as a blank and a hard one as CR LF; NUL
  // and 0x1A close the file. The soft break itself is not stored, so decoding gives one line, not
  // two.
  EXPECT_EQ(bytes, std::string("\xFF\x01\x01\x00", 4) + "Hello world\r\n" + std::string("\x00\x1A", 2));
  const auto back = text::decode_block_file(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (std::vector<text::BlockLine>{{"Hello world", true}}));
  EXPECT_FALSE(text::decode_block_file(std::string("\x00\x02\x01\x00", 4) + "x"));
  EXPECT_FALSE(text::decode_block_file("\xFF"));
}

TEST(BlockFile, ALineEndingInABlankTakesNoSecondOne) {
  const std::string bytes = text::encode_block_file({{"Ends in ", false}, {"x", false}});
  // The soft last line gets its blank too, as the one after "x" shows.
  EXPECT_EQ(bytes.substr(4), std::string("Ends in x ") + std::string("\x00\x1A", 2));
}

}  // namespace
