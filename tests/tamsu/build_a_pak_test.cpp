// The custom PAK builder: the file it writes, byte for byte, read back the
// same; and a write that fails leaves the old file as it was.
#include "tamsu/menus/build_a_pak.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io_faults.h"
#include "support/temp_dir.h"
#include "tamsu/pak/pak_loader.h"

namespace {

using tamsu::Pak;

// Modifiers need kinds and feeds to exist: four of each.
Pak load(const std::string& bytes, char order = 'N') {
  // A parse error is reported with its line but does not end the test: the caller gets an empty
  // Pak. A test that then indexes blocks has to assert their number first, or it reads past the
  // end.
  tamsu::Parsed<Pak> p = tamsu::loadpak(bytes, order, 4, 4);
  EXPECT_TRUE(p.ok()) << (p.error ? p.error->line : -1);
  return p.value.value_or(Pak{});
}

// Three blocks that mix the ways an argument can be spelled: decimal codes, a character in single
// quotes, text in double quotes and a doubled quote inside text. The written form differs from
// this source, so the tests can tell a rewritten command from one copied through.
const char* kSource =
    "V 071387\nT Source\n"
    "T Page one\nN 1 2 3 4 5\nB12,3 C:\\PAK\\1025P1.PS\nC 27 'E' \"Ab\"\nP 1 0\n*\n"
    "H Set up\nN 0 1 0 0 0\nI \"Go on?\" \"say \"\"yes\"\"\"\nX 0 7\nA 1 2 3 4 5 6 7 8\n*\n"
    "T Page two\nN 2 1 0 0 0\nE,1 &DATPATH&PRINT.Q\n: here\nG here\n*\n";

TEST(BuildAPak, WritesTheMarkedBlocksWithTheirModifiers) {
  const Pak pak = load(kSource);
  const std::string title = tamsu::custom_title_line({2025, 3, 3}, "My pages");
  EXPECT_EQ(title, "T [CUSTOM 3-3-25] My pages");
  EXPECT_EQ(tamsu::custom_pak_bytes(pak, {true, true, false}, false, title),
            "V 071387\n\n  THIS CUSTOM PAK MADE BY BUILD-PAK FROM PRINT.\n\n"
            "T [CUSTOM 3-3-25] My pages\n\n"
            "T Page one\nN 1 2 3 4 5\nB12,3 C:\\PAK\\1025P1.PS\nC 27 69 65 98 \nP 1 0\n*\n\n"
            "H Set up\nN 0 1 0 0 0\nI \"Go on?\" \"say \"\"yes\"\"\"\nX 0 7 \nA 1 2 3 4 5 6 7 8 \n*\n\n");
}

// Seven values are filled up with a 0 and a ninth is dropped, so the written line has eight
// whatever the source had. Characters become their codes: '<' is 60, '>' is 62 and 'a' is 97.
TEST(BuildAPak, AnACommandIsWrittenAsItsEightAlignmentValues) {
  struct Case {
    const char* line;
    const char* written;
  };
  for (const Case& c :
       {Case{"A 5 1 1 60 40 62 65", "A 5 1 1 60 40 62 65 0 \n"}, Case{"A 1 2 3 4 5 6 7 8", "A 1 2 3 4 5 6 7 8 \n"},
        Case{"A 5 0 1 '<' 40 '>' 'a'", "A 5 0 1 60 40 62 97 0 \n"},
        Case{"A 1 2 3 4 5 6 7 8 9", "A 1 2 3 4 5 6 7 8 \n"}}) {
    // The first T is the title of the PAK and the second opens the block, which is why exactly one
    // block is expected.
    const Pak pak = load(std::string("V 071387\nT x\nT b\nN 1 1 0 0 0\n") + c.line + "\n*\n");
    ASSERT_EQ(pak.blocks.size(), 1u) << c.line;
    ASSERT_EQ(pak.blocks[0].commands.size(), 1u) << c.line;
    EXPECT_EQ(tamsu::pak_command_line(pak.blocks[0].commands[0]), c.written) << c.line;
  }
}

TEST(BuildAPak, TheWrittenPakReadsBackAsItsSource) {
  const Pak pak = load(kSource);
  const std::string bytes = tamsu::custom_pak_bytes(pak, {true, true, true}, false, "T [CUSTOM 1-2-03] x");
  // The title reads back without its leading T and blank, which belong to the line and not to the
  // title.
  EXPECT_EQ(tamsu::read_pak_title(bytes, 4, 4).value.value_or(tamsu::PakTitle{}).title, "[CUSTOM 1-2-03] x");
  const Pak back = load(bytes);
  ASSERT_EQ(back.blocks.size(), pak.blocks.size());
  for (size_t b = 0; b < pak.blocks.size(); ++b) {
    EXPECT_EQ(back.blocks[b].title, pak.blocks[b].title);
    EXPECT_EQ(back.blocks[b].hidden, pak.blocks[b].hidden);
    ASSERT_EQ(back.blocks[b].commands.size(), pak.blocks[b].commands.size());
    for (size_t c = 0; c < pak.blocks[b].commands.size(); ++c) {
      const tamsu::PakCommand& want = pak.blocks[b].commands[c];
      const tamsu::PakCommand& got = back.blocks[b].commands[c];
      // The source has C 27 'E' "Ab" and the written file C 27 69 65 98, so equal text here means
      // that the loader brings both spellings to one form.
      EXPECT_EQ(got.text, want.text) << b << "/" << c;
      EXPECT_EQ(got.mask1, want.mask1) << b << "/" << c;
      EXPECT_EQ(got.mask2, want.mask2) << b << "/" << c;
    }
  }
}

TEST(BuildAPak, AnInverseOrderGivesBackTheFileOrder) {
  const Pak inv = load(kSource, 'I');  // Page two, Set up, Page one
  // The flags follow the loaded order, so the first and third pick Page two and Page one. With the
  // inverse argument true the writer turns them round, and loading the result with 'N' shows the
  // order in the file itself.
  const Pak back = load(tamsu::custom_pak_bytes(inv, {true, false, true}, true, "T x"));
  ASSERT_EQ(back.blocks.size(), 2u);
  EXPECT_EQ(back.blocks[0].title, "Page one");
  EXPECT_EQ(back.blocks[1].title, "Page two");
}

TEST(BuildAPak, ALongTextLineStaysWithinTheLineLimitAndReadsBack) {
  const std::string text = "Appraiser's \"\"certification\"\" and the limiting conditions, page 3 of 3";
  // As decimal codes each letter would take three or four characters with its blank ("65 " or "112
  // "), so this text of some seventy characters would need well over two hundred on one line. The
  // doubled quotes add the case of a quote inside the text.
  const Pak pak = load("V 071387\nT t\nT Page\nN 1 1 0 0 0\nC 27 \"" + text + "\" 13 10\n*\n");
  const std::string bytes = tamsu::custom_pak_bytes(pak, {true}, false, "T x");
  // Each step takes one line up to its newline; end - at + 1 counts that newline too, so a line of
  // exactly kLineMax characters with its newline still passes.
  for (size_t at = 0, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1)
    EXPECT_LT(end - at + 1, tamsu::kLineMax + 1) << bytes.substr(at, end - at);
  const Pak back = load(bytes);
  ASSERT_EQ(back.blocks.size(), 1u);
  // The whole text has to come back in the first command, however the writer fitted it to the line
  // limit.
  EXPECT_EQ(back.blocks[0].commands.at(0).text, pak.blocks[0].commands.at(0).text);
}

// Only the year is padded: 2005 gives 05, while month 1 and day 9 stay single digits.
TEST(BuildAPak, TheYearHasTwoDigits) {
  EXPECT_EQ(tamsu::custom_title_line({1999, 12, 31}, "t"), "T [CUSTOM 12-31-99] t");
  EXPECT_EQ(tamsu::custom_title_line({2005, 1, 9}, "t"), "T [CUSTOM 1-9-05] t");
}

// Binary mode keeps every byte as written. A file that cannot be opened reads as an empty string,
// so a comparison with known text also shows that the file exists.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BuildAPak, AFailedWriteLeavesTheOldFileWhole) {
  test_support::TempDir temp_folder{"build_a_pak_test"};
  const std::filesystem::path dir = temp_folder.path();
  { std::ofstream(dir / "1025-C.PAK") << "old pak"; }
  platform::DosFs fs;
  fs.map_drive('C', dir.string());
  const std::string bytes = tamsu::custom_pak_bytes(load(kSource), {true, true, true}, false, "T x");
  // The text is far longer than ten bytes, so the write breaks off partway. Setting -1 below lifts
  // the limit, and the same call then replaces the old file.
  fs.fail_write_after = 10;
  EXPECT_EQ(tamsu::write_custom_pak(fs, "C:\\1025-C.PAK", bytes), "build_a_pak() file write error");
  EXPECT_EQ(read_file(dir / "1025-C.PAK"), "old pak");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary left
  fs.fail_write_after = -1;
  EXPECT_EQ(tamsu::write_custom_pak(fs, "C:\\1025-C.PAK", bytes), std::nullopt);
  EXPECT_EQ(read_file(dir / "1025-C.PAK"), bytes);
}

TEST(BuildAPak, AFileTheDiskDidNotConfirmIsBuiltAndTold) {
  test_support::TempDir temp_folder{"build_a_pak_unconfirmed"};
  platform::DosFs fs;
  fs.map_drive('C', temp_folder.str());
  const std::string bytes = tamsu::custom_pak_bytes(load(kSource), {true, true, true}, false, "T x");
  // Only the directory sync reports EIO; each other operation gets 0 and goes ahead. The content
  // is therefore complete under its final name, and the call returns no error but sets the flag.
  platform::ScopedIoFault fault(
      [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
  bool unconfirmed = false;
  EXPECT_EQ(tamsu::write_custom_pak(fs, "C:\\1025-C.PAK", bytes, &unconfirmed), std::nullopt);
  EXPECT_TRUE(unconfirmed);
  EXPECT_EQ(read_file(temp_folder.path() / "1025-C.PAK"), bytes);
}

}  // namespace
