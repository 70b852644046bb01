// The PAK reader: tokens, modifiers, line limits and every parse message at its line.
#include "tamsu/pak/pak_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tamsu/pak/pak_loader.h"

namespace {

using tamsu::ParseCode;

std::string pak_with(const std::string& command) {
  return "V 071387\nT Title\nT Block\nN 1 1 0 0 0\n" + command + "\n*\n";
}

struct Bytes {
  std::string line;
  std::string bytes;  // the stored command: type, then its bytes
};

// Keeps test output readable: without it, googletest would print the stored bytes, control
// characters included.
void PrintTo(const Bytes& b, std::ostream* os) { *os << b.line; }

class Tokens : public ::testing::TestWithParam<Bytes> {};

TEST_P(Tokens, GiveTheirBytes) {
  // The letter N keeps the blocks in file order; the two numbers limit the digits that a modifier
  // may use.
  auto pak = tamsu::loadpak(pak_with(GetParam().line), 'N', 2, 2);
  ASSERT_TRUE(pak.ok()) << tamsu::parse_message(pak.error->code);
  ASSERT_EQ(pak.value->blocks[0].commands.size(), 1u);
  EXPECT_EQ(pak.value->blocks[0].commands[0].text, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tokens,
    ::testing::Values(Bytes{"C 1BH 'E' \"A\"\"B\"", "C\x1b\x45\x41\x22\x42"}, Bytes{"C 0X1B", "C\x1b"},
                      Bytes{"C 1B", "C\x01"}, Bytes{"C 27 0 69", "C\x1b\x45"}, Bytes{"C 321", "C\x41"},
                      Bytes{"C 70000", "C\x70"}, Bytes{"C 0x1b", "C\x1b"}, Bytes{"X 0", std::string("X\xff")},
                      Bytes{"X 3", "X\x03"}, Bytes{"P 1 0", std::string("P\x01\x00", 3)},
                      Bytes{"A 1 0 3 4 5 6 7", std::string("A\x01\x00\x03\x04\x05\x06\x07", 8)},
                      Bytes{"I \"Y\" \"C:\\X.TXT\" \"L1\"",
                            "IY\x7f"
                            "C:\\X.TXT\x7fL1"},
                      Bytes{"D LPT1:", "DLPT1"}, Bytes{"G label rest", "Glabel"}, Bytes{"B\tC:\\X.TXT  ", "BC:\\X.TXT"},
                      Bytes{"{ anything & all", "{anything & all"}));

struct Refusal {
  std::string pak;
  ParseCode code;
  int line;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << tamsu::parse_message(r.code) << " at " << r.line; }

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, NameTheirLine) {
  auto pak = tamsu::loadpak(GetParam().pak, 'N', 2, 3);
  ASSERT_FALSE(pak.ok());
  ASSERT_TRUE(pak.error);
  // Compares the message texts rather than the codes, so a failure shows words instead of numbers.
  EXPECT_EQ(tamsu::parse_message(pak.error->code), tamsu::parse_message(GetParam().code));
  EXPECT_EQ(pak.error->line, GetParam().line);
}

const std::string kHead = "V 071387\nT Title\n";

// The expected line is that of the offending record; if the file ends too soon, it is the last
// line read, or 0 for an empty file. The limits are 2 and 3, so B3 fails in the first group and
// B1,3 in the second. The last case has 2 + 118 characters and a line end, 121 in all, one more
// than allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(Refusal{"", ParseCode::wrong_line_type, 0}, Refusal{"T Test\n", ParseCode::need_version, 1},
                      Refusal{"; note\n\nV 102688\n", ParseCode::wrong_version, 3},
                      Refusal{"V 071387\n", ParseCode::premature_eof, 1},
                      Refusal{"V 071387\nN 1\n", ParseCode::wrong_line_type, 2},
                      Refusal{kHead + "T b\n", ParseCode::premature_eof, 3},
                      Refusal{kHead + "N 1 1 0 0 0\n", ParseCode::wrong_line_type, 3},
                      Refusal{kHead + "T b\nP 1\n", ParseCode::wrong_line_type, 4},
                      Refusal{kHead + "T b\nN 1 1 0 0\n*\n", ParseCode::wrong_number_count, 4},
                      Refusal{kHead + "T b\nN 1 0 0 0 0\n*\n", ParseCode::copies_range, 4},
                      Refusal{kHead + "T b\nN 99999 1 1 1 1\n*\n", ParseCode::number_range, 4},
                      Refusal{kHead + "T b\nN 1 1 1 1 1 1 1 1 1 1 1\n*\n", ParseCode::too_many_numbers, 4},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nP 1\n", ParseCode::premature_eof, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nT x\n*\n", ParseCode::wrong_line_type, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nA 1 2 3 4 5 6\n*\n", ParseCode::a_line_args, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nC 1G\n*\n", ParseCode::syntax_bad, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nC 'AB'\n*\n", ParseCode::syntax_bad, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nC '\n*\n", ParseCode::premature_eol, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nC \"open\n*\n", ParseCode::premature_eol, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nC x\n*\n", ParseCode::syntax_bad, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nI \"a\" 12\n*\n", ParseCode::token_conflict, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nR x\n*\n", ParseCode::r_line, 5},
                      Refusal{kHead + "; fine\n;x\n", ParseCode::modifier_invalid, 4},
                      Refusal{kHead + "V1 x\n", ParseCode::modifier_invalid, 3},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nB3 x\n*\n", ParseCode::modifier_range, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nB1,3 x\n*\n", ParseCode::modifier_range, 5},
                      Refusal{kHead + "T b\nN 1 1 0 0 0\nB " + std::string(118, 'x') + "\n*\n",
                              ParseCode::line_too_long, 5}));

