#include "platform/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/write_all.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Colours, cursor, wrap, then (unless the picture is to stay) a cleared
// alternate screen and the normal one. CAN first ends any sequence that a
// signal may have cut short.
std::string restore_sequence(KeyFamily family, bool to_normal_screen) {
  std::string s = "\x18\x1b[0m";
  if (to_normal_screen) s += "\x1b[H\x1b[2J";
  s += "\x1b[?25h";
  s += family == KeyFamily::LinuxConsole ? "\x1b[?0c" : "\x1b[0 q";
  s += "\x1b[?7h";
  return to_normal_screen ? s + "\x1b[?1049l" : s;
}

}  // namespace

TerminalSettings TerminalSettings::from_environment() {
  TerminalSettings s;
  if (const char* v = std::getenv("TERM")) s.term = v;
  if (const char* v = std::getenv("COLORTERM")) s.colorterm = v;
  const char* no_color = std::getenv("NO_COLOR");
  // Set but empty counts as not set.
  s.no_color = no_color != nullptr && no_color[0] != '\0';
  const char* shared = std::getenv(kScreenSharedEnv);
  s.screen_shared = shared != nullptr && shared[0] != '\0';
  return s;
}

Terminal::Terminal(Video& video, int in_fd, int out_fd, TerminalSettings settings)
    : Backend(video),
      in_fd_(in_fd),
      out_fd_(out_fd),
      settings_(std::move(settings)),
      family_(key_family(settings_.term)),
      style_(choose_colour_style(settings_.term, settings_.colorterm, settings_.no_color)),
      input_(settings_.term, family_, settings_.escape_wait_ms),
      writer_(family_),
      restore_sequence_(restore_sequence(family_, true)),
      keep_sequence_(restore_sequence(family_, false)) {
  // When this fails the tty modes are neither changed nor restored later.
  have_termios_ = tcgetattr(in_fd_, &saved_) == 0;
  if (style_ == ColourStyle::Mono) video_.mode = 7;
  const std::string& on_signal = settings_.screen_shared ? keep_sequence_ : restore_sequence_;
  // Must follow tcgetattr(), whose result it is given, and come before enter(), which arms it.
  signals_ = std::make_unique<TerminalSignals>(TtyRestore{in_fd_, out_fd_, have_termios_, saved_, on_signal});
  query_size();
  enter();
}

Terminal::~Terminal() {
  // While suspended, leave() has already run. Only a launcher that kept its picture up for a child
  // still has the alternate screen to close.
  if (!suspended_) {
    leave(!settings_.screen_shared);
  } else if (settings_.share_screen_with_children && !settings_.screen_shared) {
    // The last program left its picture up; now the normal screen comes back.
    out_ += "\x1b[H\x1b[2J\x1b[?1049l";
    flush();
  }
}

void Terminal::enter() {
  if (have_termios_) {
    // Starts from the saved modes, not the current ones, so whatever a child left behind does not
    // carry over.
    termios raw = saved_;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    // Without ISIG, Ctrl-C and its like arrive as ordinary bytes instead of raising signals;
    // without ICANON bytes come at once, not line by line.
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in_fd_, TCSANOW, &raw);
  }
  // Only queued here; it goes out with the next flush(), usually together with the full redraw
  // that invalidate() asks for.
  out_ += "\x1b[?1049h\x1b[?7l";
  invalidate();
  signals_->arm(true);
}

void Terminal::leave(bool to_normal_screen) {
  signals_->arm(false);
  // Appended to out_, so text still waiting there goes out ahead of the restore sequence.
  out_ += to_normal_screen ? restore_sequence_ : keep_sequence_;
  flush();
  if (have_termios_) tcsetattr(in_fd_, TCSANOW, &saved_);
}

void Terminal::invalidate() { writer_.invalidate(); }

void Terminal::query_size() {
  winsize ws{};
  if ((ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 || ioctl(in_fd_, TIOCGWINSZ, &ws) == 0) && ws.ws_row > 0 && ws.ws_col > 0) {
    rows_ = ws.ws_row;
    cols_ = ws.ws_col;
  } else {
    rows_ = kRows;  // size unknown: take it for the PC's
    cols_ = kColumns;
  }
  too_small_ = rows_ < kRows || cols_ < kColumns;
}

void Terminal::handle_signal_events() {
  const SignalEvents events = signals_->take_events(wake_readable_);
  wake_readable_ = false;
  if (events.ending) input_closed_ = true;
  bool changed = false;
  if (events.continued && !suspended_) {
    enter();
    changed = true;
  }
  if (events.resized) {
    query_size();
    invalidate();
    changed = true;
  }
  if (changed && !suspended_) present();
}

void Terminal::present() {
  if (suspended_) return;
  handle_signal_events();
  if (too_small_) {
    // The message is drawn once and then left alone until invalidate(), for instance after a
    // resize, clears the flag.
    if (!writer_.message_shown()) writer_.draw_too_small(cols_, rows_, out_);
  } else {
    // A program that switches to mode 7 gets the monochrome look even on a colour terminal.
    writer_.draw(video_, video_.mode == 7 ? ColourStyle::Mono : style_, out_);
  }
  flush();
  last_present_ = Clock::now();
}

