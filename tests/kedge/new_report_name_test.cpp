// Ins in the file selector: a new report by name, and what an existing name asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "console/console.h"
#include "kedge/file_selector.h"
#include "platform/block.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "runtime/settings_file.h"
#include "support/temp_dir.h"

namespace {

// Keeps row 23 as it stands at every key wait.
class PromptWatch : public platform::Headless {
 public:
  using Headless::Headless;
  uint16_t read_key() override {
    prompts.push_back(row_text(23));
    return Headless::read_key();
  }
  std::vector<std::string> prompts;
};

class NewReportName : public ::testing::Test {
 protected:
  NewReportName() : block(platform::Block::in_memory()), screen(video), con(screen, block->settings()) {
    std::filesystem::create_directories(dir.path() / "DATA");
    std::ofstream(dir.path() / "DATA" / "SMITH.RPT") << "x";
    std::string error;
    EXPECT_TRUE(launcher::fill_block(launcher::default_settings(dir.str()), block->settings(), error)) << error;
    fs.map_drive('C', dir.str());
    fs.set_current_drive('C');
  }

  // Ins, the name, Enter, then the answers; nullopt when KEDGE is left.
  std::optional<std::string> create(const std::string& typed, std::initializer_list<uint16_t> then) {
    screen.push_key(key::Ins);
    screen.push_text(typed);
    screen.push_key(key::Enter);
    screen.push_keys(then);
    return launcher::run_file_selector(con, fs);
  }
  bool asked() const {
    for (const std::string& row : screen.prompts)
      if (row.find("SMITH exists. Open it <Y/N>? N") != std::string::npos) return true;
    return false;
  }

  test_support::TempDir dir{"new_report"};
  std::unique_ptr<platform::Block> block;
  platform::Video video;
  PromptWatch screen;
  console::Console con;
  platform::DosFs fs;
};

TEST_F(NewReportName, ANewNameIsTakenAtOnce) {
  EXPECT_EQ(create("jones", {}), "JONES");
  EXPECT_FALSE(asked());
}

TEST_F(NewReportName, AnExistingNameAsksAndEnterKeepsTheSelector) {
  // Enter takes the default N: back in the list, which Esc Y then leaves.
  EXPECT_EQ(create("smith", {key::Enter, key::Esc, 'y'}), std::nullopt);
  EXPECT_TRUE(asked());
}

TEST_F(NewReportName, AnExistingNameOpensOnYes) {
  EXPECT_EQ(create("Smith", {'y'}), "SMITH");
  EXPECT_TRUE(asked());
  EXPECT_EQ(screen.row_text(23).find("exists"), std::string::npos);  // the question is cleared
}

}  // namespace
