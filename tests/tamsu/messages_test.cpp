// The message boxes, the two questions, the information screen and the
// diagnostic switch, on the headless console.
#include "tamsu/menus/messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "runtime/program.h"
#include "runtime/program_install.h"
#include "tamsu/menus/diagnostics.h"
#include "tamsu/menus/dialogues.h"

namespace {

// Plays keys to the message boxes, questions and diagnostic screens and checks what they show.
// Every key read stores a dump of the screen, so a test can look at a box as it stood while
// waiting, although it is gone when the call returns. Keys pushed through keys count as typed
// ahead, and the questions throw them away; those given to console::push_keys stay. Tests without
// a keyboard set the headless option and install the headless dialogue over the screen one.
class Messages : public ::testing::Test {
 protected:
  Messages() {
    auto backend = std::make_unique<velda_test::WatchedKeys>(video);
    // Taken before the move, since the Program owns the backend from then on.
    keys = backend.get();
    program = std::make_unique<frame::Program>(std::move(backend));
    ctx = std::make_unique<tamsu::PrintContext>(*program);
    tamsu::install_screen_dialogue(*ctx);
    keys->on_read = [this](long) { screens.push_back(keys->dump()); };
  }
  // A dumped row is 80 columns and a line end, so row 10 starts at 810. A screen that was never
  // stored makes at() throw.
  std::string row(size_t screen, int r) const { return screens.at(screen).substr(static_cast<size_t>(r) * 81, 80); }

