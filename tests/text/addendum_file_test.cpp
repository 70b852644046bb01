/*
 * Checks the addendum file byte for byte, and the rules for loading and saving it. Each test puts
 * raw bytes on a temporary drive or fills the writer's line pool directly, loads or saves, and
 * then looks at the pool, the file or both. The file is one version byte followed by a chain of
 * records for each section. Some saves depend on the load before them: after a damaged load, the
 * save first keeps the old bytes as a .BAD file.
 */
#include "report/addendum_file.h"
#include "addendum_fixture.h"

#include <cerrno>

#include "platform/io_faults.h"

namespace {

using text::SectionRecords;

// The size is 1 version byte, 12 empty records of 8 bytes and one record of 22: 1 + 96 + 22 = 119.
// A record is a length byte, two 16-bit links, the text, its NUL, the flags and a further byte.
// The length counts what follows it: 14 + 7 = 21, or 0x15.
TEST_F(AddendumTest, OneSectionOfTextIsTheVectorOf119Bytes) {
  set_lines(3, {{"Site is level.", 0x01}});
  for (int s = 0; s < 13; ++s)
    if (s != 3) set_lines(s, {{"", 0}});
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  const std::string bytes = read_file("ADD/SMITH.RPA");
  std::string expected = "\x02";
  // The lengths are given because the literals hold NUL bytes, at which a plain std::string would
  // end.
  for (int s = 0; s < 3; ++s) expected += std::string("\x07\xFF\xFF\xFF\xFF\x00\x00\x00", 8);
  expected += std::string("\x15\xFF\xFF\xFF\xFF", 5) + "Site is level." + std::string("\x00\x01\x00", 3);
  for (int s = 0; s < 9; ++s) expected += std::string("\x07\xFF\xFF\xFF\xFF\x00\x00\x00", 8);
  EXPECT_EQ(bytes.size(), 119u);
  EXPECT_EQ(bytes, expected);
}

TEST_F(AddendumTest, NothingToKeepLeavesNoFileAndRemovesAnOldOne) {
  // An old file is there first, so a save that merely skipped writing would leave stale text
  // behind.
  put_file("ADD/SMITH.RPA", file_with({{3, {{"Old text.", 1}}}}));
  for (int s = 0; s < 13; ++s) set_lines(s, {{"", 0}});
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  EXPECT_FALSE(exists("ADD/SMITH.RPA"));
}

TEST_F(AddendumTest, DefaultsFillEmptySectionsWithTheirFlags) {
  put_file("DEF/DEFAULTS.RPA", file_with({{3, {{"One", 0x00}, {"two.", 0x01}, {"Three", 0x00}}}}));
  put_file("ADD/SMITH.RPA", file_with({{1, {{"Lot 5.", 0x01}}}}));
  EXPECT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::loaded);
  // Default text gains 0x08 on each of these lines, and 0x02 as well up to the first hard end, so
  // 0x00 becomes 0x0A and 0x01 becomes 0x0B. "Three" lies past that end and gets 0x08, plus 0x01
  // as the last line of the section.
  EXPECT_EQ(lines(3), (std::vector<std::pair<std::string, int>>{{"One", 0x0A}, {"two.", 0x0B}, {"Three", 0x09}}));
  EXPECT_EQ(lines(1), (std::vector<std::pair<std::string, int>>{{"Lot 5.", 0x01}}));
  // Every other section has its empty head.
  EXPECT_EQ(lines(5), (std::vector<std::pair<std::string, int>>{{"", 0}}));
}

TEST_F(AddendumTest, DefaultsComeFromAddPathWhenDefPathHasNone) {
  put_file("ADD/DEFAULTS.RPA", file_with({{0, {{"Begin.", 0x01}}}}));
  EXPECT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::defaults_only);
  EXPECT_EQ(texts(0), std::vector<std::string>{"Begin."});
}

TEST_F(AddendumTest, VersionOneLacksTheBeginningAndEndingSections) {
  // Section n of a version 1 file lands in pool section n + 1: 0 goes to 1 and 10 to 11. Sections
  // 0 and 12 have no record in such a file and take their text from DEFAULTS.
  put_file("DEF/DEFAULTS.RPA", file_with({{0, {{"Begin.", 1}}}, {12, {{"End.", 1}}}}));
  // Eleven sections: the first is the legal description.
  put_file("ADD/SMITH.RPA", file_with({{0, {{"Legal.", 1}}}, {10, {{"Final.", 1}}}}, 1, 11));
  EXPECT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::loaded);
  EXPECT_EQ(texts(0), std::vector<std::string>{"Begin."});
  EXPECT_EQ(texts(1), std::vector<std::string>{"Legal."});
  EXPECT_EQ(texts(11), std::vector<std::string>{"Final."});
  EXPECT_EQ(texts(12), std::vector<std::string>{"End."});
}

