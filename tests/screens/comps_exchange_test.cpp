/*
 * Runs the comparables exchange and the other hand-over keys against hooks that do no real work.
 * Saving, the child program and the reload each append to one log, so a test checks both which
 * steps ran and in what order. Answers are queued on the headless console before the call; a
 * prompt that finds the queue empty throws platform::OutOfKeys and stays on screen to be read. A
 * result equal to the field passed in means nothing was handed over, while -1 comes with save_flag
 * set.
 */
#include "screens/comps_exchange.h"
#include "screens/handover_keys.h"

#include <vector>

#include "commands_fixture.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"

using namespace screens;
using report::SaveResult;

class CompsExchangeTest : public GridTest {
 protected:
  CompsExchangeTest() {
    set_byte(platform::setting_at::comps_child, 1);
    show_market(2);
    state.screen = ctx.pos.screen;
    state.grid_column = 2;
    state.report_name = "SMITH";
    hooks.form_header = "URA:";
    hooks.report_name = "SMITH";
    hooks.report_path = "C:\\SMITH.RPT";
    hooks.save = [this] {
      log.push_back("save");
      return save_result;
    };
    // Joins the arguments with single spaces, so one log entry holds the whole command line, such
    // as "korda.exe SMITH -A".
    hooks.run_child = [this](const std::vector<std::string>& argv) {
      std::string line;
      for (const auto& a : argv) line += (line.empty() ? "" : " ") + a;
      log.push_back(line);
    };
    // Counts down on each call: with present_after at 2 it answers false, false, then true, and
    // stays true from there on.
    hooks.report_present = [this] { return present_after-- <= 0; };
    hooks.reload = [this] {
      log.push_back("reload");
      return reload_ok;
    };
  }
  int run(uint16_t key, int field = 40) { return comps_exchange(ctx, state, field, key, save_flag, hooks); }

  screens::ScreenState state;
  CompsExchange hooks;
  std::vector<std::string> log;
  SaveResult save_result = SaveResult::saved;
  int present_after = 0;
  bool reload_ok = true;
  bool save_flag = false;
};

TEST_F(CompsExchangeTest, ImportAndExportAsChild) {
  headless.push_key(key::Enter);
  EXPECT_EQ(run(key::AltC), 40);
  EXPECT_EQ(log, (std::vector<std::string>{"save", "korda.exe SMITH", "reload"}));
  EXPECT_EQ(headless.text_at(0, 75, 5), "SMITH");  // the screen is drawn again
  EXPECT_FALSE(save_flag);

  log.clear();
  present_after = 2;  // the data disk is back only after two keys
  // The 'y' confirms the export; each 'x' answers one reinsert prompt, which keys_left() at 0
  // confirms below.
  headless.push_keys({'y', 'x', 'x'});
  EXPECT_EQ(run(key::AltE), 40);
  EXPECT_EQ(log, (std::vector<std::string>{"save", "korda.exe SMITH -A", "reload"}));
  EXPECT_EQ(headless.keys_left(), 0u);
}

TEST_F(CompsExchangeTest, ReinsertPrompt) {
  present_after = 1;
  headless.push_key('y');
  // The only queued key goes to the confirmation, so the reinsert prompt runs out of keys and can
  // be read from the screen.
  EXPECT_THROW(run(key::AltC), platform::OutOfKeys);
  EXPECT_EQ(headless.text_at(12, 25, 30), std::string(kReinsertText));
  EXPECT_EQ(headless.text_at(13, 27, 26), std::string(kStrikeKeyText));
  EXPECT_EQ(headless.attr_at(12, 25), attr(9));
}

TEST_F(CompsExchangeTest, CasesThatRunNothing) {
  struct Case {
    const char* name;
    std::string_view header;
    int screen;
    uint8_t child;
    std::vector<uint16_t> keys;
    int result;
    bool save_flag;
  };
  // Only the declined case queues a key. In the others an unexpected question would throw
  // OutOfKeys, so they also prove that nothing is asked.
  const Case cases[] = {
      {"declined", "URA:", 14, 1, {'n'}, 40, false},
      {"this form has no comparables program", "1025:", 14, 1, {}, 40, false},
      {"outside a grid", "URA:", 0, 1, {}, 40, false},
      {"hand-over through the launcher", "1073:", 14, 0, {}, -1, true},
  };
  for (const auto& c : cases) {
    hooks.form_header = c.header;
    ctx.pos.screen = c.screen;
    set_byte(platform::setting_at::comps_child, c.child);
    save_flag = false;
    for (auto k : c.keys) headless.push_key(k);
    EXPECT_EQ(run(key::AltC), c.result) << c.name;
    EXPECT_EQ(save_flag, c.save_flag) << c.name;
    EXPECT_TRUE(log.empty()) << c.name;
    EXPECT_EQ(headless.keys_left(), 0u) << c.name;
  }
}

TEST_F(CompsExchangeTest, UnsavedReportIsNotExchanged) {
  for (auto result : {SaveResult::write_failed, SaveResult::not_saved}) {
    log.clear();
    save_result = result;
    headless.push_key(key::Enter);
    EXPECT_THROW(run(key::AltC), platform::OutOfKeys);  // the message waits for a key
    EXPECT_EQ(headless.text_at(24, 0, static_cast<int>(kCompsNotRunText.size())), std::string(kCompsNotRunText));
    EXPECT_EQ(log, std::vector<std::string>{"save"});  // neither the program nor the reload
    // The exception left the call halfway, so the console depth is put back by hand before the
    // next pass.
    con.depth = 0;
  }
  // save_result is still not_saved from the last pass. Enter confirms, the space dismisses the
  // message, and the call then returns to field 40.
  headless.push_keys({key::Enter, ' '});
  EXPECT_EQ(run(key::AltC), 40);
}

TEST_F(CompsExchangeTest, FailedReloadEndsTheProgram) {
  reload_ok = false;
  headless.push_key(key::Enter);
  try {
    run(key::AltC);
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.text, "Unable to reload report file:  C:\\SMITH.RPT");
  }
}

TEST_F(CompsExchangeTest, OtherHandOverKeysByForm) {
  struct Case {
    std::string_view header;
    uint16_t key;
    int screen;
    int result;
  };
  const Case cases[] = {
      {"1025:", key::AltM, 14, -1}, {"1025:", key::AltM, 10, -1},  // both grids
      {"1025:", key::AltM, 0, 40},                                 // outside a grid: ignored
      {"1025:", key::AltI, 14, 40}, {"1025:", key::AltR, 14, 40},
      {"URA:", key::AltI, 0, -1},   {"URA:", key::AltR, 0, -1},
      {"1073:", key::AltI, 0, 40},  {"1025:", key::AltC, 14, 40},  // not this routine's key
  };
  for (const auto& c : cases) {
    ctx.pos.screen = c.screen;
    save_flag = false;
    EXPECT_EQ(handover_key(ctx, c.header, 40, c.key, save_flag), c.result) << c.header << " " << c.key;
    // The flag is reset for each case, so it must be set exactly when the key hands over.
    EXPECT_EQ(save_flag, c.result == -1);
  }
}
