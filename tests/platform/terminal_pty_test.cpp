// The terminal backend driven through a pseudo-terminal: what it writes is read
// back from the master side and played on a small screen model.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "platform/terminal.h"
#include "support/screen_model.h"

namespace {

using platform::kColumns;
using platform::kRows;
using test_support::ScreenModel;

// The terminal works on the slave end while a thread keeps emptying the master end, so that a
// large draw cannot block on a full pty buffer. The thread and the test share output_ and
// received_ under mutex_; tests fetch the bytes with take() and play them on model_.
class TerminalPty : public testing::Test {
 protected:
  void SetUp() override {
    winsize ws{};
    ws.ws_row = kRows;
    ws.ws_col = kColumns;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
    reader_ = std::thread([this] {
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        // The wait is cut at 10 ms so that the loop looks at stop_ again; a read that blocked
        // would leave TearDown hanging in join.
        if (poll(&p, 1, 10) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        output_.append(buf, static_cast<size_t>(n));
        received_ += n;
      }
    });
  }

  // The order matters: the terminal writes its restoring sequences as it goes, so the slave must
  // still be open and the reader still running. The reader must have ended before the master it
  // reads from is closed.
  void TearDown() override {
    terminal_.reset();
    stop_ = true;
    reader_.join();
    ::close(master_);
    ::close(slave_);
  }

  // The third setting asks for monochrome; with it off, this terminal name gives Colour16, which
  // expect_in_step counts on.
  platform::Terminal& open(platform::TerminalSettings settings = {"xterm-256color", "", false, 50}) {
    terminal_ = std::make_unique<platform::Terminal>(video_, slave_, slave_, settings);
    return *terminal_;
  }

  // Everything written since the last call: as many bytes as the terminal
  // reports written, or, once it is gone, everything up to the marker.
  std::string take(const std::string& marker = {}) {
    using namespace std::chrono;
    const long expected = terminal_ ? terminal_->bytes_written() : -1;
    const auto start = steady_clock::now();
    for (;;) {
      {
        // The lock covers only the look at the buffer and is released before the sleep, or the
        // reader could not add the bytes waited for.
        std::lock_guard<std::mutex> lock(mutex_);
        const bool done = expected >= 0 ? received_ >= expected : output_.find(marker) != std::string::npos;
        // After five seconds whatever has come is returned, so lost output shows as a failed
        // expectation and not as a test that hangs.
        if (done || steady_clock::now() - start > seconds(5)) {
          std::string out;
          out.swap(output_);
          return out;
        }
      }
      std::this_thread::sleep_for(milliseconds(1));
    }
  }

  void type(const std::string& bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

  void resize(int cols, int rows) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
    // A handler has run by the time raise returns, so the next call on the terminal can already
    // act on the new size.
    raise(SIGWINCH);  // the test is not in the pty's session, so no one else sends it
  }

  // The screen shows every cell of video memory (colour terminal).
  void expect_in_step(const std::string& written) {
    // The model carries on from the bytes played before, so a test that throws away a change with
    // take() can no longer use it for later partial draws.
    model_.play(written);
    EXPECT_EQ(model_.differences(video_, platform::ColourStyle::Colour16), "");
  }

  // Declared before terminal_, which keeps drawing from it, so that it is destroyed after it.
  platform::Video video_;
  std::unique_ptr<platform::Terminal> terminal_;
  ScreenModel model_;
  int master_ = -1, slave_ = -1;

