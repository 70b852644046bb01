#include "runtime/settings_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "init_from_data.h"
#include "kedge/kedge_init.h"
#include "platform/drive_environment.h"
#include "platform/io_faults.h"
#include "platform/process.h"
#include "platform/safe_writer.h"
#include "runtime/ini_text.h"
#include "runtime/paths.h"
#include "support/temp_dir.h"

namespace {

// Each settings file in a folder of its own, gone at the end of the program.
std::string write_temp(const std::string& text) {
  static std::vector<std::unique_ptr<test_support::TempDir>> folders;
  folders.push_back(std::make_unique<test_support::TempDir>("kedge_ini"));
  std::string path = folders.back()->file("KEDGE.INI");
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
      {"[drives]\nC = \"/x\n", "line 2: the closing quote is missing"},
      {"[drives]\nC = \"/x\" y\n", "line 2: only a comment may follow"},
      {"[drives\nC = /x\n", "line 1"},
      {"[drives]\njust words\n", "line 2: KEY = value expected"},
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
  for (const char* sub :
       {"DATA", "DEFAULTS", "DOCS", "PICTURES", "ADDENDA", "TEXT", "PAK", "COMPS", "COPY", "ARCHIVE", "SKETCH"})
    EXPECT_TRUE(std::filesystem::is_directory(dir / sub)) << sub;
  std::ofstream(dir / "KEDGE.INI", std::ios::app) << "\n";
  auto size = std::filesystem::file_size(dir / "KEDGE.INI");
  ASSERT_TRUE(launcher::init_installation(dir.string(), "", message)) << message;
  EXPECT_EQ(std::filesystem::file_size(dir / "KEDGE.INI"), size);
  auto inst = launcher::open_installation(dir.string(), message);
  ASSERT_TRUE(inst) << message;
  auto report = launcher::default_settings("");
  EXPECT_EQ(inst->fs.host_path("C:\\DATA\\X.RPT").value(), (dir / "DATA" / "X.RPT").string());
}

TEST(Installation, AFailedWriteOfTheSettingsFileLeavesNoHalfFileAndSaysWhy) {
  test_support::TempDir temp{"kedge_inst_fault"};
  const auto dir = temp.path() / "inst";
  std::string message;
  {
    platform::ScopedIoFault fault([](platform::IoOp op, const char*) { return op == platform::IoOp::sync ? EIO : 0; });
    EXPECT_FALSE(launcher::init_installation(dir.string(), "", message));
  }
  EXPECT_NE(message.find("Cannot write"), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(EIO)), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(dir / "KEDGE.INI"));
  for (auto& entry : std::filesystem::directory_iterator(dir)) ADD_FAILURE() << "left behind: " << entry.path();
  ASSERT_TRUE(launcher::init_installation(dir.string(), "", message)) << message;
  EXPECT_TRUE(launcher::open_installation(dir.string(), message)) << message;
}

// Files in place whose folder the disk did not sync make a ready installation,
// and each is told on stderr; none is written again.
TEST(Installation, FilesTheDiskDidNotConfirmAreKeptAndTold) {
  test_support::TempDir temp{"kedge_inst_unconfirmed"};
  const auto dir = temp.path() / "inst";
  std::string message;
  testing::internal::CaptureStderr();
  {
    platform::ScopedIoFault fault(
        [](platform::IoOp op, const char*) { return op == platform::IoOp::sync_dir ? EIO : 0; });
    EXPECT_TRUE(init_from_data(std::filesystem::path(VELDA_SOURCE_DIR) / "data", dir, message)) << message;
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string told =
      "kedge: " + (dir / "KEDGE.INI").string() + ": " + std::string(platform::kUnconfirmedSaveText);
  EXPECT_NE(err.find(told + "\n"), std::string::npos) << err;
  EXPECT_NE(err.find("/PAK/vurl.pcd: " + std::string(platform::kUnconfirmedSaveText)), std::string::npos) << err;
  EXPECT_TRUE(launcher::open_installation(dir.string(), message)) << message;
  for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".saving")) << entry.path();
}

TEST(Installation, InitPutsPrintPackagesAndThePrinterConfigurationIntoPakPath) {
  test_support::TempDir temp{"kedge_pak"};
  const auto source = temp.path() / "data";
  std::filesystem::create_directories(source);
  for (const char* name : {"vurl.pcd", "1025-A.PAK", "FORM.HLP"}) std::ofstream(source / name) << name;
  const auto dir = temp.path() / "inst";
  std::string message;
  ASSERT_TRUE(init_from_data(source, dir, message)) << message;
  EXPECT_TRUE(std::filesystem::exists(dir / "PAK" / "vurl.pcd"));
  EXPECT_TRUE(std::filesystem::exists(dir / "PAK" / "1025-A.PAK"));
  EXPECT_TRUE(std::filesystem::exists(dir / "FORM.HLP"));
  EXPECT_FALSE(std::filesystem::exists(dir / "vurl.pcd"));
}

