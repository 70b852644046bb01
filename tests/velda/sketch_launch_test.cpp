// The DRAW MENU, the two sketch starts and the import when VELDA comes back,
// on a temporary installation.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string_view>

#include "form/field_values.h"
#include "form/form.h"
#include "platform/io_faults.h"
#include "platform/key_codes.h"
#include "report/report_file.h"
#include "runtime/launcher_block.h"
#include "support/dead_pid.h"
#include "support/file_bytes.h"
#include "tools/sketch_fixture.h"
#include "velda/sketch_launch.h"
#include "velda_install.h"

namespace {

struct SketchRun : ::testing::Test {
  velda_test::VeldaInstall inst{"sketch_launch"};
  std::filesystem::path& root = inst.root;

  SketchRun() {
    for (const char* d : {"SKETCH", "PICTURES", "APEX"}) std::filesystem::create_directories(root / d);
    inst.settings().set_path(platform::PathSlot::sketch, "C:", "\\SKETCH\\");
    inst.settings().set_path(platform::PathSlot::pim, "C:", "\\PICTURES\\");
    inst.program->host.apex3.reset();
  }
  // The temporary stream closes at the end of the statement, so the one-byte file is complete
  // before the run. The directory must already exist, because a failed open goes unnoticed here.
  void touch(const std::string& rel) { std::ofstream(root / rel) << "x"; }
  std::string file(const std::string& rel) { return test_support::file_bytes((root / rel).string()); }
  std::string next() { return frame::read_next_command(inst.block.get()); }
  std::string back() { return frame::read_return_command(inst.block.get()); }
  // Keys up to the draw menu's choice: the form, F1, Alt-D, the item.
  void choose(int item) {
    // The keys are only queued here. Anything to be typed into the form must be pushed before this
    // call, and answers to later messages after it.
    inst.keys->push_keys({key::F1, key::AltD});
    if (item == 2) inst.keys->push_key(key::Down);
    inst.keys->push_key(key::Enter);
  }
  bool screen_showed(const std::string& text) {
    return std::any_of(seen.begin(), seen.end(),
                       [&](const std::string& s) { return s.find(text) != std::string::npos; });
  }
  void watch() {
    // Stores a dump of the screen at each key read, so a message that is later painted over can
    // still be found. It must be set before run_velda.
    inst.keys->on_read = [this](long) { seen.push_back(inst.keys->dump()); };
  }
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(SketchRun, LaserDrawStartsWithThePictureFilesAndTheOptionToken) {
  touch("SKETCH/DRAW.EXE");
  choose(1);
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_EQ(next(), "C:\\SKETCH\\DRAW.EXE C:\\PICTURES\\SMITH.RPP C:\\PICTURES\\DEFAULTS.RPP " +
                        std::string(platform::kDefaultDrawOption));
  EXPECT_EQ(back(), "C:\\BIN\\VELDA.EXE SMITH DRAW");
  EXPECT_TRUE(std::filesystem::exists(inst.report_file("SMITH")));  // saved before the hand-over
  EXPECT_EQ(inst.keys->row_text(23).substr(0, 23), "Loading Draw Program...");
}

TEST_F(SketchRun, AMissingDrawProgramIsSaidAndNothingIsHandedOver) {
  watch();
  choose(1);
  // The extra keys answer the message and let the run end without a hand-over.
  inst.keys->push_keys({' ', key::Esc, key::F3});
  inst.run_velda({"SMITH"});
  EXPECT_TRUE(screen_showed("Error...Cannot find Draw program"));
  EXPECT_EQ(back().find("DRAW"), std::string::npos);
}

TEST_F(SketchRun, ACommandTooLongForItsSlotIsRefused) {
  // The directory is 46 characters, 48 with the drive, and appears three times in the command.
  // Program (56), picture (57) and defaults (60) with two spaces come to 175 characters before the
  // option is added.
  const std::string deep = "\\" + std::string(8, 'S') + "\\" + std::string(8, 'K') + "\\" + std::string(8, 'E') + "\\" +
                           std::string(8, 'T') + "\\" + std::string(8, 'C') + "\\";
  std::filesystem::create_directories(root / "SSSSSSSS/KKKKKKKK/EEEEEEEE/TTTTTTTT/CCCCCCCC");
  // The program exists, so the refusal can only come from the length and not from a failed search.
  touch("SSSSSSSS/KKKKKKKK/EEEEEEEE/TTTTTTTT/CCCCCCCC/DRAW.EXE");
  inst.settings().set_path(platform::PathSlot::sketch, "C:", deep);
  inst.settings().set_path(platform::PathSlot::pim, "C:", deep);
  watch();
  choose(1);
  inst.keys->push_keys({' ', key::Esc, key::F3});
  inst.run_velda({"SMITH"});
  EXPECT_TRUE(screen_showed("Error...Command line too long"));
  EXPECT_EQ(next().find("DRAW.EXE"), std::string::npos);
}

TEST_F(SketchRun, ApexStartsInItsDirectoryWithTheDataFile) {
  touch("APEX/APEX.EXE");
  // Typed into the form before the menu opens; the same text must come out as the first line of
  // the data file.
  inst.keys->push_text("F-9\r");
  choose(2);
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_EQ(next(), "C:\\APEX\\APEX.EXE SMITH._RP -x C:\\ NUL SMITH");
  EXPECT_EQ(back(), "C:\\BIN\\VELDA.EXE SMITH APEX");
  const std::string data = file("APEX/SMITH.API");
  EXPECT_EQ(data.substr(0, 5), "F-9\r\n");
  EXPECT_EQ(std::count(data.begin(), data.end(), '\n'), 9);
  // The launcher starts the next program there.
  EXPECT_EQ(frame::read_current_dir(inst.block.get()), "C:\\APEX");
}

TEST_F(SketchRun, ApexFromApex3WithAMissingProgramShowsThePathTried) {
  // The fixture clears this setting; here it names a directory that was never created, and the
  // message must show the path built from it.
  inst.program->host.apex3 = "dir:C:\\NOAPEX";
  watch();
  choose(2);
  inst.keys->push_keys({' ', key::Esc, key::F3});
  inst.run_velda({"SMITH"});
  EXPECT_TRUE(screen_showed("Error...Cannot find APEX II program"));
  EXPECT_TRUE(screen_showed("C:\\NOAPEX\\APEX.EXE"));
}

TEST_F(SketchRun, BackFromLaserDrawTheAreasAreTakenIn) {
  // Sizes are in hundredths: 2400 by 1000 is 24 x 10 = 240 at 100 percent. The triangle is 10 x 8
  // / 2 = 40, at 50 percent 20, which gives the 260 expected below.
  ASSERT_TRUE(sketch_test::write_picture(
      (root / "PICTURES" / "SMITH.RPP").string(),
      sketch_test::picture_layout({{'X', 0}, {'F', 1}}, {{3, 2400, 1000, {100}}, {3, 1000, 800, {50}, true}})));
  inst.keys->push_keys({'d', key::F1, key::F3});
  // The arguments are those of the return command that the Draw start leaves in the launcher
  // block.
  EXPECT_EQ(inst.run_velda({"SMITH", "DRAW"}), 0);
  const velda_test::SavedReport saved(root, "SMITH");
  ASSERT_TRUE(saved.loaded);
  EXPECT_EQ(saved.value("N-1-3"), "F");
  EXPECT_EQ(saved.value("N-1-6"), "F0.50/T");
  // The recount ran: 24 x 10 and half of a 10 x 8 triangle on the first floor.
  EXPECT_NE(saved.value("N-1-103").find("260"), std::string::npos) << saved.value("N-1-103");
}

// A data file that cannot be written is told and the old one stays; APEX II
// starts all the same. The folder's cut-off saves go where the file is written.
TEST_F(SketchRun, ApexWithADataFileThatCannotBeWrittenSaysSoAndStillStarts) {
  touch("APEX/APEX.EXE");
  touch("APEX/SMITH.API");
  // The name carries the id of a process that has ended, so no running writer can own this partial
  // save.
  const std::filesystem::path cut_off =
      root / "APEX" / (".SMITH.API." + std::to_string(test_support::ended_process_id()) + ".abc123.saving");
  std::ofstream(cut_off) << "cut off";
  watch();
  choose(2);
  inst.keys->push_key(' ');
  // Only writes below APEX fail, as on a full disk; other writes, and other operations on that
  // folder, go through. The fault lasts until the end of the test.
  platform::ScopedIoFault fault([](platform::IoOp op, const char* path) {
    return op == platform::IoOp::write && std::string_view(path).find("/APEX/") != std::string_view::npos ? ENOSPC : 0;
  });
  EXPECT_EQ(inst.run_velda({"SMITH"}), 0);
  EXPECT_TRUE(screen_showed(std::string(frame::kCannotWriteApexData)));
  // The single byte from touch shows that the failed write did not truncate or replace the old
  // file.
  EXPECT_EQ(file("APEX/SMITH.API"), "x");
  EXPECT_FALSE(std::filesystem::exists(cut_off));
  EXPECT_EQ(next(), "C:\\APEX\\APEX.EXE SMITH._RP -x C:\\ NUL SMITH");
}
