/*
 * Checks what a report looks like on disk and how it comes back. The tests set values and a
 * position in the fixture, save through the headless console, and compare the bytes in the
 * temporary directory with a file built by hand, or write such a file and load it. Loading is
 * tried directly and through the program start, which adds the messages, the blank report and the
 * handling of damaged files. The second half relies on order: the start notes a damaged file, and
 * only the save that follows moves it aside.
 */
#include "report/report_file.h"
#include "report/report_start.h"

#include <gtest/gtest.h>

#include "platform/program_exit.h"
#include "report/check_byte.h"
#include "report_fixture.h"

namespace {

using report::LoadResult;
using report::SaveResult;
using report::StartResult;

// The fixture maps drive C: to its temporary directory, so this DOS path and the plain name
// SMITH.RPT given to read_file and write_file reach the same file.
constexpr const char* kPath = "C:\\SMITH.RPT";

TEST_F(ReportTest, EmptyReportIsWrittenByteForByte) {
  report::blank_report(rep, con);
  at.section = 'B';
  at.page = 1;
  at.field = 3;
  rep.doc_numbers = {0x1234, 7, 0};
  ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);

  // Numbers lie low byte first, so 0x1234 at offset 12 is 0x34, 0x12. The third document number is
  // 0 and needs no line, and the check byte at 127 stays 0 because every value is empty.
  std::string expected(128, '\0');
  expected.replace(0, 5, "1025:");
  expected[6] = 5;
  expected[12] = 0x34, expected[13] = 0x12, expected[14] = 7;
  expected[18] = 'B', expected[19] = 1, expected[20] = 3;
  // An empty value still takes its closing NUL, so the smallest whole report is 128 + 1 + 1071 =
  // 1200 bytes.
  expected += '\x1A' + std::string(1071, '\0');
  EXPECT_EQ(read_file("SMITH.RPT"), expected);
  EXPECT_EQ(headless.text_at(24, 0, 10), " Saving...");
  // The message begins with a blank, so column 1 is its first visible character.
  EXPECT_EQ(headless.attr_at(24, 1), 0x15);
}

TEST_F(ReportTest, FilledReportIsWrittenByteForByteAndReadsBack) {
  values.set(0, "AB");                                   // +1 +2
  // Seen as signed characters the 0xFF bytes are negative, and they look like an end-of-file mark
  // to careless reading code. The explicit length 4 states how many bytes belong to the value.
  values.set(500, "\x07");                               // +7
  values.set(1070, std::string("\xFF\x80\xFF\xFF", 4));  // -1 +0 -1 -1: 0xFF is data
  rep.print_state = "C~A~1~N~F~N~0~0~0";
  rep.loaded_header[108] = 'Q';  // offsets 108-126 travel from the loaded file
  rep.loaded_header[126] = 0x5A;
  at.section = 'O';
  at.page = 1;
  at.field = 2;
  ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);

  std::string expected(128, '\0');
  expected.replace(0, 5, "1025:");
  expected[6] = 5;
  expected[18] = 'O', expected[19] = 1, expected[20] = 2;
  expected.replace(33, rep.print_state.size(), rep.print_state);
  expected[108] = 'Q', expected[126] = 0x5A;
  // The three values add 1 + 2 = 3, then 7, then -3, and the sum 7 is stored in the last header
  // byte.
  expected[127] = 7;  // 3 + 7 - 3
  expected += '\x1A';
  for (int seq = 0; seq < 1071; ++seq) expected += values.get(seq) + '\0';
  std::string file = read_file("SMITH.RPT");
  EXPECT_EQ(file, expected);
  EXPECT_EQ(file.size(), report::report_file_size(values));
  // Header and Ctrl-Z make 129 bytes, the three filled values 2 + 1 + 4, and the NULs 1071,
  // together 1207.
  EXPECT_EQ(file.size(), 129u + 2 + 1 + 4 + 1071);

  // A second set of values and a second position, so that anything the loader fails to restore
  // cannot be hidden by what the first report still holds.
  form::FieldValues again(form);
  form::EditorPosition back_at;
  report::Report back(again, back_at);
  ASSERT_EQ(report::load_report(back, fs, kPath), LoadResult::loaded);
  for (int seq = 0; seq < 1071; ++seq) ASSERT_EQ(again.get(seq), values.get(seq)) << seq;
  EXPECT_TRUE(back.check_matched);
  EXPECT_EQ(back.resume, (report::Position{'O', 1, 2}));
  EXPECT_EQ(report::header_print_state(back.loaded_header), rep.print_state);

  // Saved again without moving through the form, the position stays.
  back.print_state = report::header_print_state(back.loaded_header);
  ASSERT_EQ(report::save_report(back, con, fs, kPath), SaveResult::saved);
  EXPECT_EQ(read_file("SMITH.RPT"), expected);
}

