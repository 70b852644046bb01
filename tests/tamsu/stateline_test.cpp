// The stateline: its checks, every range check of the parser, and the built form.
#include "tamsu/queue/stateline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tamsu::PrintState;

// Tests the stateline, a text of fields between "~" that carries the state of a print job.
// default_stateline makes one, ck_stateline checks its form, get_stateline_data reads it into a
// PrintState and build_stateline writes it from one. The tables of bad values are made from this
// default through patched(), whose offsets count from the second "~", so a change of the layout
// moves them all.
const std::string kDefault = tamsu::default_stateline('F', 'A', '1');

// The default stateline with the characters from offset `at` (after the
// second "~") replaced.
std::string patched(const std::string& s, size_t at, const std::string& with) {
  std::string out = s;
  const size_t second = out.find('~', out.find('~') + 1);
  // Overwrites as many characters as `with` has, so the length and the later offsets stay. In the
  // default the second "~" is at index 4, which puts offset 9, the configuration, at index 13.
  out.replace(second + at, with.size(), with);
  return out;
}

TEST(Stateline, DefaultsAreThePartsTexts) {
  EXPECT_EQ(kDefault, "F~A1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4");
  EXPECT_EQ(kDefault.size(), 73u);
  EXPECT_EQ(tamsu::default_stateline('F', 'C', '1').substr(0, 4), "F~C1");
}

// A default job starts on the configuration it is given (the installation's
// start), and every other part of it stays the default's.
TEST(Stateline, ADefaultStartsOnTheConfigurationGiven) {
  for (int config : {1, 3, 4, 9}) {
    const std::string s = tamsu::default_stateline('C', 'A', '2', config);
    EXPECT_EQ(s, patched(tamsu::default_stateline('C', 'A', '2'), 9, "0" + std::to_string(config))) << config;
    PrintState st;
    // The 9 is the highest configuration the parser will take here; with 1, as in the range table,
    // "02" is refused.
    ASSERT_FALSE(tamsu::get_stateline_data(s, 9, st)) << config;
    EXPECT_EQ(st.cur_config, config);
    EXPECT_EQ(st.config_check, 'N') << "configuration checking stays on, so a PAK of other paper moves on";
  }
}

struct Check {
  std::string line;
  std::string fault;  // empty: passes
};

void PrintTo(const Check& c, std::ostream* os) { *os << c.line; }

class StatelineCheck : public ::testing::TestWithParam<Check> {};

TEST_P(StatelineCheck, PassesOrNamesItsFault) {
  const Check& c = GetParam();
  tamsu::Fault f = tamsu::ck_stateline(c.line);
  // *f is read just when the expectation fails, and then a fault is there. In the other branch
  // value_or turns a missing fault into a readable mismatch.
  if (c.fault.empty())
    EXPECT_FALSE(f) << *f;
  else
    EXPECT_EQ(f.value_or("passes"), c.fault);
}

// The "^" for the second menu makes this one longer than the default, and 74 is the longest line
// that passes.
const std::string k74 = "F~A^1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4";

// A full line has eight separators, but one that starts with K or k passes with two. The default
// with an "X" added is still 74 long, so it gets past the length check and fails on its version.
// The bad character fault quotes from that character to the end.
INSTANTIATE_TEST_SUITE_P(Cases, StatelineCheck,
                         ::testing::Values(Check{kDefault, ""}, Check{k74, ""},
                                           Check{k74 + "4", "ck_stateline() oversized"},
                                           Check{kDefault + "X", "ck_stateline() bad ver <4X>"},
                                           Check{"F~A1 x~~~~~~~4", "ck_stateline() bad char/s < x~~~~~~~4>"},
                                           Check{"F~A1~\x7f~~~~~~4", "ck_stateline() bad char/s <\x7f~~~~~~4>"},
                                           Check{"F~A1~~~~~4", "ck_stateline # of ~ <F~A1~~~~~4>"}, Check{"K~B^2~", ""},
                                           Check{"k~B^2~", ""}, Check{"K~B^2", "ck_stateline # of ~ <K~B^2>"},
                                           Check{"C~A1~~~~~~~5", "ck_stateline() bad ver <5>"}));