 private:
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string output_;
  // Counts all bytes since SetUp and is not reset when take() empties output_, because
  // bytes_written() is a running total too.
  long received_ = 0;
};

// Tests below rely on this layout: the title text in row 2 and a field of 20 reverse cells in row
// 10, columns 30 to 49.
void fill_form(platform::Video& v) {
  v.scroll(0, 0, 24, 79, 0, 0x1F);
  for (int c = 0; c < kColumns; ++c) v.ch(0, c) = 0xCD, v.attr(0, c) = 0x1E;
  const std::string title = "SMALL RESIDENTIAL INCOME PROPERTY";
  for (size_t i = 0; i < title.size(); ++i) v.ch(2, 20 + static_cast<int>(i)) = static_cast<uint8_t>(title[i]);
  for (int c = 30; c < 50; ++c) v.ch(10, c) = '_', v.attr(10, c) = 0x70;
}

TEST_F(TerminalPty, FullDrawThenOnlyTheChangedCells) {
  platform::Terminal& t = open();
  fill_form(video_);
  t.present();
  const std::string full = take();
  EXPECT_NE(full.find("\x1b[?1049h"), std::string::npos);
  expect_in_step(full);

  video_.ch(12, 40) = 'X';
  t.present();
  const std::string one = take();
  EXPECT_LT(one.size(), 30u) << testing::PrintToString(one);
  expect_in_step(one);

  const std::string field = "1234 Main Street";
  for (size_t i = 0; i < field.size(); ++i) video_.ch(10, 30 + static_cast<int>(i)) = static_cast<uint8_t>(field[i]);
  t.present();
  const std::string twenty = take();
  // The 16 typed characters leave at most 23 bytes for moves and colours, so the cells must go out
  // as one run and not each with its own move.
  EXPECT_LT(twenty.size(), 40u) << testing::PrintToString(twenty);
  expect_in_step(twenty);

  t.present();
  EXPECT_EQ(take(), "");  // nothing changed, nothing sent
}

TEST_F(TerminalPty, RandomChangesKeepTheScreenInStep) {
  platform::Terminal& t = open();
  std::mt19937 random(7);
  fill_form(video_);
  t.present();
  expect_in_step(take());
  for (int round = 0; round < 30; ++round) {
    test_support::scramble(video_, random, 40);
    t.present();
    SCOPED_TRACE("round " + std::to_string(round));
    expect_in_step(take());
    EXPECT_EQ(model_.row, video_.cursor_row);
    EXPECT_EQ(model_.col, video_.cursor_col);
  }
}

TEST_F(TerminalPty, OutputWaitsForTheNextKeyWait) {
  platform::Terminal& t = open();
  t.present();
  take();
  video_.ch(5, 5) = 'A';
  video_.ch(6, 6) = 'B';
  // The beep is held back like the two cells. The wait for a key sends all three, even when it is
  // told to wait 0 ms.
  t.beep();
  EXPECT_EQ(take(), "");
  EXPECT_FALSE(t.wait_key_ready(0));
  const std::string out = take();
  EXPECT_NE(out.find('A'), std::string::npos);
  EXPECT_NE(out.find('B'), std::string::npos);
  EXPECT_NE(out.find('\a'), std::string::npos);
}

TEST_F(TerminalPty, CursorShapeAndVisibility) {
  platform::Terminal& t = open();
  // The shape comes from the cursor's scan lines: 0 to 7 fill the cell and give a block, 6 to 7
  // give an underline, and start 15 with end 0 hides it.
  video_.cursor_start = 0, video_.cursor_end = 7;
  t.present();
  std::string out = take();
  EXPECT_NE(out.find("\x1b[1 q"), std::string::npos);  // block
  EXPECT_NE(out.find("\x1b[?25h"), std::string::npos);
  video_.cursor_start = 15, video_.cursor_end = 0;
  t.present();
  EXPECT_NE(take().find("\x1b[?25l"), std::string::npos);
  video_.cursor_start = 6, video_.cursor_end = 7;
  video_.cursor_row = 23, video_.cursor_col = 12;
  t.present();
  model_.play(out + take());
  EXPECT_EQ(model_.cursor_shape, "\x1b[3 q");  // underline
  EXPECT_TRUE(model_.cursor_visible);
  EXPECT_EQ(model_.row, 23);
  EXPECT_EQ(model_.col, 12);
}

TEST_F(TerminalPty, KeysArriveAsBiosCodes) {
  platform::Terminal& t = open();
  termios now{};
  ASSERT_EQ(tcgetattr(slave_, &now), 0);
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG), 0u);  // Ctrl-C is a key, not a signal

  // In order: Ctrl-F1, a, Ctrl-C, Alt-F6, then Ctrl-O c 6, a typed prefix that makes Ctrl-F6. The
  // literal is split before c6 because a hex escape would take those digits as its own.
  type(
      "\x1b[1;5P"
      "a\x03\x1b[17;3~\x0f"
      "c6");
  for (uint16_t expected : {key::CtrlF1, uint16_t('a'), uint16_t(3), key::AltF6, key::CtrlF6})
    EXPECT_EQ(t.read_key(), expected);
  EXPECT_FALSE(t.key_ready());

  // A lone Esc comes through on its own after the short wait, without a
  // further key: what is typed after it is keys of its own, not its sequence.
  type("\x1b");
  EXPECT_EQ(t.read_key(), key::Esc);
  type("[A");
  EXPECT_EQ(t.read_key(), uint16_t('['));
  EXPECT_EQ(t.read_key(), uint16_t('A'));

  type("\x1b[A");
  // Neither the wait nor key_ready takes the key; it stays queued until read_key.
  EXPECT_TRUE(t.wait_key_ready(1000));
  EXPECT_TRUE(t.key_ready());
  EXPECT_EQ(t.read_key(), key::Up);
  EXPECT_FALSE(t.wait_key_ready(20));
}

