// TAMSU's menus as a user meets them: VELDA's Alt-P through KEDGE, the single
// page menu of item B, and a custom PAK built from it that the main menu offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e_fixture.h"
#include "pty_session.h"

namespace {

// A terminal sends Alt with a letter as ESC and then that letter. The literal for Alt-B is split
// because b is a hex digit and would be read as part of the \x1b escape, while p is not one and
// needs no split.
const std::string kAltP = "\x1bp",
                  kAltB =
                      "\x1b"
                      "b",
                  kF1 = "\x1bOP";

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(PrintMenus, ASelectedPageBecomesACustomPakThatTheMainMenuOffers) {
  E2eInstallation inst;
  ASSERT_TRUE(inst.ok);
  {
    // The inner block closes the stream, so the whole PAK is on the disk before KEDGE starts.
    std::ofstream pak(inst.dir / "PAK" / "1025-A.PAK", std::ios::trunc);
    pak << "V 071387\nT Two pages\nT First page\nN 1 1 0 0 0\nC 65\n*\nT Second page\nN 2 1 0 0 0\nC 66\n*\n";
  }
  PtySession s({inst.program("kedge"), "--install", inst.dir.string(), "SMITH"}, inst.env(), inst.dir.string());
  ASSERT_TRUE(s.wait_for("A-1-1")) << s.screen();
  s.send(kF1);
  ASSERT_TRUE(s.wait_for("Please Make a Selection")) << s.screen();
  s.send(kAltP);
  ASSERT_TRUE(s.wait_for("MAIN PRINT-MENU", 15000)) << s.screen();
  s.send(xterm::Down);
  ASSERT_TRUE(s.wait_for("Press RETURN for list of pages from above PAK A.")) << s.screen();
  s.send(xterm::Enter);
  ASSERT_TRUE(s.wait_for("SINGLE PAGE PRINT-MENU")) << s.screen();
  EXPECT_TRUE(s.contains("B Second page")) << s.screen();
  // The letter is the one the page stands under in the menu, as the check above has just shown.
  s.send("b");
  s.send(kAltB);
  ASSERT_TRUE(s.wait_for("Build custom PAK from selected pages?")) << s.screen();
  EXPECT_TRUE(s.contains("BUILD CUSTOM PAK: C:\\PAK\\1025-C.PAK")) << s.screen();
  s.send("y");
  ASSERT_TRUE(s.wait_for("Enter PAK title:")) << s.screen();
  s.send("Second only\r");
  // This waits only for the file to appear. Its contents are read at the end, once the report is
  // back on the screen.
  ASSERT_TRUE(s.pump_until([&] { return std::filesystem::exists(inst.dir / "PAK" / "1025-C.PAK"); })) << s.screen();
  s.send(xterm::Esc);
  ASSERT_TRUE(s.wait_for("] Second only")) << s.screen();  // item C in the main menu
  EXPECT_TRUE(s.contains("D Single page menu for above item C.")) << s.screen();
  s.send(xterm::F3);
  ASSERT_TRUE(s.wait_for("Do you want to stop")) << s.screen();
  s.send("Y");
  ASSERT_TRUE(s.wait_for("A-1-", 15000)) << s.screen();
  const std::string pak = read_file(inst.dir / "PAK" / "1025-C.PAK");
  // The blank after C 66 is part of what is expected, although the PAK written above has none
  // there.
  EXPECT_NE(pak.find("] Second only\n\nT Second page\nN 2 1 0 0 0\nC 66 \n*\n\n"), std::string::npos) << pak;
  EXPECT_EQ(pak.find("First page"), std::string::npos) << pak;
}