TEST(PakReader, ModifiersSetBitsOfTwoGroupsAndBlankOut) {
  auto pak = tamsu::loadpak(pak_with("B12,2 C:\\X.TXT"), 'N', 3, 3);
  ASSERT_TRUE(pak.ok());
  const auto& c = pak.value->blocks[0].commands[0];
  // Each digit is a bit number of its own: 12 means bits 1 and 2, 0x02 + 0x04 = 0x06, not bit
  // twelve. The digit after the comma goes to the second mask, and none of the modifier stays in
  // the text.
  EXPECT_EQ(c.mask1, 0x06);
  EXPECT_EQ(c.mask2, 0x04);
  EXPECT_EQ(c.text, "BC:\\X.TXT");
  // Three feeds allow feed bits 0-2 only.
  EXPECT_FALSE(tamsu::loadpak(pak_with("B0,3 x"), 'N', 3, 3).ok());
  auto wide = tamsu::loadpak(pak_with("B12,3 x"), 'N', 3, 4);
  ASSERT_TRUE(wide.ok());
  EXPECT_EQ(wide.value->blocks[0].commands[0].mask2, 0x08);
}

TEST(PakReader, LinesOf120CharactersPassAnd121DoNot) {
  // The line end counts as one character, LF or CR LF alike.
  const std::string max = "B " + std::string(117, 'x');
  ASSERT_EQ(max.size() + 1, 120u);
  EXPECT_TRUE(tamsu::loadpak(pak_with(max), 'N', 0, 0).ok());
  // The CR is not counted on top of the line end, so the longest line passes with either ending.
  EXPECT_TRUE(tamsu::loadpak(pak_with(max + "\r"), 'N', 0, 0).ok());
  // One more x makes 121 characters with the line end.
  EXPECT_FALSE(tamsu::loadpak(pak_with(max + "x"), 'N', 0, 0).ok());
}

TEST(PakReader, AcceptedVersionsAndTheList) {
  for (std::string v : {"071387", "??????", "110787", "091687"})
    EXPECT_TRUE(tamsu::loadpak("V " + v + "\nT t\n", 'N', 0, 0).ok()) << v;
  auto bad = tamsu::loadpak("V 102688\nT t\n", 'N', 0, 0);
  ASSERT_TRUE(bad.error);
  // A wrong version also asks the caller to show the list of accepted ones.
  EXPECT_TRUE(bad.error->show_versions);
}

// Each block takes commands + 3 lines: title, numbers, the commands and the end line. The expected
// line numbers in the limit test rest on this layout.
std::string blocks(int count, int commands) {
  std::string s = kHead;
  for (int b = 0; b < count; ++b) {
    s += "T Block " + std::to_string(b) + "\nN " + std::to_string(b + 1) + " 1 0 0 0\n";
    for (int c = 0; c < commands; ++c) s += "C 27\n";
    s += "*\n";
  }
  return s;
}