TEST_F(TerminalPty, TooSmallShowsAMessageUntilLargeEnough) {
  platform::Terminal& t = open();
  fill_form(video_);
  t.present();
  take();

  resize(60, 20);
  EXPECT_FALSE(t.wait_key_ready(0));
  const std::string message = take();
  EXPECT_NE(message.find("The terminal is too small: 60 x 20."), std::string::npos) << message;
  EXPECT_NE(message.find("Please make it at least 80 x 25."), std::string::npos);
  EXPECT_EQ(message.find("SMALL RESIDENTIAL"), std::string::npos);
  EXPECT_TRUE(t.too_small());

  type("q");  // typed where nobody sees the screen: dropped
  // Waits until the q has really been read while the screen is too small. Otherwise it could still
  // lie in the pty after the resize and arrive as a key.
  const long before = t.bytes_read();
  while (t.bytes_read() == before) EXPECT_FALSE(t.wait_key_ready(5));
  video_.ch(1, 1) = 'Z';
  t.present();
  EXPECT_EQ(take(), "");

  resize(100, 30);
  EXPECT_FALSE(t.wait_key_ready(0));
  // The model has played nothing so far in this test, so the redraw must bring the whole form,
  // with the Z written while the message was up.
  expect_in_step(take());
  type("r");
  // Getting r first proves that the q was dropped and not just delayed.
  EXPECT_EQ(t.read_key(), 'r');
}

TEST_F(TerminalPty, DestructionRestoresTheTerminal) {
  termios before{};
  ASSERT_EQ(tcgetattr(slave_, &before), 0);
  open().present();
  take();
  terminal_.reset();
  // With the terminal gone there is no byte count to wait for, so the switch back from the
  // alternate screen serves as the marker. The other sequences must come before it, since take()
  // may return as soon as it is seen.
  const std::string out = take("\x1b[?1049l");
  for (const char* seq : {"\x1b[0m", "\x1b[?25h", "\x1b[0 q", "\x1b[?7h", "\x1b[?1049l"})
    EXPECT_NE(out.find(seq), std::string::npos) << testing::PrintToString(std::string(seq));
  termios after{};
  ASSERT_EQ(tcgetattr(slave_, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
}

TEST_F(TerminalPty, SuspendHandsTheTerminalOverAndResumeRedraws) {
  platform::Terminal& t = open();
  fill_form(video_);
  t.present();
  expect_in_step(take());
  t.suspend();
  EXPECT_NE(take().find("\x1b[?1049l"), std::string::npos);
  termios cooked{};
  tcgetattr(slave_, &cooked);
  EXPECT_NE(cooked.c_lflag & ICANON, 0u);
  t.resume();
  EXPECT_EQ(take(), "");  // nothing until the program draws
  t.present();
  const std::string back = take();
  EXPECT_NE(back.find("\x1b[?1049h"), std::string::npos);
  // Another program may have written on the screen in the meantime, so the redraw is played on a
  // blank model and may not count on anything sent before the suspend.
  ScreenModel fresh;
  fresh.play(back);
  EXPECT_EQ(fresh.differences(video_, platform::ColourStyle::Colour16), "");
}

TEST_F(TerminalPty, MonochromeTerminalUsesModeSeven) {
  platform::Terminal& t = open({"xterm-256color", "", true, 50});
  EXPECT_EQ(t.colour_style(), platform::ColourStyle::Mono);
  EXPECT_EQ(video_.mode, 7);
  video_.ch(0, 0) = 'H', video_.attr(0, 0) = 0x00;  // invisible
  video_.ch(0, 1) = 'U', video_.attr(0, 1) = 0x01;  // underline
  t.present();
  model_.play(take());
  EXPECT_EQ(model_.differences(video_, platform::ColourStyle::Mono), "");
  // The H stays in video memory, but attribute 0x00 is invisible in monochrome, so a space is what
  // reaches the screen.
  EXPECT_EQ(model_.cells[0].glyph, " ");
}

TEST_F(TerminalPty, ClosedTerminalEndsTheProgram) {
  platform::Terminal& t = open();
  ::close(master_);
  master_ = ::open("/dev/null", O_RDONLY);  // keeps TearDown's close harmless
  EXPECT_THROW(t.read_key(), platform::InputClosed);
}

TEST(TerminalOpen, WithoutATerminalGivesTheMessage) {
  const int saved = dup(STDIN_FILENO);
  const int null = ::open("/dev/null", O_RDONLY);
  dup2(null, STDIN_FILENO);
  platform::Video video;
  const platform::TerminalOpening opening = platform::open_terminal(video);
  // Standard input is put back before anything is checked, so the tests that follow in this
  // process get the real one.
  dup2(saved, STDIN_FILENO);
  ::close(null);
  ::close(saved);
  EXPECT_EQ(opening.terminal, nullptr);
  EXPECT_EQ(opening.error, "This program needs a terminal (at least 80 x 25).");
}

}  // namespace