// The print state has the 75 bytes from offset 33 to 107, and its closing NUL must fit there too.
// 74 characters are therefore the longest that survive. One more and the whole area stays zero,
// rather than holding a cut text.
TEST_F(ReportTest, PrintStateOf75CharactersIsNotStored) {
  report::HeaderFields fields;
  fields.print_state = std::string(74, 'x');
  EXPECT_EQ(report::header_print_state(report::build_header(fields, report::empty_header())), fields.print_state);
  fields.print_state = std::string(75, 'x');
  report::Header h = report::build_header(fields, report::empty_header());
  EXPECT_EQ(std::count(h.begin() + 33, h.begin() + 108, 0), 75);
}

TEST_F(ReportTest, OlderVersionsConvertThroughTheirPlans) {
  struct Case {
    int version;
    int stored;
    std::vector<int> missing;  // runs of (first, count) in the current numbering
  };
  // Stored and missing values must add up to the 1071 of today: 895 + 1 + 1 + 174 for version 3,
  // and 1051 + 20 for version 4.
  const Case cases[] = {
      {3, 895, {713, 1, 715, 1, 897, 174}},
      {4, 1051, {1051, 20}},
  };
  for (const Case& c : cases) {
    write_file("OLD.RPT", report_bytes(c.version, numbered(c.stored)));
    ASSERT_EQ(report::load_report(rep, fs, "C:\\OLD.RPT"), LoadResult::loaded) << c.version;
    // Walks today's numbering and takes the next stored number only where the old version had the
    // field. In version 3, field 712 gets 712, field 713 stays empty, 714 gets 713, 715 stays
    // empty and 716 gets 714.
    int old_index = 0;
    for (int seq = 0; seq < 1071; ++seq) {
      bool missing = false;
      for (size_t i = 0; i < c.missing.size(); i += 2)
        missing |= seq >= c.missing[i] && seq < c.missing[i] + c.missing[i + 1];
      std::string want = missing ? "" : std::to_string(old_index++).substr(0, width(seq));
      ASSERT_EQ(values.get(seq), want) << "version " << c.version << " seq " << seq;
    }
    // Proves that no stored value was left over, which comparing the fields alone would not show.
    EXPECT_EQ(old_index, c.stored);
  }

  // Saved again, a version-4 report is a version-5 file of 1071 values.
  ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
  std::string file = read_file("SMITH.RPT");
  EXPECT_EQ(file[6], 5);
  // The values start at offset 129, and the numbers in them contain no NUL, so counting NULs
  // counts values.
  EXPECT_EQ(std::count(file.begin() + 129, file.end(), '\0'), 1071);
}

TEST_F(ReportTest, VersionTwoEndsWithTheConvertMessage) {
  std::string old = report_bytes(2, numbered(700));
  write_file("SMITH.RPT", old);
  try {
    report::open_report_at_start(rep, con, fs, kPath);
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& e) {
    // The exit arrives as an exception, so the test can go on to check that the old file was not
    // touched.
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.text, "First Run Maint to Convert Old RPT File.");
  }
  EXPECT_EQ(read_file("SMITH.RPT"), old);
}