TEST_F(AddendumTest, ARoundTripKeepsTextFlagsAndTheFurtherByte) {
  std::string f = file_with({{2, {{"Para one", 0x20}, {"ends.", 0x21}}}});
  // The further byte of the first line of section 2 (offset: version, two empty records, then 6 bytes in).
  const size_t further_at = 1 + 16 + 1 + 4 + 9 + 1;
  // The sum is 32: the record starts at 17, its text at 22, the flags at 31 after eight characters
  // and a NUL, and the further byte comes next. Changing the first text moves it.
  f[further_at] = 0x5A;
  put_file("ADD/SMITH.RPA", f);
  ASSERT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::loaded);
  EXPECT_EQ(writer.addendum.pool.line(writer.addendum.pool.head(2)).further, 0x5A);
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  const text::ParsedAddendum again = text::parse_addendum(read_file("ADD/SMITH.RPA"));
  ASSERT_EQ(again.sections[2].state, SectionRecords::lines);
  ASSERT_EQ(again.sections[2].lines.size(), 2u);
  EXPECT_EQ(again.sections[2].lines[0].further, 0x5A);
  EXPECT_EQ(again.sections[2].lines[1].flags, 0x21);
}

TEST_F(AddendumTest, ASectionWithOnlyItsDefaultParagraphIsSavedEmpty) {
  put_file("DEF/DEFAULTS.RPA", file_with({{3, {{"Default.", 1}}}}));
  text::load_addendum(writer.addendum, fs);
  set_lines(4, {{"Own.", 1}});
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  const text::ParsedAddendum saved = text::parse_addendum(read_file("ADD/SMITH.RPA"));
  EXPECT_EQ(saved.sections[3].state, SectionRecords::empty);
  EXPECT_EQ(saved.sections[4].state, SectionRecords::lines);
}

struct Damage {
  const char* what;
  std::string tail;  // after a good section 0
  bool lines_of_1;   // section 1 read before the damage
};

class DamagedAddendum : public AddendumTest, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedAddendum, KeepsWhatWasReadAndSaysSo) {
  const std::string good = std::string(1, '\x02') + record("Kept.", 1);
  const std::vector<Damage> cases = {
      {"record shorter than 7", std::string("\x06\xFF\xFF\xFF\xFF\x00\x00", 7), false},
      {"text over 79", record(std::string(80, 'x'), 1), false},
      {"text without its NUL",
       [] {
         std::string r = record("abc", 1);
         // Text starts at byte 5, after the length and the links, so byte 8 is the NUL behind
         // "abc".
         r[5 + 3] = 'd';
         return r;
       }(),
       false},
      {"file ends inside a record", record("Broken off", 1).substr(0, 6), false},
      {"file ends before 13 sections", record("Second.", 1) + empty_record(), true},
  };
  const Damage& d = cases[static_cast<size_t>(GetParam())];
  const text::ParsedAddendum p = text::parse_addendum(good + d.tail);
  EXPECT_TRUE(p.damaged) << d.what;
  ASSERT_EQ(p.sections[0].lines.size(), 1u) << d.what;
  EXPECT_EQ(p.sections[0].lines[0].text, "Kept.");
  EXPECT_EQ(p.sections[1].state == SectionRecords::lines, d.lines_of_1) << d.what;

  put_file("ADD/SMITH.RPA", good + d.tail);
  EXPECT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::damaged);
  EXPECT_EQ(texts(0), std::vector<std::string>{"Kept."});
  // The first save keeps the damaged file aside before replacing it.
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  EXPECT_EQ(read_file("ADD/SMITH.BAD"), good + d.tail);
}

// The range must match the number of cases, now five: the parameter indexes the vector without a
// bounds check.
INSTANTIATE_TEST_SUITE_P(Records, DamagedAddendum, ::testing::Range(0, 5));