TEST(PakReader, ThirtyFourCommandsAndOneHundredFiveBlocksAreTheLimits) {
  auto full = tamsu::loadpak(blocks(105, 34), 'N', 0, 0);
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full.value->blocks.size(), 105u);
  EXPECT_EQ(full.value->blocks[104].commands.size(), 34u);
  auto commands = tamsu::loadpak(blocks(1, 35), 'N', 0, 0);
  ASSERT_TRUE(commands.error);
  EXPECT_EQ(commands.error->code, ParseCode::too_many_commands);
  // 2 head lines, title and numbers, 35 commands and the end line make 40. The excess is reported
  // when the block closes, not at the 35th command.
  EXPECT_EQ(commands.error->line, 2 + 2 + 36);  // at the end line
  auto more = tamsu::loadpak(blocks(106, 1), 'N', 0, 0);
  ASSERT_TRUE(more.error);
  EXPECT_EQ(more.error->code, ParseCode::too_many_blocks);
  EXPECT_EQ(more.error->line, 2 + 105 * 4 + 1);  // at the 106th title line
}

TEST(PakReader, CommentsAndPassedLinesCount) {
  auto pak =
      tamsu::loadpak("; a comment\nV 071387\n; more\nT Title\nQ not a record\nT b\nN 1 1 0 0 0\nC 1G\n*\n", 'N', 0, 0);
  ASSERT_TRUE(pak.error);
  // The bad token is on the eighth line of the text. Both comments and the unknown Q record are
  // passed over but still counted, so the number matches what an editor shows.
  EXPECT_EQ(pak.error->line, 8);
}

// The ord numbers identify the blocks, so an expected list can show both the new order and which
// blocks were dropped.
struct Order {
  char letter;
  std::vector<int> ords;
  std::vector<int> expected;  // ords in the result
};

void PrintTo(const Order& o, std::ostream* os) { *os << o.letter; }

class PakOrder : public ::testing::TestWithParam<Order> {};

TEST_P(PakOrder, PutsBlocksInPageOrder) {
  tamsu::Pak pak;
  // Only ord varies; the other members are filler that the ordering test does not check.
  for (int ord : GetParam().ords) pak.blocks.push_back({"b", false, ord, 1, 0, 0, 0, {}});
  ASSERT_TRUE(tamsu::set_pakorder(pak, GetParam().letter));
  std::vector<int> got;
  for (auto& b : pak.blocks) got.push_back(b.ord);
  EXPECT_EQ(got, GetParam().expected);
}

// N leaves the list as it is, including ord 0. A sorts upwards and drops blocks with ord 0, so 2,
// 1, 0 becomes 1, 2, while equal numbers are all kept, as in 1, 3, 3. Small letters work like
// capitals, and an empty list is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, PakOrder,
                         ::testing::Values(Order{'N', {2, 1, 0}, {2, 1, 0}}, Order{'I', {1, 2, 3}, {3, 2, 1}},
                                           Order{'i', {}, {}}, Order{'A', {2, 1, 0}, {1, 2}},
                                           Order{'A', {1, 0, 3}, {1, 3}}, Order{'a', {3, 3, 1}, {1, 3, 3}}));

TEST(PakOrder, AnyOtherLetterIsAFault) {
  tamsu::Pak pak;
  EXPECT_FALSE(tamsu::set_pakorder(pak, 'X'));
  auto loaded = tamsu::loadpak(blocks(1, 1), 'X', 0, 0);
  // A bad order letter is the caller's mistake and not one in the file, so it comes back as a
  // fault with no line number.
  EXPECT_EQ(loaded.fault, "set_pakorder()");
}

TEST(PakTitle, ReadsTheTitleAndTheFirstBlocksFinalPaper) {
  auto t = tamsu::read_pak_title("V ??????\nT My title\n; c\nH Hidden\nN 1 1 0 2 5\n*\n", 0, 0);
  ASSERT_TRUE(t.ok());
  EXPECT_EQ(t.value->title, "My title");
  // The 5 is the last number of the N line. The first block counts even though it is hidden.
  EXPECT_EQ(t.value->first_final_ptype, 5);
  auto bad = tamsu::read_pak_title("V ??????\nT My title\nN 1 1 0 2 5\n", 0, 0);
  ASSERT_TRUE(bad.error);
  // The N line follows the title directly, with no T or H line to open a block, so reading the
  // title alone still checks the order of records.
  EXPECT_EQ(bad.error->code, ParseCode::wrong_line_type);
}

}  // namespace
