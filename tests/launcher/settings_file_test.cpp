/*
 * Follows launcher settings from text to use: settings are rendered as INI text, parsed back by
 * read_settings, and copied by fill_block into the memory block, which the tests then query field
 * by field. Tests that parse put their text on disk through write_temp first. Both steps return
 * false and leave a message on bad input, and the tests match only a fragment of it. The
 * Installation tests create and open a real directory tree and pass a drive map through its text
 * form.
 */
#include "launcher/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "frame/paths.h"
#include "launcher/installation.h"
#include "support/temp_dir.h"

namespace {

// Each settings file in a folder of its own, gone at the end of the program.
std::string write_temp(const std::string& text) {
  // Static, so the folders outlive the call; otherwise the returned path would lead into a folder
  // already gone.
  static std::vector<std::unique_ptr<test_support::TempDir>> folders;
  folders.push_back(std::make_unique<test_support::TempDir>("kedge_ini"));
  std::string path = folders.back()->file("KEDGE.INI");
  // The unnamed stream closes at the end of this statement, so the text is on disk before a caller
  // reads the path.
  std::ofstream(path) << text;
  return path;
}

}  // namespace

TEST(SettingsFile, DefaultsSurviveARoundTripIntoTheBlock) {
  auto s = launcher::default_settings("/srv/appraisals");
  launcher::InstallationSettings back;
  std::string error;
  std::string path = write_temp(launcher::render_settings(s));
  ASSERT_TRUE(launcher::read_settings(path, back, error)) << error;
  std::filesystem::remove(path);
  EXPECT_EQ(back.drives.at('C'), "/srv/appraisals");

  auto block = platform::Block::in_memory();
  auto rec = block->settings();
  ASSERT_TRUE(launcher::fill_block(back, rec, error)) << error;
  using platform::PathSlot;
  // A path is held in two parts, the drive with its colon and the directory with a backslash at
  // both ends, so "C:" + "\DATA\" + a file name is a full path.
  EXPECT_EQ(rec.path_drive(PathSlot::dat), "C:");
  EXPECT_EQ(rec.path_dir(PathSlot::dat), "\\DATA\\");
  EXPECT_EQ(rec.path_dir(PathSlot::def), "\\DEFAULTS\\");
  EXPECT_EQ(rec.program_file(PathSlot::form_program), "VELDA.EXE");
  EXPECT_EQ(rec.program_file(PathSlot::print_program), "TAMSU.EXE");
  EXPECT_EQ(rec.report_ext(), "RPT");
  EXPECT_EQ(rec.colour(11), s.colours[11]);
  EXPECT_EQ(rec.zero_text(0, 0), "0");
  EXPECT_EQ(rec.zero_text(2, 1), "None");
  EXPECT_EQ(rec.text_key(0), 'S');
  EXPECT_EQ(rec.text_key_text(0), "SUPERIOR");
  EXPECT_EQ(rec.backup_on_save(), 1);
  EXPECT_EQ(rec.autosave_screens(), 5);
  EXPECT_EQ(rec.insert_mode(), 1);
  EXPECT_EQ(block->data()[platform::block_at::signature], 0xAA);
}

TEST(SettingsFile, BadValuesNameTheirLine) {
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {"[drives]\nC = /x\n[settings]\nreport_ext = TOOLONG\n", "line 4"},
      {"[drives]\nC = /x\n[colours]\n16 = 0x1F\n", "colour index"},
      {"[drives]\nC = /x\n[bogus]\nx = 1\n", "unknown section"},
      {"[paths]\ndat_path = C:\\DATA\\\n", "no [drives]"},
      {"[drives]\nC = /x\n[text_keys]\nS = ABCDEFGHIJKLMN\n", "13 characters"},
  };
  for (auto& c : cases) {
    launcher::InstallationSettings s;
    std::string error;
    std::string path = write_temp(c.text);
    EXPECT_FALSE(launcher::read_settings(path, s, error)) << c.text;
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    std::filesystem::remove(path);
  }
}

TEST(SettingsFile, TheFilesTextKeysReplaceTheDefaultOnes) {
  auto s = launcher::default_settings("/x");
  s.text_keys = {{'Q', "QUALITY"}};
  // Eleven keys, A to K, each with a text of the full 13 characters, follow Q, which makes 12 with
  // K at index 11. The default list starts with S, so Q at index 0 shows that none of it was kept
  // in front.
  for (char k = 'A'; k < 'A' + 11; ++k) s.text_keys.push_back({k, std::string(13, k)});
  launcher::InstallationSettings back;
  std::string error;
  std::string path = write_temp(launcher::render_settings(s));
  ASSERT_TRUE(launcher::read_settings(path, back, error)) << error;
  std::filesystem::remove(path);
  ASSERT_EQ(back.text_keys.size(), 12u);
  EXPECT_EQ(back.text_keys[0].key, 'Q');
  EXPECT_EQ(back.text_keys[0].text, "QUALITY");
  EXPECT_EQ(back.text_keys[11].text, std::string(13, 'K'));
}

TEST(SettingsFile, APathTooLongForItsEntryIsRefused) {
  auto s = launcher::default_settings("/x");
  // 63 letters and two backslashes make a directory of 65 characters.
  s.paths["dat_path"].dir = "\\" + std::string(63, 'D') + "\\";
  auto block = platform::Block::in_memory();
  std::string error;
  EXPECT_FALSE(launcher::fill_block(s, block->settings(), error));
  EXPECT_NE(error.find("dat_path"), std::string::npos);
}

TEST(Installation, InitCreatesEveryDirectoryAndKeepsAnExistingSettingsFile) {
  test_support::TempDir temp{"kedge_inst"};
  const auto dir = temp.path() / "inst";
  std::string message;
  ASSERT_TRUE(launcher::init_installation(dir.string(), "", message)) << message;
  for (const char* sub : {"DATA", "DEFAULTS", "DOCS", "PICTURES", "ADDENDA", "TEXT", "PAK", "COMPS", "COPY",
                          "ARCHIVE", "SKETCH"})
    EXPECT_TRUE(std::filesystem::is_directory(dir / sub)) << sub;
  // The extra newline makes the file differ in size from what was first written, so a second init
  // that wrote it again would show up below.
  std::ofstream(dir / "KEDGE.INI", std::ios::app) << "\n";
  auto size = std::filesystem::file_size(dir / "KEDGE.INI");
  ASSERT_TRUE(launcher::init_installation(dir.string(), "", message)) << message;
  EXPECT_EQ(std::filesystem::file_size(dir / "KEDGE.INI"), size);
  auto inst = launcher::open_installation(dir.string(), false, message);
  ASSERT_TRUE(inst) << message;
  auto report = launcher::default_settings("");
  // X.RPT does not exist: a path is still given for a new file, with the installation directory as
  // the root of C.
  EXPECT_EQ(inst->fs.host_path("C:\\DATA\\X.RPT").value(), (dir / "DATA" / "X.RPT").string());
}

TEST(Installation, DriveMapTextRoundTrip) {
  launcher::InstallationSettings s;
  // The space in the second root must not end its entry in the text.
  s.drives = {{'C', "/a"}, {'D', "/b c"}};
  platform::DosFs fs;
  ASSERT_TRUE(launcher::apply_drive_map(fs, launcher::drive_map_text(s)));
  EXPECT_EQ(fs.drive_root('D'), "/b c");
  EXPECT_EQ(fs.current_drive(), 'C');
}
