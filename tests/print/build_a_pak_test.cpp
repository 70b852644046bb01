// The custom PAK builder: the exact bytes, modifiers included, and a failed write.
#include <gtest/gtest.h>

#include "print/build_a_pak.h"
#include "print/pak_loader.h"
#include "recording_port.h"

namespace {

// Three blocks, so the flags given to custom_pak_text can take and leave them one by one. The
// number lists of C, X and A end here without a blank, and the builder writes one after the last
// number, so the expected text differs from this source there.
const char* kSource =
    "V 071387\nT Source\n"
    "T Page one\nN 1 1 0 0 0\nB12,3 C:\\PAK\\P1.PS\nC 27 69\nP 1 4\n*\n"
    "H Hidden\nN 0 2 0 1 1\nX 0 66 121\nJ \"N\" \"a\"\"b\" \"==\" \"AB\" \"L\"\n: L\n*\n"
    "T Page three\nN 3 1 0 0 0\nA 5 3 1 88 40 88 65 2\nE C:\\DATA\\Q.TXT x\n*\n";

// Parses kSource afresh on each call and returns the pak by value, so a test can reorder its own
// copy.
print::Pak source() {
  auto p = print::loadpak(kSource, 'N', 4, 4);
  EXPECT_TRUE(p.ok());
  return *p.value;
}

TEST(BuildAPak, WritesTheMarkedBlocksWithTheirModifiers) {
  // One flag per block: the third is false, so page three must be missing below. The date 2025, 3,
  // 3 becomes 3-3-25, with no zeros before month and day.
  const std::string text = print::custom_pak_text(source(), {true, true, false}, 'N', "My pages", {2025, 3, 3});
  EXPECT_EQ(text,
            "V 071387\n\n  THIS CUSTOM PAK MADE BY BUILD-PAK FROM PRINT.\n\n"
            "T [CUSTOM 3-3-25] My pages\n\n"
            "T Page one\nN 1 1 0 0 0\nB12,3 C:\\PAK\\P1.PS\nC 27 69 \nP 1 4\n*\n\n"
            "H Hidden\nN 0 2 0 1 1\nX 0 66 121 \nJ \"N\" \"a\"\"b\" \"==\" \"AB\" \"L\"\n: L\n*\n\n");
  // What it wrote reads back as the same blocks.
  auto back = print::loadpak(text, 'N', 4, 4);
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(back.value->blocks.size(), 2u);
  // Compared with a fresh parse rather than with literals, so the test holds the round trip
  // without fixing how the masks are encoded.
  EXPECT_EQ(back.value->blocks[0].commands[0].mask1, source().blocks[0].commands[0].mask1);
  EXPECT_EQ(back.value->blocks[0].commands[0].mask2, source().blocks[0].commands[0].mask2);
  EXPECT_EQ(back.value->blocks[1].commands[1].text, source().blocks[1].commands[1].text);
}

TEST(BuildAPak, AnInvertedJobIsWrittenInTheOrderOfItsFile) {
  print::Pak inverted = source();
  print::set_pakorder(inverted, 'I');
  // The flags read the same from either end, so they pick pages one and three in file order and in
  // inverted order alike.
  const std::string text = print::custom_pak_text(inverted, {true, false, true}, 'I', "Back", {2005, 12, 31});
  EXPECT_NE(text.find("T [CUSTOM 12-31-05] Back\n"), std::string::npos);
  EXPECT_LT(text.find("T Page one"), text.find("T Page three"));
  // Only page three has an A command, so this also proves that page three was written at all.
  EXPECT_NE(text.find("A 5 3 1 88 40 88 65 2 \n"), std::string::npos);
}

TEST(BuildAPak, AFailedWriteLeavesTheOldFileWhole) {
  print_test::TamsuInstall install("build_pak_fail");
  install.write("PAK/CUSTOM.PAK", "old");
  install.write_report("SMITH");
  // Neither outcome of the write, so the 0 expected below shows that the hook really ran.
  int written = -1;
  print::RunOptions headless;
  headless.headless = true;
  install.run_tamsu(
      {"SMITH"},
      [&](print::PrintContext& ctx) {
        ctx.hooks.menu_loop = [&](print::PrintContext& x) {
          // The limit of 10 falls well inside the 4000 bytes, so the write breaks off in the
          // middle. It is set round this one call only.
          x.program.fs.fail_write_after = 10;
          written = print::write_custom_pak(x, "C:\\PAK\\CUSTOM.PAK", std::string(4000, 'x'));
          x.program.fs.fail_write_after = -1;
        };
      },
      headless);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(install.read("PAK/CUSTOM.PAK"), "old");
}

}  // namespace