// The check byte in this file covers all 5000 characters. The loader has to sum what it drops as
// well, or the check would fail, and it must skip to the NUL so that the second value starts in
// the right place.
TEST_F(ReportTest, LongStoredValueIsCutToItsWidth) {
  std::vector<std::string> texts(1071);
  texts[0] = std::string(5000, 'x');
  texts[1] = "next";
  write_file("SMITH.RPT", report_bytes(5, texts));
  ASSERT_EQ(report::load_report(rep, fs, kPath), LoadResult::loaded);
  EXPECT_EQ(values.get(0), std::string(width(0), 'x'));
  EXPECT_EQ(values.get(1), std::string("next").substr(0, width(1)));
  EXPECT_TRUE(rep.check_matched);
}

TEST_F(ReportTest, ResumePositionOnlyWhereItsScreenAndFieldExist) {
  struct Case {
    char section;
    int screen, field;
    std::optional<report::Position> resume;
  };
  // Screens and fields count from 0, so 24 is the last of 25 fields. A field or screen out of
  // range falls back to the first field of the section's first screen, while a section that cannot
  // resume gives no position at all.
  const Case cases[] = {
      {'B', 1, 3, report::Position{'B', 1, 3}},
      {'A', 0, 24, report::Position{'A', 0, 24}},  // A-1 has 25 fields
      {'A', 0, 25, report::Position{'A', 0, 0}},
      {'A', 0, -1, report::Position{'A', 0, 0}},  // no current field: stored as 255
      {'B', 7, 3, report::Position{'B', 0, 0}},   // B has 3 screens
      {'O', 1, 9, report::Position{'O', 1, 9}},
      {'N', 0, 0, std::nullopt},  // the extra screens never resume
      {'T', 0, 0, std::nullopt},
      {0, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    at.section = c.section;
    at.page = c.screen;
    at.field = c.field;
    ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
    form::EditorPosition back_at;
    // The new report shares the fixture's values but has its own position. Only the header can
    // tell it where to resume.
    report::Report back(values, back_at);
    ASSERT_EQ(report::load_report(back, fs, kPath), LoadResult::loaded);
    EXPECT_EQ(back.resume, c.resume) << c.section << c.screen << "/" << c.field;
  }
}

TEST_F(ReportTest, CheckByteMismatchLoadsValuesButNotThePosition) {
  std::vector<std::string> texts(1071);
  texts[3] = "kept";
  // The forced 99 does not match the values, so the header counts as unreliable: the values are
  // kept, but the document numbers and position are dropped.
  std::string file = report_bytes(5, texts, 99);
  file[12] = 5;    // a document number
  file[18] = 'B';  // and a position that would be valid
  write_file("SMITH.RPT", file);
  // Set beforehand, so the zeros expected below show that the start cleared them. No key is queued
  // either, so the start must not wait for one.
  rep.doc_numbers = {1, 2, 3};
  ASSERT_EQ(report::open_report_at_start(rep, con, fs, kPath), StartResult::existing);
  EXPECT_FALSE(rep.check_matched);
  EXPECT_EQ(values.get(3), std::string("kept").substr(0, width(3)));
  EXPECT_FALSE(rep.resume);
  EXPECT_EQ(rep.doc_numbers, (std::array<uint16_t, 3>{0, 0, 0}));
}

TEST_F(ReportTest, MissingFileStartsBlankWithoutAWord) {
  values.set(0, "stale");
  EXPECT_EQ(report::open_report_at_start(rep, con, fs, kPath), StartResult::created);
  EXPECT_EQ(values.get(0), "");
  ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
  // One file means that the save made neither a backup nor a copy set aside, since there was
  // nothing to keep.
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(ReportTest, DamagedFileIsKeptAsideBeforeTheFirstSave) {
  std::vector<std::string> few(10, "v");
  const std::string cases[] = {
      std::string(300, 'z'),                          // another program's file
      report_bytes(5, few),                           // cut short
      report_bytes(5, numbered(1071)).erase(128, 1),  // no Ctrl-Z
      std::string("1025"),                            // shorter than a header
      std::string(),                                  // empty
  };
  for (const std::string& damaged : cases) {
    // Each case needs an empty directory. A SMITH.BAD from the case before would push the next
    // damaged file to another name. The drive mapping holds, as the path is the same.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    write_file("SMITH.RPT", damaged);
    values.set(0, "stale");
    headless.push_key(' ');  // the message waits for a key
    ASSERT_EQ(report::open_report_at_start(rep, con, fs, kPath), StartResult::created);
    EXPECT_EQ(headless.keys_left(), 0u);
    EXPECT_EQ(values.get(0), "");
    EXPECT_EQ(rep.keep_damaged_as, "C:\\SMITH.BAD");
    EXPECT_EQ(read_file("SMITH.RPT"), damaged) << "nothing changes before the save";

    ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
    EXPECT_EQ(read_file("SMITH.BAD"), damaged);
    ASSERT_EQ(report::load_report(rep, fs, kPath), LoadResult::loaded);
    // Told and kept once: the next save simply replaces the good file.
    ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
    EXPECT_EQ(file_count(), 2u);
  }
}

// When SMITH.BAD is taken, the last letter of the extension gives way to a digit, so both damaged
// files survive.
TEST_F(ReportTest, DamagedFileDoesNotDisplaceAnEarlierOne) {
  write_file("SMITH.BAD", "first");
  write_file("SMITH.RPT", "second");
  headless.push_key(' ');
  report::open_report_at_start(rep, con, fs, kPath);
  ASSERT_EQ(report::save_report(rep, con, fs, kPath), SaveResult::saved);
  EXPECT_EQ(read_file("SMITH.BAD"), "first");
  EXPECT_EQ(read_file("SMITH.BA1"), "second");
}

TEST_F(ReportTest, BlankReportGivesComputedNumbersTheirZeroText) {
  std::strcpy(reinterpret_cast<char*>(block->settings().data() + platform::setting_at::zero_texts), "N/A");
  int computed = -1, typed = -1;
  for (int seq = 0; seq < 1071 && (computed < 0 || typed < 0); ++seq) {
    const form::FieldRecord* rec = form.field_by_sequence(seq);
    // Only fields with zero style 0 are looked at, as the text set above is the one expected for
    // them. The search ends once it has one field of each type.
    if (rec->zero_style() != 0) continue;
    if (rec->type() == 6 && computed < 0) computed = seq;
    if (rec->type() == 5 && typed < 0) typed = seq;
  }
  ASSERT_GE(computed, 0);
  ASSERT_GE(typed, 0);
  values.set(computed, "12");
  values.set(typed, "12");
  report::blank_report(rep, con);
  // The zero text is set flush right: in a field 10 wide, seven spaces come before N/A. The typed
  // field becomes empty instead.
  EXPECT_EQ(values.get(computed), std::string(width(computed) - 3, ' ') + "N/A");
  EXPECT_EQ(values.get(typed), "");
}

// The last letter of the extension passed in becomes K, whatever extension the path has, so an
// empty one gives just K. A dot in a directory name must not be taken for the start of an
// extension.
TEST_F(ReportTest, BackupNameKeepsTheDirectory) {
  EXPECT_EQ(report::backup_name("C:\\DATA\\SMITH.RPT", "RPT"), "C:\\DATA\\SMITH.RPK");
  EXPECT_EQ(report::backup_name("C:\\A.B\\SMITH", "RPT"), "C:\\A.B\\SMITH.RPK");
  EXPECT_EQ(report::backup_name("SMITH.RPT", ""), "SMITH.K");
}

}  // namespace