  // The order of these members matters: the backend uses video and ctx uses program, and members
  // are destroyed from the last to the first.
  platform::Video video;
  velda_test::WatchedKeys* keys = nullptr;
  std::unique_ptr<frame::Program> program;
  std::unique_ptr<tamsu::PrintContext> ctx;
  std::vector<std::string> screens;  // the screen at every key read
};

// The prefix takes 9 characters and the full stop 1, which leaves room for 290 of the 400 x.
TEST(MessageText, IsCutToFitTheBuffer) {
  const std::string text = tamsu::message_text(tamsu::MessageKind::warning, std::string(400, 'x'));
  EXPECT_EQ(text.size(), 300u);
  EXPECT_EQ(text.substr(0, 10), "WARNING: x");
  EXPECT_EQ(text.back(), '.');
}

// The blank at a break is dropped, even when it stands right after column 68. With no blank to
// break at, the word is cut at 68. In the third text the whole would be 72 wide, so it breaks
// after "two".
TEST(WrapMessage, BreaksAtTheLastBlankWithinSixtyEightColumns) {
  const std::string a(68, 'a');
  EXPECT_EQ(tamsu::wrap_message(a + " next"), (std::vector<std::string>{a, "next"}));
  EXPECT_EQ(tamsu::wrap_message(a + "bc"), (std::vector<std::string>{a, "bc"}));
  EXPECT_EQ(tamsu::wrap_message("one two " + std::string(64, 'b')),
            (std::vector<std::string>{"one two", std::string(64, 'b')}));
}

TEST_F(Messages, AThreeLineWarningFillsRowsTenToFourteen) {
  keys->push_keys({'x', key::F1, key::Enter});
  // The box starts at column 5, so it covers the second half of this word and has to give it back
  // on closing.
  console::put_text(ctx->con(), 12, 0, "underneath", 11);
  // With its prefix the first word is 64 wide and the second no longer fits in 68; the second and
  // third together would be 81. So each gets its own row, and the first is padded with 4 blanks.
  const std::string text = std::string(55, 'w') + " " + std::string(60, 'v') + " " + std::string(20, 'x');
  tamsu::warning(*ctx, text);
  EXPECT_EQ(keys->beeps(), 2);  // the box, then 'x'; F1 is passed over
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(row(0, 10).substr(5, 70),
            "\xda" + std::string(25, '\xc4') + " Warning Message " + std::string(26, '\xc4') + "\xbf");
  EXPECT_EQ(row(0, 11).substr(6, 68), "WARNING: " + std::string(55, 'w') + std::string(4, ' '));
  EXPECT_EQ(row(0, 12).substr(6, 61), std::string(60, 'v') + " ");
  EXPECT_EQ(row(0, 13).substr(6, 22), std::string(20, 'x') + ". ");
  EXPECT_EQ(row(0, 14).substr(5, 70),
            "\xc0" + std::string(21, '\xc4') + " Press RETURN to continue " + std::string(21, '\xc4') + "\xd9");
  // Two borders and three rows of text end at row 14, so the row below is untouched.
  EXPECT_EQ(row(0, 15).substr(5, 3), "   ");
  EXPECT_EQ(video.attr(11, 6), video.attr(12, 70));   // the text in the box colour
  EXPECT_EQ(keys->text_at(12, 0, 10), "underneath");  // restored
}

TEST_F(Messages, AnInformationBoxClosesOnlyOnReturn) {
  // 22 is Ctrl-V, which closes an error box but not this one, hence two reads.
  keys->push_keys({22, key::Enter});
  tamsu::info(*ctx, "note");
  EXPECT_EQ(screens.size(), 2u);
  EXPECT_EQ(row(0, 11).substr(6, 20), "INFORMATIONAL: note.");
}

TEST_F(Messages, AnErrorBoxClosesOnCtrlVAndEndsTamsuWithCode0) {
  keys->push_keys({'a', 22});
  // error() leaves by throwing ProgramExit, so the end of the program can be caught here and its
  // code checked.
  try {
    tamsu::error(*ctx, "bad");
    FAIL() << "error() returned";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(row(0, 11).substr(6, 12), "ERROR: bad. ");
}

TEST_F(Messages, AskStopTakesReturnYF3AndN) {
  struct Answer {
    uint16_t key;
    bool yes;
  };
  for (Answer a : {Answer{key::Enter, true}, Answer{'y', true}, Answer{key::F3, true}, Answer{'n', false}}) {
    // Keys typed before the question are thrown away; the pushed answer stays.
    keys->push_key('N');
    // 'q' is no answer and is passed over. If the typed 'N' were kept, the three questions
    // expecting yes would return false.
    console::push_keys(ctx->con(), {'q', a.key});
    EXPECT_EQ(tamsu::ask_stop(*ctx), a.yes) << a.key;
  }
  EXPECT_EQ(row(0, 24).substr(0, 30), "Do you want to stop. Y/N <Y> _");
  // The question is wiped from the bottom line once it is answered.
  EXPECT_EQ(keys->text_at(24, 0, 30), std::string(30, ' '));
}

TEST_F(Messages, HitReturnWaitsForReturn) {
  keys->push_key('z');  // typed before: thrown away
  console::push_keys(ctx->con(), {'a', key::Enter});
  tamsu::hit_return(*ctx);
  EXPECT_EQ(row(0, 24).substr(65, 14), "* Hit RETURN *");
  // The one beep is for 'a'; the 'z' thrown away makes none.
  EXPECT_EQ(keys->beeps(), 1);
}

TEST_F(Messages, WithoutAKeyboardAMenuReadsItsPushedKeysThenF3) {
  ctx->options.headless = true;
  tamsu::install_headless_dialogue(*ctx);
  console::push_keys(ctx->con(), {'B', '2'});
  EXPECT_EQ(tamsu::menu_key(*ctx), 'B');
  EXPECT_EQ(tamsu::menu_key(*ctx), '2');
  // With the pushed keys used up, F3 comes back instead of a wait, and ask_stop and hit_return
  // return at once too.
  EXPECT_EQ(tamsu::menu_key(*ctx), key::F3);
  EXPECT_TRUE(tamsu::ask_stop(*ctx));
  tamsu::hit_return(*ctx);
}

TEST_F(Messages, TheInformationScreenListsVersionsAndKeys) {
  ctx->report_size = 1234;
  // If this key were not thrown away, it would be read and stored as a screen of its own, and
  // screens[1] would not be the second call's.
  keys->push_key('z');
  console::push_keys(ctx->con(), {key::Enter});
  tamsu::report_filesize(*ctx);
  EXPECT_EQ(row(0, 0).substr(0, 24), "Release version: 1.63.??");
  EXPECT_EQ(row(0, 1).substr(0, 76), "Code version: 1.6U  Pageing: NOT ACTIVE  Expando: NOT ACTIVE  Hard_replace: ");
  EXPECT_EQ(row(0, 6).substr(8, 14), "\?\?\?\?\?\?  071387");
  EXPECT_NE(screens[0].find("report_filesize: 1234"), std::string::npos);
  EXPECT_EQ(screens[0].find("SPECIAL KEYS:"), std::string::npos);
  EXPECT_NE(screens[0].find("   ALT-C Configuration checking toggle (on/off)."), std::string::npos);
  ctx->st.diag_mode = true;
  keys->push_key('z');
  console::push_keys(ctx->con(), {key::Enter});
  tamsu::report_filesize(*ctx);
  EXPECT_NE(screens[1].find("   ALT-U  Heap Walk."), std::string::npos);
}

TEST_F(Messages, TheHeapWalkEndsOk) {
  ctx->st.diag_mode = true;
  // The walk stops for a key twice, and its end is on the second screen.
  keys->push_keys({'a', 'b'});
  EXPECT_TRUE(tamsu::diagnostic_key(*ctx, key::AltU));
  EXPECT_NE(screens[1].find("OK - end of heap"), std::string::npos);
  EXPECT_NE(screens[1].find("total heap size takeup."), std::string::npos);
}

TEST_F(Messages, CtrlDShowsTheConfigurationsTheItemsAndThePrinter) {
  ctx->st.diag_mode = true;
  ctx->pcd.configs_in_use = 1;
  // Entry 0 is listed as pconfig[1], because the dump counts from 1.
  ctx->pcd.pconfig[0] = {1, 0, 2, 3, "Text file", "C:\\PRINT.TXT"};
  ctx->items[0] = {"Complete report", "", true, 1};  // no PAK to list
  ctx->printer.name = "Text file";
  ctx->printer.commands[tamsu::lf_cmd] = {"C\n", 0, 0};
  // Without a keyboard the dump screens are text on stderr.
  ctx->options.headless = true;
  tamsu::install_headless_dialogue(*ctx);
  testing::internal::CaptureStderr();
  // 4 is the code of Ctrl-D.
  EXPECT_TRUE(tamsu::diagnostic_key(*ctx, 4));
  const std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("\n# of printers = 1   current = 1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\npconfig[1] =  1   0   2   3  <Text file                > >C:\\PRINT.TXT"), std::string::npos)
      << out;
  // A flag is shown as its character and then its code, 70 for 'F'.
  EXPECT_NE(out.find("\nst.stage_f  = 'F' 70."), std::string::npos) << out;
  EXPECT_NE(out.find("A = <Complete report     > <                    > printer 1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n14 0   0   0 0"), std::string::npos) << out;
}

TEST_F(Messages, AltSShowsTheBannerToTheShellAndComesBack) {
  ctx->st.diag_mode = true;
  const char* kept = std::getenv("SHELL");
  // Copied because setenv may overwrite what getenv's pointer refers to.
  const std::string shell = kept ? kept : "";
  // This program ends at once, so the test needs nobody to type EXIT.
  setenv("SHELL", "/bin/true", 1);
  EXPECT_TRUE(tamsu::diagnostic_key(*ctx, key::AltS));
  if (kept)
    setenv("SHELL", shell.c_str(), 1);
  else
    unsetenv("SHELL");
  EXPECT_EQ(keys->child_screen(), "DOS SHELL. Use EXIT to get back to print.\n");
  EXPECT_EQ(keys->row_text(0).substr(0, 41), "DOS SHELL. Use EXIT to get back to print.");
}

TEST_F(Messages, DiagnosticKeysNeedDiagnosticMode) {
  EXPECT_FALSE(tamsu::diagnostic_key(*ctx, 4));
  EXPECT_FALSE(tamsu::diagnostic_key(*ctx, key::Alt7));
  ctx->st.diag_mode = true;
  EXPECT_TRUE(tamsu::diagnostic_key(*ctx, key::Alt7));
  EXPECT_TRUE(ctx->st.trace);
  EXPECT_TRUE(tamsu::diagnostic_key(*ctx, key::Alt2));
  EXPECT_EQ(ctx->con().settings.colour(1), 0x1c);
}

TEST_F(Messages, Typing254QJXTogglesDiagnosticModeAndUnlocks) {
  tamsu::DiagnosticSwitch sw;
  // The small letters are the locked states; the sequence must turn them into 'D' and 'N'.
  ctx->st.stage_f = 'd';
  ctx->st.copies_f = 'l';
  for (uint16_t k : {uint16_t(254), uint16_t('q'), uint16_t('J'), uint16_t('x')}) EXPECT_TRUE(sw.feed(*ctx, k));
  EXPECT_TRUE(ctx->st.diag_mode);
  EXPECT_EQ(ctx->st.stage_f, 'D');
  EXPECT_EQ(ctx->st.copies_f, 'N');
  // 255 opens the sequence as well as 254, and the letters count in either case. Switching the
  // mode off does not lock the flags again.
  for (uint16_t k : {uint16_t(255), uint16_t('Q'), uint16_t('j'), uint16_t('X')}) sw.feed(*ctx, k);
  EXPECT_FALSE(ctx->st.diag_mode);
  EXPECT_EQ(ctx->st.stage_f, 'D');
  // Outside a sequence a letter is not taken, so it is left to the caller. Once 254 has opened
  // one, even the wrong 'z' is taken, with a beep, and the mode stays off.
  EXPECT_FALSE(sw.feed(*ctx, 'q'));
  EXPECT_TRUE(sw.feed(*ctx, 254));
  EXPECT_TRUE(sw.feed(*ctx, 'z'));
  EXPECT_EQ(keys->beeps(), 1);
  EXPECT_FALSE(ctx->st.diag_mode);
}

}  // namespace