TEST(Stateline, KKeysAreTheTextBetweenTheFirstTwoSeparators) {
  std::string keys;
  ASSERT_FALSE(tamsu::stateline_menu_keys("K~B^2~", keys));
  EXPECT_EQ(keys, "B^2");
}

TEST(Stateline, ParsesEveryField) {
  PrintState st;
  // "C^3" is item C of the second menu with copies key 3. The numbers after it are pairs of hex
  // digits: "1A2B" gives 0x1A and 0x2B, and "T0A0B0C" an active loop with 10, 11 and 12.
  const std::string s = "c~C^3~1A2BIN9d02FF0123FFFF~4~207~T0A0B0C~TT~13ABC@@@@@@@@@@@@@@@@@@@@@@@~4";
  ASSERT_EQ(s.size(), 74u);
  ASSERT_FALSE(tamsu::get_stateline_data(s, 2, st));
  EXPECT_EQ(st.menu_item, 'C');
  EXPECT_EQ(st.menu, 2);
  EXPECT_EQ(st.copies_key, '3');
  EXPECT_EQ(st.carry_value, 0x1A);
  EXPECT_EQ(st.prt_line, 0x2B);
  EXPECT_EQ(st.order_f, 'I');
  EXPECT_EQ(st.infinite_copies, 'N');
  EXPECT_EQ(st.default_copies, '9');
  EXPECT_EQ(st.stage_f, 'd');  // a locked stage stays locked
  EXPECT_EQ(st.cur_config, 2);
  EXPECT_FALSE(st.align_prompt);
  EXPECT_EQ(st.config_check, 'F');
  EXPECT_EQ(st.cur_block, 1);
  EXPECT_EQ(st.cur_command, 0x23);
  EXPECT_EQ(st.dev_block, 255);
  EXPECT_EQ(st.dev_command, 255);
  EXPECT_EQ(st.main_copy, '4');
  EXPECT_EQ(st.page_copy, '2');
  EXPECT_EQ(st.page_index, 7);
  EXPECT_TRUE(st.loop_active);
  EXPECT_EQ(st.loop_count, 10);
  EXPECT_EQ(st.repeat_left, 11);
  EXPECT_EQ(st.loop_block, 12);
  EXPECT_TRUE(st.diag_mode);
  EXPECT_TRUE(st.trace);
  EXPECT_EQ(st.page_set, 1);
  EXPECT_EQ(st.page_screen, 3);
  EXPECT_EQ(st.page_bits.substr(0, 4), "ABC@");
  EXPECT_EQ(st.stateline, s);
}

struct Range {
  size_t at;          // offset after the second "~"
  std::string value;  // replaces the default's characters there
};

void PrintTo(const Range& r, std::ostream* os) { *os << "offset " << r.at << " = " << r.value; }

class StatelineRange : public ::testing::TestWithParam<Range> {};

TEST_P(StatelineRange, ABadValueIsRefusedAndChangesNothing) {
  const Range& r = GetParam();
  const std::string s = patched(kDefault, r.at, r.value);
  PrintState st;
  // The patched lines hold block 00, so a 7 that is still there afterwards shows that a refused
  // line wrote nothing to the block.
  st.cur_block = 7;
  tamsu::Fault f = tamsu::get_stateline_data(s, 1, st);
  ASSERT_TRUE(f) << s;
  const size_t second = s.find('~', s.find('~') + 1);
  // The quote starts at the first character of the bad field, not at the character that is wrong.
  EXPECT_EQ(*f, "get_stateline_data() bad <" + s.substr(second + r.at) + ">");
  EXPECT_EQ(st.cur_block, 7);
  EXPECT_TRUE(st.stateline.empty());
}

