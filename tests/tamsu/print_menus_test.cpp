// The main print menu and the configuration menu on an installation: their
// texts, keys, the copies loop with Alt-0, and the locked settings.
#include "tamsu/menus/print_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "recording_port.h"
#include "tamsu/queue/stateline.h"
#include "tamsu_install.h"

namespace {

using tamsu_test::TamsuInstall;

// Settings FINAL, 1, NOQUEUE, NORMAL, SPAWN; `lock` puts LOCK before each.
std::string pcd_with(bool lock) {
  std::string pcd = tamsu_test::kPcd;
  if (lock)
    for (const char* word : {"T FINAL", "T 1", "T NOQUEUE", "T NORMAL", "T SPAWN"}) {
      const size_t at = pcd.find(std::string(word) + "\n");
      pcd.replace(at, 2, "T LOCK ");
    }
  return pcd;
}

// Runs the main menu on report SMITH; each screen is kept as a key is read,
// and the copy status as each copy prints.
struct MenuRun {
  explicit MenuRun(bool locked = false) : install("print_menus") {
    install.write("PAK/vurl.pcd", pcd_with(locked));
    install.write_report("SMITH");
    install.keys->on_read = [this](long) {
      // Keys typed ahead of a question are thrown away, so each group of keys
      // comes only when the one before has been read.
      if (install.keys->keys_left() == 0 && !later.empty()) {
        for (uint16_t k : later.front()) install.keys->push_key(k);
        later.erase(later.begin());
      }
      screens.push_back(install.keys->dump());
    };
  }
  // Groups of keys, each typed when the keys before it are used up.
  void type(std::vector<std::vector<uint16_t>> groups) { later = std::move(groups); }
  void run(tamsu::RunOptions options = {}) {
    code = install.run_tamsu(
        {"SMITH"},
        [this](tamsu::PrintContext& ctx) {
          ctx.hooks.port = std::make_unique<tamsu::NoPrinter>();  // no device in the test installation
          ctx.hooks.run_job = [this](tamsu::PrintContext& c, int, int, int mode) {
            copies += install.keys->text_at(15, 17, 1);
            modes.push_back(mode);
            main_copies += c.st.main_copy;
            return static_cast<int>(modes.size()) == stop_after ? key::Esc : 0;
          };
          ctx.hooks.menu_loop = [this](tamsu::PrintContext& c) {
            tamsu::main_menu(c);
            infinite_after = c.st.infinite_copies;
          };
        },
        options);
  }
  std::string row(size_t screen, int r) const { return screens.at(screen).substr(static_cast<size_t>(r) * 81, 80); }