TEST_F(AddendumTest, AFileLargerThanThePoolIsDamagedAndKeptAside) {
  const std::string f = larger_than_the_pool();
  put_file("ADD/SMITH.RPA", f);
  EXPECT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::damaged);
  // The 420 lines of the file exceed the 400 of the pool, so loading uses up the last one, and the
  // save has to work with no line free.
  EXPECT_EQ(writer.addendum.pool.free_count(), 0);
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  EXPECT_EQ(read_file("ADD/SMITH.BAD"), f);
}

// The copy kept aside is part of the save: when the disk did not confirm it,
// the save says so though the addendum itself was confirmed.
TEST_F(AddendumTest, AKeptAsideCopyTheDiskDidNotConfirmIsTold) {
  const std::string f = larger_than_the_pool();
  put_file("ADD/SMITH.RPA", f);
  ASSERT_EQ(text::load_addendum(writer.addendum, fs), text::AddendumLoad::damaged);
  int syncs = 0;
  // The counter rises only for directory syncs, as && stops at other operations. The first sync,
  // for the .BAD copy, gets EIO and the second, for the addendum, succeeds, which gives the 2
  // below.
  platform::ScopedIoFault fault(
      [&syncs](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir && syncs++ == 0 ? EIO : 0; });
  ASSERT_TRUE(text::save_addendum(writer.addendum, fs));
  EXPECT_EQ(syncs, 2);
  EXPECT_TRUE(writer.addendum.save_unconfirmed);
  EXPECT_EQ(read_file("ADD/SMITH.BAD"), f);
}

TEST_F(AddendumTest, AFailedWriteKeepsThePreviousFile) {
  const std::string old = file_with({{3, {{"Previous text.", 1}}}});
  put_file("ADD/SMITH.RPA", old);
  text::load_addendum(writer.addendum, fs);
  set_lines(3, {{"A new text that never reaches the disk.", 1}});
  fs.fail_write_after = 10;
  EXPECT_FALSE(text::save_addendum(writer.addendum, fs));
  EXPECT_EQ(read_file("ADD/SMITH.RPA"), old);
}

TEST_F(AddendumTest, ParseNeverTrustsLengths) {
  // Every prefix of a sound file parses without reading past its end.
  const std::string f = file_with({{1, {{"Lot 5, Block 2.", 1}}}, {3, {{"Level.", 0}, {"Dry.", 1}}}});
  for (size_t n = 0; n < f.size(); ++n) {
    const text::ParsedAddendum p = text::parse_addendum(std::string_view(f).substr(0, n));
    // With n = 0 nothing is present and damage is left open. From one byte on, each cut must be
    // reported, because part of the file is missing.
    EXPECT_EQ(p.present, n > 0);
    EXPECT_TRUE(n == 0 || p.damaged) << n;
  }
  EXPECT_FALSE(text::parse_addendum(f).damaged);
}

TEST_F(AddendumTest, AnotherReportsSectionComesAsAChainOfItsOwn) {
  set_lines(3, {{"Mine.", 1}});
  const int free_before = writer.addendum.pool.free_count();
  // The file does not exist yet. A failed load must leave the pool as full as it was, or each try
  // would cost the writer lines.
  EXPECT_FALSE(text::load_other_chain(writer.addendum, fs, "C:\\ADD\\OTHER.RPA", 3));
  EXPECT_EQ(writer.addendum.pool.free_count(), free_before);
  put_file("ADD/OTHER.RPA", file_with({{3, {{"Theirs", 0}, {"here", 0}}}}));
  const auto chain = text::load_other_chain(writer.addendum, fs, "C:\\ADD\\OTHER.RPA", 3);
  ASSERT_TRUE(chain);
  EXPECT_EQ(texts(3), std::vector<std::string>{"Mine."});
  // Until now the chain sat in the pool without belonging to a section, so section 3 still read
  // "Mine." Replacing links it in, and its last line carries 0x01 although the file had 0.
  text::replace_section(writer.addendum.pool, 3, *chain);
  EXPECT_EQ(lines(3), (std::vector<std::pair<std::string, int>>{{"Theirs", 0}, {"here", 1}}));
  // A section empty there brings the DEFAULTS text.
  put_file("DEF/DEFAULTS.RPA", file_with({{4, {{"Default.", 1}}}}));
  const auto defaults = text::load_other_chain(writer.addendum, fs, "C:\\ADD\\OTHER.RPA", 4);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(writer.addendum.pool.line(defaults->first).text, "Default.");
  EXPECT_EQ(writer.addendum.pool.line(defaults->first).flags, 0x0B);
}

}  // namespace