void Terminal::flush() {
  size_t done = 0;
  // A full terminal is waited for; a failure means it has gone, and nothing
  // more is shown.
  if (!output_broken_ && !write_all(out_fd_, out_, {}, &done)) output_broken_ = true;
  bytes_written_ += static_cast<long>(done);
  out_.clear();
}

void Terminal::beep() { out_ += '\a'; }

// Line ends that the console sends to standard output would scroll a screen
// that is ours; they are left out.
void Terminal::write_stdout(uint8_t) {}

void Terminal::suspend() {
  if (suspended_) return;
  leave(!settings_.share_screen_with_children);
  suspended_ = true;
}

void Terminal::show_to_child(std::string_view text) {
  if (!suspended_) return;
  out_ += "\x1b[H\x1b[2J";
  for (char c : text) out_ += c == '\n' ? std::string_view("\r\n") : std::string_view(&c, 1);
  flush();
}

void Terminal::resume() {
  if (!suspended_) return;
  suspended_ = false;
  // The window may have changed size while the child had it.
  query_size();
  enter();
}

void Terminal::read_input() {
  char buffer[512];
  const size_t room = std::min(sizeof buffer, input_.room());
  if (room == 0) return;
  const ssize_t n = ::read(in_fd_, buffer, room);
  if (n > 0) {
    bytes_read_ += n;
    // Fewer bytes than asked for: the tty had no more at that moment.
    drained_at_ = static_cast<size_t>(n) < room ? Clock::now() : Clock::time_point{};
    // Keys typed while the screen cannot be seen would act where nobody saw them.
    if (too_small_) return;
    input_.push(std::string_view(buffer, static_cast<size_t>(n)));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    input_closed_ = true;
  }
}

void Terminal::decode(bool force) {
  for (int refused = input_.decode(force); refused > 0; --refused) beep();
}

// Waits until a key is decoded or the time is up (-1: no limit).
bool Terminal::pump(int timeout_ms) {
  const Clock::time_point deadline =
      timeout_ms < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    handle_signal_events();
    // Keys typed before the screen became too small wait until it fits again.
    if (!too_small_) decode(false);
    if (!too_small_ && input_.has_key()) return true;
    if (input_closed_) return false;
    const Clock::time_point now = Clock::now();
    const bool sequence_open = input_.sequence_open() && !too_small_;
    if (sequence_open && now >= input_.sequence_deadline()) {
      decode(true);  // a lone Esc, or a sequence that never ends
      continue;
    }
    const bool last = now >= deadline;
    Clock::time_point until = deadline;
    if (sequence_open) until = std::min(until, input_.sequence_deadline());
    int wait = -1;
    if (last) {
      wait = 0;
    } else if (until != Clock::time_point::max()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
      wait = static_cast<int>(std::min<long long>(ms, 60000));
    }
    if (!out_.empty()) flush();  // the beep of a refused prefix
    pollfd fds[2] = {{signals_->wake_fd(), POLLIN, 0}, {in_fd_, POLLIN, 0}};
    // A look for type-ahead just after a read that emptied the tty would find
    // nothing: a key typed since then is read at the next wait all the same.
    const bool just_drained = last && now - drained_at_ < std::chrono::milliseconds(1);
    const int n = just_drained ? 0 : poll(fds, 2, wait);
    if (n < 0 && errno != EINTR) {
      input_closed_ = true;
      return false;
    }
    wake_readable_ = n > 0 && fds[0].revents != 0;
    const bool readable = n > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR));
    if (readable) read_input();
    if (last && !readable && !wake_readable_) {
      if (too_small_) return false;
      decode(false);
      return input_.has_key();
    }
  }
}

bool Terminal::key_ready() {
  if (input_.has_key() && !too_small_) return true;
  // A program that polls without ever waiting still needs its screen shown.
  if (Clock::now() - last_present_ >= std::chrono::milliseconds(50)) present();
  return pump(0);
}

uint16_t Terminal::read_key() {
  present();
  while (!input_.has_key()) {
    pump(-1);
    // Without this, pump() would return at once on closed input and the loop would never end.
    if (!input_.has_key() && input_closed_) throw InputClosed();
  }
  return input_.take_key();
}

bool Terminal::wait_key_ready(int milliseconds) {
  present();
  // Negative times become 0, because pump() takes them for no limit.
  return pump(std::max(0, milliseconds));
}

TerminalOpening open_terminal(Video& video, TerminalRole role) {
  TerminalOpening opening;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    opening.error = kNeedTerminal;
    return opening;
  }
  try {
    TerminalSettings settings = TerminalSettings::from_environment();
    settings.share_screen_with_children = role == TerminalRole::launcher;
    opening.terminal = std::make_unique<Terminal>(video, STDIN_FILENO, STDOUT_FILENO, std::move(settings));
  } catch (const std::exception&) {
    // A failure while setting up, such as having no key decoder, is reported with the same
    // message.
    opening.error = kNeedTerminal;
  }
  return opening;
}

}  // namespace platform