  TamsuInstall install;
  std::vector<std::vector<uint16_t>> later;
  std::vector<std::string> screens;
  std::vector<int> modes;
  std::string copies, main_copies;
  int stop_after = -1;
  int code = -1;
  char infinite_after = 0;
};

TEST(MainMenu, ShowsItsItemsPromptsStatusAndConfigurations) {
  MenuRun r;
  r.type({{key::Down, key::Esc}, {'Y'}});
  r.run();
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_NE(r.row(0, 0).find("*** MAIN PRINT-MENU [1025 Form] ***"), std::string::npos);
  EXPECT_EQ(r.row(0, 0).substr(73, 7), "1.63.??");
  EXPECT_EQ(r.row(0, 1).substr(5, 22), "C:\\PRINT\\OUT.TXT      ");
  EXPECT_EQ(r.row(0, 1).substr(70, 5), "SMITH");
  EXPECT_EQ(r.row(0, 3).substr(39, 10), "Order NORM");
  EXPECT_EQ(r.row(0, 3).substr(57, 11), "Stage FINAL");
  EXPECT_EQ(r.row(0, 3).substr(70, 8), "Copies 1");
  EXPECT_EQ(r.row(0, 4).substr(3, 27), "Print: A Complete report   ");
  EXPECT_EQ(r.row(0, 5).substr(10, 36), "B Single page menu for above item A.");
  EXPECT_EQ(r.row(0, 14).substr(10, 37), "Press RETURN to process selected PAK.");
  EXPECT_EQ(r.row(0, 15).substr(3, 58), "Enter: _        A-B Select PAK   RETURN Execute   ESC Exit");
  EXPECT_EQ(r.row(0, 15).substr(68, 10), "ALT-H HELP");
  EXPECT_EQ(r.row(0, 17).substr(3, 55), "CURRENT PRINTER CONFIGURATION (PRINTER / FEED / PAPER):");
  EXPECT_EQ(r.row(0, 18).substr(5, 28), "1 Text file / Sheet / Letter");
  // Down selects B, whose prompt names the PAK of its pages.
  EXPECT_EQ(r.row(1, 14).substr(10, 48), "Press RETURN for list of pages from above PAK A.");
  EXPECT_EQ(r.install.keys->attr_at(5, 10), r.install.keys->attr_at(18, 5));  // current colour
}

struct KeyCase {
  const char* name;
  std::vector<std::vector<uint16_t>> keys;
  std::vector<int> modes;
  int beeps;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class MainMenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MainMenuKeys, PrintOrMoveOrBeep) {
  MenuRun r;
  std::vector<std::vector<uint16_t>> groups = GetParam().keys;
  groups.push_back({key::F3});
  groups.push_back({'Y'});
  r.type(groups);
  r.run();
  EXPECT_EQ(r.modes, GetParam().modes);
  EXPECT_EQ(r.install.keys->beeps(), GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuKeys,
    ::testing::Values(KeyCase{"digit_prints_that_many", {{'3'}}, {-2, -2, -2}, 0},
                      KeyCase{"return_prints_default_copies", {{key::Enter}}, {-2}, 0},
                      KeyCase{"caret_is_return", {{'^'}}, {-2}, 0}, KeyCase{"absent_item_beeps", {{'E'}}, {}, 1},
                      KeyCase{"unknown_key_beeps", {{key::F7}}, {}, 1},
                      KeyCase{"up_wraps_to_the_last_item", {{key::Up, '2'}}, {}, 1},
                      KeyCase{"down_wraps_to_the_first", {{key::Down, key::Down, '2'}}, {-2, -2}, 0},
                      KeyCase{"esc_asks_and_no_stays", {{key::Esc}, {'N', '1'}}, {-2}, 0}));

TEST(MainMenu, AltZeroCountsOneToNineOverAndOverUntilStopped) {
  MenuRun r;
  r.stop_after = 20;
  r.type({{key::Alt0, key::F3}, {'Y'}});
  r.run();
  EXPECT_EQ(r.copies, "12345678912345678912");
  EXPECT_EQ(r.main_copies, "12345678012345678012");  // the ninth is recorded as 0
  EXPECT_EQ(r.infinite_after, 'F');
}

TEST(MainMenu, WithoutAKeyboardItEndsAndSaysNothingPrinted) {
  MenuRun r;
  tamsu::RunOptions headless;
  headless.headless = true;
  r.run(headless);
  EXPECT_EQ(r.code, 0);  // F3 with nothing pushed: the user left
  EXPECT_TRUE(r.modes.empty());
}

TEST(ConfigMenu, ChoosingAPrinterLocksTheConfiguration) {
  MenuRun r;
  r.type({{'s', 'p', '2', '1', key::Esc, key::AltC, key::F3}, {'Y'}});
  r.run();
  ASSERT_GE(r.screens.size(), 6u);
  EXPECT_NE(r.row(1, 0).find("*** CONFIGURATION PRINT-MENU [1025 Form] ***"), std::string::npos);
  EXPECT_EQ(r.row(1, 4).substr(5, 28), "1 Text file / Sheet / Letter");
  EXPECT_EQ(r.row(1, 11).substr(3, 25), "MODIFY CONFIGUATION MENU:");
  EXPECT_EQ(r.row(1, 13).substr(3, 25), "ESC.......Exit this menu.");
  EXPECT_EQ(r.row(1, 18).substr(3, 49), "O.........Switch PAK page order (NORM, INV, ALT).");
  EXPECT_EQ(r.row(1, 20).substr(3, 14), "_ Your choice?");
  EXPECT_EQ(r.row(2, 13).substr(3, 36), "_ Enter number of printer to select.");
  EXPECT_EQ(r.install.keys->beeps(), 1);  // there is no configuration 2
  EXPECT_EQ(r.row(4, 10).substr(24, 13), "Config LOCKED");
  EXPECT_EQ(r.row(5, 3).substr(24, 13), "Config LOCKED");       // back in the main menu
  EXPECT_EQ(r.row(6, 3).substr(24, 13), std::string(13, ' '));  // Alt-C turns it off
}

TEST(ConfigMenu, TogglesCopiesStageQueueAndOrder) {
  MenuRun r;
  r.type({{'S', 'C', '5', 'S', 'Q', 'O', 'O', key::Esc, key::F3}, {'Y'}});
  r.run();
  ASSERT_GE(r.screens.size(), 8u);
  const std::string status = r.row(7, 10);
  EXPECT_EQ(status.substr(70, 8), "Copies 5");
  EXPECT_EQ(status.substr(57, 11), "Stage DRAFT");
  EXPECT_EQ(status.substr(51, 4), "Q ON");
  EXPECT_EQ(status.substr(39, 10), "Order ALT ");
}

TEST(ConfigMenu, LockedSettingsAreNotShownAndTheirKeysBeep) {
  MenuRun r(true);
  r.type({{'S', 'C', 'S', 'Q', 'O', key::Esc, key::F3}, {'Y'}});
  r.run();
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_EQ(r.row(1, 14).substr(3, 42), "P.........Change current selected printer.");
  EXPECT_EQ(r.row(1, 15).substr(3, 14), std::string(14, ' '));
  EXPECT_EQ(r.row(1, 16).substr(3, 14), "_ Your choice?");
  EXPECT_EQ(r.row(1, 10).substr(24, 54), std::string(54, ' '));  // no order, queue, stage or copies
  EXPECT_EQ(r.install.keys->beeps(), 4);
}

// A job started by a stateline through the menus, on a printer whose start
// string is "S" and end string "E": a job that begins gets both, a job that
// goes on from a J stateline only the end.
struct Resumed {
  const char* name;
  char function;
  int menu;  // 1: item A of the main menu; 2: its pages in the single page menu
  int block, command;
  const char* log;
};

void PrintTo(const Resumed& r, std::ostream* os) { *os << r.name; }

class StartedByStateline : public ::testing::TestWithParam<Resumed> {};

TEST_P(StartedByStateline, SendsTheStartStringOnlyToAJobThatBegins) {
  const Resumed& c = GetParam();
  TamsuInstall install(std::string("menus_resume_") + c.name);
  std::string pcd = tamsu_test::kFourKinds;
  pcd.replace(pcd.find("C 60\nC 62"), 9, "C 'S'\nC 'E'");
  install.write("PAK/vurl.pcd", pcd);
  install.write("PAK/1025-A.PAK",
                "V 071387\nT Test\nT One\nN 1 1 0 0 0\nC 'a'\n*\nT Two\nN 2 1 0 0 0\nC 'c'\nC 'd'\nC 'e'\n*\n");
  install.write_report("SMITH");
  tamsu::PrintState st;
  st.menu = c.menu;
  st.menu_item = c.menu == 1 ? 'A' : 'B';
  st.cur_block = c.block;
  st.cur_command = c.command;
  st.page_index = c.block;
  st.page_bits = "AA" + std::string(24, '@');  // pages A and B chosen on screen 1
  ASSERT_FALSE(tamsu::build_stateline(st, c.function));
  std::string log;
  tamsu::RunOptions headless;  // the menus end when the typed keys are used up
  headless.headless = true;
  install.run_tamsu(
      {"SMITH", st.stateline},
      [&](tamsu::PrintContext& ctx) { ctx.hooks.port = std::make_unique<tamsu_test::RecordingPort>(ctx, log); },
      headless);
  EXPECT_EQ(log, c.log);
}

// A job that changed the device with D and chained out goes on to that device.
TEST(StartedByStateline, AJobThatGoesOnTakesBackTheDeviceOfItsDCommand) {
  TamsuInstall install("menus_resume_device");
  install.write("PAK/vurl.pcd", tamsu_test::kFourKinds);
  install.write(
      "PAK/1025-A.PAK",
      "V 071387\nT Test\nT One\nN 1 1 0 0 0\nD &DATPATH&D.TXT\nO OUTSIDE.EXE\nE C:\\DATA\\T.TXT &OUTDEV&\n*\n");
  install.write_report("SMITH");
  tamsu::PrintState st;
  st.cur_block = 0;
  st.cur_command = 1;
  st.dev_block = 0;
  st.dev_command = 0;
  ASSERT_FALSE(tamsu::build_stateline(st, 'J'));
  std::string log, device_shown;
  tamsu::RunOptions headless;
  headless.headless = true;
  install.run_tamsu(
      {"SMITH", st.stateline},
      [&](tamsu::PrintContext& ctx) {
        ctx.hooks.port = std::make_unique<tamsu_test::RecordingPort>(ctx, log);
        ctx.hooks.menu_loop = [&](tamsu::PrintContext& c) {
          tamsu::main_menu(c);
          device_shown = c.device_override;
        };
      },
      headless);
  EXPECT_EQ(install.read("DATA/T.TXT"), "C:\\DATA\\D.TXT\n");
  EXPECT_EQ(log, "[>]");  // no start string, and the end string at the end of the job
  EXPECT_EQ(device_shown, "C:\\DATA\\D.TXT");
}

INSTANTIATE_TEST_SUITE_P(Jobs, StartedByStateline,
                         ::testing::Values(Resumed{"c_main_menu", 'C', 1, 0, 0, "[SacdeE]"},
                                           Resumed{"j_main_menu", 'J', 1, 1, 0, "[deE]"},
                                           Resumed{"c_page_menu", 'C', 2, 0, 0, "[SacdeE]"},
                                           Resumed{"j_page_menu", 'J', 2, 1, 0, "[deE]"}),
                         [](const ::testing::TestParamInfo<Resumed>& i) { return std::string(i.param.name); });

}  // namespace