TEST(Installation, InitNamesOurDataServiceForZunExe) {
  test_support::TempDir temp{"kedge_zun"};
  const auto source = temp.path() / "data";
  std::filesystem::create_directories(source);
  const auto dir = temp.path() / "inst";
  std::string message;
  ASSERT_TRUE(init_from_data(source, dir, message)) << message;
  auto inst = launcher::open_installation(dir.string(), message);
  ASSERT_TRUE(inst) << message;
  EXPECT_EQ(inst->settings.commands.at("ZUN.EXE"), platform::executable_dir() + "/comps");
  EXPECT_EQ(inst->settings.comps_database, "");
}

// A copy cut short (here: one whose rename fails) fails the init with its
// path; a data file that differs from the shipped one is kept and counted,
// and replaced only when asked.
TEST(Installation, InitCopiesThroughTheSafeWriterAndRefreshesOnlyWhenAsked) {
  test_support::TempDir temp{"kedge_init_copy"};
  const auto source = temp.path() / "data";
  std::filesystem::create_directories(source);
  std::ofstream(source / "FORM.HLP") << "the shipped help";
  const auto dir = temp.path() / "inst";
  auto installed = [&] {
    std::ifstream in(dir / "FORM.HLP", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string message;
  {
    platform::ScopedIoFault fault([](platform::IoOp op, const char* path) {
      return op == platform::IoOp::rename && std::string(path).ends_with("FORM.HLP") ? EIO : 0;
    });
    EXPECT_FALSE(init_from_data(source, dir, message));
  }
  EXPECT_NE(message.find((dir / "FORM.HLP").string()), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(EIO)), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(dir / "FORM.HLP"));

  ASSERT_TRUE(init_from_data(source, dir, message)) << message;
  EXPECT_EQ(installed(), "the shipped help");
  std::ofstream(dir / "FORM.HLP", std::ios::trunc) << "the ship";  // torn
  ASSERT_TRUE(init_from_data(source, dir, message)) << message;
  EXPECT_EQ(installed(), "the ship");
  EXPECT_NE(message.find("differ from the shipped ones: FORM.HLP (--refresh replaces them)"), std::string::npos)
      << message;
  ASSERT_TRUE(init_from_data(source, dir, message, true)) << message;
  EXPECT_EQ(installed(), "the shipped help");
  EXPECT_EQ(message.find("differ"), std::string::npos) << message;
}

TEST(Installation, DriveMapTextRoundTrip) {
  launcher::InstallationSettings s;
  s.drives = {{'C', "/a"}, {'D', "/b c"}};
  platform::DosFs fs;
  ASSERT_TRUE(platform::apply_drive_map(fs, platform::drive_map_text(s.drives)));
  EXPECT_EQ(fs.drive_root('D'), "/b c");
  EXPECT_EQ(fs.current_drive(), 'C');
}

// Values come back exactly as written, whatever they hold; plain values keep
// their plain form, so that the file reads as it always has.
TEST(SettingsFile, ValuesReadBackWhole) {
  auto s = launcher::default_settings("/srv/my appraisals; 2024");
  s.drives['D'] = " /leading and trailing blanks ";
  s.drives['E'] = "/with \"quotes\" and # hash";
  s.zero_texts[1] = {"  --", "n/a ;"};
  s.text_keys[0].text = "A;B";
  s.commands["ZUN.EXE"] = "/opt/zun ;x";
  const std::string text = launcher::render_settings(s);
  EXPECT_NE(text.find("dat_path = C:\\DATA\\\n"), std::string::npos);  // plain stays plain
  EXPECT_NE(text.find("report_ext = RPT\n"), std::string::npos);
  EXPECT_NE(text.find("print_layout = 0\n"), std::string::npos);
  EXPECT_NE(text.find("overflow_to_addendum = 1\n"), std::string::npos);
  EXPECT_EQ(text.rfind("\n["), text.find("\n[commands]"));  // [commands] is the last section
  launcher::InstallationSettings back;
  std::string error;
  ASSERT_TRUE(launcher::parse_settings(text, "KEDGE.INI", back, error)) << error;
  EXPECT_EQ(back.drives, s.drives);
  EXPECT_EQ(back.zero_texts, s.zero_texts);
  EXPECT_EQ(back.text_keys[0].text, "A;B");
  EXPECT_EQ(back.commands, s.commands);
  EXPECT_EQ(launcher::render_settings(back), text);

  // The drive maps exactly to the folder with the blank and the semicolon.
  launcher::Installation inst;
  inst.settings = back;
  platform::DosFs fs;
  ASSERT_TRUE(platform::apply_drive_map(fs, platform::drive_map_text(back.drives)));
  EXPECT_EQ(fs.drive_root('C'), "/srv/my appraisals; 2024");
  EXPECT_EQ(fs.drive_root('D'), " /leading and trailing blanks ");
}

TEST(SettingsFile, APlainValueStillEndsAtAComment) {
  launcher::InstallationSettings s;
  std::string error;
  ASSERT_TRUE(launcher::parse_settings("[drives]\nC = /x ; the C drive\n[commands]\nA.EXE=/a;b\n", "F", s, error))
      << error;
  EXPECT_EQ(s.drives.at('C'), "/x");
  EXPECT_EQ(s.commands.at("A.EXE"), "/a;b");  // no blank before the ';': part of the value
}

TEST(SettingsFile, AnOverlongLineIsRefusedWithItsNumber) {
  const std::string text = "[drives]\nC = /x\n[commands]\nA.EXE = /" + std::string(launcher::kIniMaxLine, 'a') + "\n";
  launcher::InstallationSettings s;
  std::string error;
  EXPECT_FALSE(launcher::parse_settings(text, "KEDGE.INI", s, error));
  EXPECT_EQ(error, "KEDGE.INI line 4: longer than " + std::to_string(launcher::kIniMaxLine) + " characters");
}

TEST(SettingsFile, ReportExtensionsAreChecked) {
  struct Case {
    const char* ext;
    bool ok;
  } cases[] = {{"RPT", true},  {"R1", true},   {"x", true},    {"", false},    {"ABCD", false},
               {"R.T", false}, {"R T", false}, {"RPS", false}, {"rps", false}, {"RP!", false}};
  for (const Case& c : cases) {
    launcher::InstallationSettings s;
    std::string error;
    const std::string text = std::string("[drives]\nC = /x\n[settings]\nreport_ext = \"") + c.ext + "\"\n";
    EXPECT_EQ(launcher::parse_settings(text, "KEDGE.INI", s, error), c.ok) << c.ext << ": " << error;
    if (!c.ok) {
      EXPECT_NE(error.find("line 4: [settings] report_ext: "), std::string::npos) << error;
    }
  }
}

TEST(SettingsFile, TheDrawOptionIsADashAnd33CharactersAndReachesTheBlock) {
  const std::string good = "-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456";
  struct Case {
    std::string token;
    bool ok;
  } cases[] = {{good, true},
               {good.substr(0, 33), false},
               {good + "7", false},
               {"+" + good.substr(1), false},
               {"-ABCDEFGHIJKLMNOP RSTUVWXYZ0123456", false}};
  for (const Case& c : cases) {
    launcher::InstallationSettings s;
    std::string error;
    const std::string text = "[drives]\nC = /x\n[settings]\ndraw_option = \"" + c.token + "\"\n";
    EXPECT_EQ(launcher::parse_settings(text, "KEDGE.INI", s, error), c.ok) << c.token << ": " << error;
    if (!c.ok) continue;
    auto block = platform::Block::in_memory();
    ASSERT_TRUE(launcher::fill_block(s, block->settings(), error)) << error;
    EXPECT_EQ(block->settings().draw_option(), c.token);
  }
  // Without one in the file, the default goes into the block.
  launcher::InstallationSettings s;
  auto block = platform::Block::in_memory();
  std::string error;
  ASSERT_TRUE(launcher::fill_block(s, block->settings(), error)) << error;
  EXPECT_EQ(block->settings().draw_option(), platform::kDefaultDrawOption);
}

TEST(Installation, InitRefusesAFolderThatCannotBeWrittenDown) {
  test_support::TempDir dir("kedge_init");
  std::string message;
  EXPECT_FALSE(launcher::init_installation(dir.str(), "/srv/two\nlines", message));
  EXPECT_NE(message.find("line end"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KEDGE.INI"));
}

TEST(SettingsFile, TheCompsDatabaseIsAFileOrAServerAddress) {
  struct Case {
    const char* value;
    const char* error;  // empty: taken
  } cases[] = {
      {"postgresql://db.office/comps", ""},
      {"postgres:///comps?host=/run/postgresql", ""},
      {"postgresql://ann@db.office:5432/comps", ""},
      {"/home/me/COMPS.DB", "F line 4: [comps] database: must be empty (COMPS.DB in dat_path) or a server address"},
      {"postgresql://ann:secret@db.office/comps", "F line 4: [comps] database: holds a password; put it in ~/.pgpass"},
      {"postgresql://db.office/comps?password=secret", "F line 4: [comps] database: holds a password"},
  };
  for (const Case& c : cases) {
    launcher::InstallationSettings s;
    std::string error;
    const std::string text = "[drives]\nC = /x\n[comps]\ndatabase = " + std::string(c.value) + "\n";
    EXPECT_EQ(launcher::parse_settings(text, "F", s, error), std::string(c.error).empty()) << c.value;
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    if (!error.empty()) continue;
    EXPECT_EQ(s.comps_database, c.value);
    EXPECT_EQ(launcher::table_environment(s).at("KEDGE_COMPS_DATABASE"), c.value);
    launcher::InstallationSettings back;
    ASSERT_TRUE(launcher::parse_settings(launcher::render_settings(s), "F", back, error)) << error;
    EXPECT_EQ(back.comps_database, c.value);
  }
  launcher::InstallationSettings s;
  std::string error;
  EXPECT_FALSE(launcher::parse_settings("[drives]\nC = /x\n[comps]\nfile = X\n", "F", s, error));
  EXPECT_EQ(error, "F line 4: [comps] file: only database = is known here");
}