// Several rows are one past a limit: block "69" is 105 where 104 is the last, and command "24" is
// 36 where 35 is read above. Configuration "02" is bad because the test allows one configuration.
// "1b" shows that lower-case hex digits are refused.
INSTANTIATE_TEST_SUITE_P(Cases, StatelineRange,
                         ::testing::Values(Range{1, "G0"}, Range{5, "X"}, Range{6, "Y"}, Range{7, "0"}, Range{8, "Q"},
                                           Range{9, "02"}, Range{9, "00"}, Range{11, "Y"}, Range{12, "T"},
                                           Range{13, "69"}, Range{15, "24"}, Range{17, "69"}, Range{19, "24"},
                                           Range{21, "F~"}, Range{22, "0"}, Range{25, "FE"}, Range{28, "N"},
                                           Range{33, "69"}, Range{36, "X"}, Range{37, "1"}, Range{39, "2"},
                                           Range{40, "0"}, Range{41, "!"}, Range{13, "1b"}));

TEST(Stateline, BlocksMayBeTheLastOrNone) {
  // "68" is 104, the last block; "FF" is 255, which stands for none.
  for (const std::string v : {"68", "FF"}) {
    PrintState st;
    EXPECT_FALSE(tamsu::get_stateline_data(patched(kDefault, 13, v), 1, st)) << v;
  }
}

TEST(Stateline, MenuKeysAreChecked) {
  PrintState st;
  EXPECT_TRUE(tamsu::get_stateline_data("K" + kDefault, 1, st));
  // A K stateline skips the count of separators, so a "~" among the page bits reaches the parser.
  std::string k = "K" + kDefault.substr(1);
  // Index 63 of 73; the page bits fill 45 to 70.
  k[k.size() - 10] = '~';
  EXPECT_FALSE(tamsu::ck_stateline(k));
  EXPECT_TRUE(tamsu::get_stateline_data(k, 1, st));
  // These lines differ from the default in the menu keys alone: an item J, a copies key 0, and an
  // X where "^" belongs.
  for (const std::string s : {"F~J1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4",
                              "F~A0~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4",
                              "F~AX1~0101NF1F01TN0000FFFF~1~130~F000100~FF~01@@@@@@@@@@@@@@@@@@@@@@@@@@~4"})
    EXPECT_TRUE(tamsu::get_stateline_data(s, 1, st)) << s;
}

TEST(Stateline, ABuiltJStatelineReadsBackTheSameState) {
  PrintState st;
  st.menu = 2;
  st.menu_item = 'B';
  st.copies_key = '2';
  st.cur_config = 2;
  st.cur_block = 104;
  st.cur_command = 33;
  st.loop_active = true;
  st.loop_count = 3;
  st.repeat_left = 2;
  st.loop_block = 5;
  st.stage_f = 'd';
  st.page_set = 1;
  st.page_screen = 2;
  st.page_bits[1] = 'B';
  ASSERT_FALSE(tamsu::build_stateline(st, 'J'));
  // Block 104 is written as 68 and command 33 as 21; the loop's 3, 2 and 5 become 030205, and page
  // set 1 with screen 2 becomes 12. The locked stage keeps its lower-case letter.
  EXPECT_EQ(st.stateline, "J~B^2~0000NF1d02TN6821FFFF~1~130~T030205~FF~12@B@@@@@@@@@@@@@@@@@@@@@@@@~4");
  // A fresh state, so the values compared below can come from the text alone.
  PrintState back;
  ASSERT_FALSE(tamsu::get_stateline_data(st.stateline, 2, back));
  EXPECT_EQ(back.menu, 2);
  EXPECT_EQ(back.cur_block, 104);
  EXPECT_EQ(back.cur_command, 33);
  EXPECT_EQ(back.loop_block, 5);
  EXPECT_EQ(back.page_bits, st.page_bits);
}

TEST(Stateline, BuildRefusesWhatItCannotWrite) {
  PrintState st;
  st.menu = 3;
  EXPECT_EQ(tamsu::build_stateline(st, 'J').value_or(""), "build_stateline() st.menu bad");
  // The menu must be good again, or its fault would hide the one for the command: -1 has no form
  // in two hex digits.
  st.menu = 1;
  st.cur_command = -1;
  EXPECT_EQ(tamsu::build_stateline(st, 'J').value_or(""), "to_hex()");
}

}  // namespace
