#include "platform/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termkey.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/program_exit.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// What a signal handler needs to give the tty back. Filled before the handlers
// are installed; the handlers only read it.
struct RestoreState {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  int in_fd = -1;
  int out_fd = -1;
  int wake_fd = -1;
  bool have_termios = false;
  termios saved{};
  char sequence[128] = {};
  size_t length = 0;
};

RestoreState g_restore;
bool g_owned = false;
bool g_atexit_registered = false;

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT};
struct sigaction g_previous[NSIG];
bool g_installed[NSIG] = {};

void restore_now() {
  if (!g_restore.armed) return;
  const int saved_errno = errno;
  const char* p = g_restore.sequence;
  size_t left = g_restore.length;
  while (left > 0) {
    const ssize_t n = ::write(g_restore.out_fd, p, left);
    if (n > 0) {
      p += n;
      left -= static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  if (g_restore.have_termios) tcsetattr(g_restore.in_fd, TCSANOW, &g_restore.saved);
  errno = saved_errno;
}

void wake() {
  const int saved_errno = errno;
  if (g_restore.wake_fd >= 0) {
    const char c = 'w';
    [[maybe_unused]] ssize_t n = ::write(g_restore.wake_fd, &c, 1);
  }
  errno = saved_errno;
}

void on_fatal_signal(int sig) {
  restore_now();
  g_restore.armed = 0;
  // Deliver it again with the disposition that was there before us.
  sigaction(sig, &g_previous[sig], nullptr);
  raise(sig);
}

void on_window_change(int) {
  g_restore.resized = 1;
  wake();
}

void on_continue(int) {
  g_restore.continued = 1;
  wake();
}

void on_stop(int) {
  // Hand the tty back before stopping; SIGCONT takes it again.
  restore_now();
  const int saved_errno = errno;
  kill(getpid(), SIGSTOP);
  errno = saved_errno;
}

void at_exit_restore() {
  restore_now();
  g_restore.armed = 0;
}

void install(int sig, void (*handler)(int), bool only_if_default) {
  struct sigaction old{};
  if (sigaction(sig, nullptr, &old) != 0) return;
  if (only_if_default && old.sa_handler != SIG_DFL) return;  // somebody else's: leave it
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (sigaction(sig, &action, &g_previous[sig]) == 0) g_installed[sig] = true;
}

void uninstall_all() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!g_installed[sig]) continue;
    g_installed[sig] = false;
    struct sigaction now{};
    if (sigaction(sig, nullptr, &now) != 0) continue;
    const auto h = now.sa_handler;
    // A handler that somebody installed after ours stays.
    if (h == on_fatal_signal || h == on_window_change || h == on_continue || h == on_stop)
      sigaction(sig, &g_previous[sig], nullptr);
  }
}

std::string cursor_position(int row, int col) {
  std::string s = "\x1b[";
  if (row == 0 && col == 0) return s + "H";
  s += std::to_string(row + 1);
  if (col > 0) s += ';' + std::to_string(col + 1);
  return s + "H";
}

}  // namespace

TerminalSettings TerminalSettings::from_environment() {
  TerminalSettings s;
  if (const char* v = std::getenv("TERM")) s.term = v;
  if (const char* v = std::getenv("COLORTERM")) s.colorterm = v;
  const char* no_color = std::getenv("NO_COLOR");
  s.no_color = no_color != nullptr && no_color[0] != '\0';
  return s;
}

Terminal::Terminal(Video& video, int in_fd, int out_fd, TerminalSettings settings)
    : Backend(video),
      in_fd_(in_fd),
      out_fd_(out_fd),
      settings_(std::move(settings)),
      family_(key_family(settings_.term)),
      style_(choose_colour_style(settings_.term, settings_.colorterm, settings_.no_color)),
      decoder_(family_) {
  const std::string term = settings_.term.empty() ? "dumb" : settings_.term;
  termkey_ = termkey_new_abstract(term.c_str(), TERMKEY_FLAG_UTF8 | TERMKEY_FLAG_CONVERTKP);
  if (termkey_ == nullptr) termkey_ = termkey_new_abstract("xterm", TERMKEY_FLAG_UTF8 | TERMKEY_FLAG_CONVERTKP);
  if (termkey_ == nullptr) throw std::runtime_error("no key decoder");
  termkey_set_waittime(termkey_, settings_.escape_wait_ms);
  termkey_set_buffer_size(termkey_, 4096);
  termkey_set_canonflags(termkey_, termkey_get_canonflags(termkey_) | TERMKEY_CANON_DELBS);

  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    termkey_destroy(termkey_);
    throw std::runtime_error("no pipe");
  }
  have_termios_ = tcgetattr(in_fd_, &saved_) == 0;
  if (style_ == ColourStyle::Mono) video_.mode = 7;

  // Colours, cursor, wrap, then the normal screen. CAN first ends any sequence
  // that a signal may have cut short.
  restore_sequence_ = "\x18\x1b[0m\x1b[H\x1b[2J\x1b[?25h";
  restore_sequence_ += family_ == KeyFamily::LinuxConsole ? "\x1b[?0c" : "\x1b[0 q";
  restore_sequence_ += "\x1b[?7h\x1b[?1049l";

  if (!g_owned) {
    g_owned = owner_ = true;
    g_restore.in_fd = in_fd_;
    g_restore.out_fd = out_fd_;
    g_restore.wake_fd = wake_[1];
    g_restore.have_termios = have_termios_;
    g_restore.saved = saved_;
    g_restore.length = std::min(restore_sequence_.size(), sizeof g_restore.sequence);
    std::memcpy(g_restore.sequence, restore_sequence_.data(), g_restore.length);
    g_restore.resized = 0;
    g_restore.continued = 0;
    for (int sig : kFatalSignals) install(sig, on_fatal_signal, true);
    install(SIGWINCH, on_window_change, false);
    install(SIGCONT, on_continue, false);
    install(SIGTSTP, on_stop, true);
    if (!g_atexit_registered) {
      g_atexit_registered = true;
      std::atexit(at_exit_restore);
    }
  }
  query_size();
  enter();
}

Terminal::~Terminal() {
  if (!suspended_) leave();
  if (owner_) {
    g_restore.armed = 0;
    uninstall_all();
    g_restore.wake_fd = -1;
    g_owned = false;
  }
  termkey_destroy(termkey_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void Terminal::enter() {
  if (have_termios_) {
    termios raw = saved_;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in_fd_, TCSANOW, &raw);
  }
  out_ += "\x1b[?1049h\x1b[?7l";
  invalidate();
  if (owner_) g_restore.armed = 1;
}

void Terminal::leave() {
  if (owner_) g_restore.armed = 0;
  out_ += restore_sequence_;
  flush();
  if (have_termios_) tcsetattr(in_fd_, TCSANOW, &saved_);
}

void Terminal::invalidate() {
  shown_valid_ = false;
  message_shown_ = false;
  cur_row_ = cur_col_ = -1;
  look_ = -1;
  cursor_visible_ = cursor_block_ = -1;
}

void Terminal::query_size() {
  winsize ws{};
  if ((ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 || ioctl(in_fd_, TIOCGWINSZ, &ws) == 0) && ws.ws_row > 0 &&
      ws.ws_col > 0) {
    rows_ = ws.ws_row;
    cols_ = ws.ws_col;
  } else {
    rows_ = kRows;  // size unknown: take it for the PC's
    cols_ = kColumns;
  }
  too_small_ = rows_ < kRows || cols_ < kColumns;
}

void Terminal::handle_signal_flags() {
  if (!owner_) return;
  char drain[64];
  while (::read(wake_[0], drain, sizeof drain) > 0) {
  }
  bool changed = false;
  if (g_restore.continued) {
    g_restore.continued = 0;
    if (!suspended_) {
      enter();
      changed = true;
    }
  }
  if (g_restore.resized) {
    g_restore.resized = 0;
    query_size();
    invalidate();
    changed = true;
  }
  if (changed && !suspended_) present();
}

void Terminal::present() {
  if (suspended_) return;
  handle_signal_flags();
  if (too_small_) {
    if (!message_shown_) draw_message();
  } else {
    draw_screen();
  }
  flush();
  last_present_ = Clock::now();
}

void Terminal::build_looks(ColourStyle style) {
  for (int a = 0; a < 256; ++a) {
    CellLook look = cell_look(static_cast<uint8_t>(a), style);
    sgr_[a] = std::move(look.sgr);
    blank_[a] = look.blank;
    look_id_[a] = static_cast<uint8_t>(a);
    for (int b = 0; b < a; ++b)
      if (sgr_[b] == sgr_[a]) {
        look_id_[a] = look_id_[b];
        break;
      }
  }
  looks_style_ = style;
  looks_built_ = true;
}

void Terminal::set_look(uint8_t attribute) {
  if (look_ == look_id_[attribute]) return;
  out_ += sgr_[attribute];
  look_ = look_id_[attribute];
}

void Terminal::move_to(int row, int col) {
  if (cur_row_ == row && cur_col_ == col) return;
  std::string best = cursor_position(row, col);
  auto consider = [&](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (cur_row_ == row && cur_col_ >= 0 && col > cur_col_) {
    // Rewriting the unchanged cells in between may be shorter than a move.
    std::string rewrite;
    bool same_look = true;
    for (int c = cur_col_; c < col && same_look; ++c) {
      const uint8_t a = video_.attr(row, c);
      same_look = look_id_[a] == look_ && rewrite.size() < best.size();
      rewrite += blank_[a] ? std::string_view(" ") : cp437_utf8(video_.ch(row, c));
    }
    if (same_look) consider(rewrite);
    consider("\x1b[" + std::to_string(col - cur_col_) + "C");
  }
  if (cur_row_ == row && col == 0) consider("\r");
  if (cur_row_ >= 0 && row == cur_row_ + 1) {
    if (cur_col_ == col) consider("\n");
    consider(col == 0 ? std::string("\r\n") : "\r\n\x1b[" + std::to_string(col) + "C");
  }
  out_ += best;
  cur_row_ = row;
  cur_col_ = col;
}

void Terminal::draw_screen() {
  const ColourStyle style = video_.mode == 7 ? ColourStyle::Mono : style_;
  if (!looks_built_ || looks_style_ != style) {
    build_looks(style);
    shown_valid_ = false;
  }
  if (!shown_valid_) {
    out_ += "\x1b[0m\x1b[H\x1b[2J";
    cur_row_ = cur_col_ = 0;
    look_ = -1;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const int i = (row * kColumns + col) * 2;
      const uint8_t ch = video_.cells[i], attr = video_.cells[i + 1];
      if (shown_valid_ && shown_[i] == ch && shown_[i + 1] == attr) continue;
      move_to(row, col);
      set_look(attr);
      out_ += blank_[attr] ? std::string_view(" ") : cp437_utf8(ch);
      shown_[i] = ch;
      shown_[i + 1] = attr;
      cur_col_ = col + 1 < kColumns ? col + 1 : -1;  // at the margin the column is uncertain
    }
  }
  shown_valid_ = true;
  message_shown_ = false;
  draw_cursor();
}

void Terminal::draw_cursor() {
  const bool visible = !video_.cursor_hidden();
  if (visible) {
    // 0-7 is a block, 6-7 an underline: anything three scan lines or more is a block.
    const int block = video_.cursor_end - video_.cursor_start >= 3 ? 1 : 0;
    if (block != cursor_block_) {
      if (family_ == KeyFamily::LinuxConsole)
        out_ += block ? "\x1b[?6c" : "\x1b[?2c";
      else
        out_ += block ? "\x1b[1 q" : "\x1b[3 q";
      cursor_block_ = block;
    }
    move_to(std::clamp(video_.cursor_row, 0, kRows - 1), std::clamp(video_.cursor_col, 0, kColumns - 1));
  }
  if (static_cast<int>(visible) != cursor_visible_) {
    out_ += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_visible_ = visible;
  }
}

void Terminal::draw_message() {
  const std::string lines[2] = {
      "The terminal is too small: " + std::to_string(cols_) + " x " + std::to_string(rows_) + ".",
      "Please make it at least 80 x 25.",
  };
  out_ += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  const int top = std::max(0, rows_ / 2 - 1);
  for (int i = 0; i < 2 && top + i < rows_; ++i) {
    const std::string text = lines[i].substr(0, static_cast<size_t>(cols_));
    out_ += cursor_position(top + i, (cols_ - static_cast<int>(text.size())) / 2);
    out_ += text;
  }
  invalidate();
  cursor_visible_ = 0;
  message_shown_ = true;
}

void Terminal::flush() {
  size_t done = 0;
  while (done < out_.size() && !output_broken_) {
    const ssize_t n = ::write(out_fd_, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{out_fd_, POLLOUT, 0};
      poll(&p, 1, 100);
    } else {
      output_broken_ = true;  // the terminal has gone; nothing more to show
    }
  }
  bytes_written_ += static_cast<long>(done);
  out_.clear();
}

void Terminal::beep() { out_ += '\a'; }

// Line ends that the console sends to standard output would scroll a screen
// that is ours; they are left out.
void Terminal::write_stdout(uint8_t) {}

void Terminal::suspend() {
  if (suspended_) return;
  leave();
  suspended_ = true;
}

void Terminal::resume() {
  if (!suspended_) return;
  suspended_ = false;
  query_size();
  enter();
  present();
}

void Terminal::read_input() {
  char buffer[512];
  const size_t room = std::min(sizeof buffer, termkey_get_buffer_remaining(termkey_));
  if (room == 0) return;
  const ssize_t n = ::read(in_fd_, buffer, room);
  if (n > 0) {
    termkey_push_bytes(termkey_, buffer, static_cast<size_t>(n));
    partial_ = false;  // the wait for the rest of a sequence starts again
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    input_closed_ = true;
  }
}

void Terminal::decode_buffered(bool force) {
  for (;;) {
    TermKeyKey key{};
    const TermKeyResult r = force ? termkey_getkey_force(termkey_, &key) : termkey_getkey(termkey_, &key);
    if (r == TERMKEY_RES_KEY) {
      partial_ = false;
      const KeyDecoder::Result result = decoder_.feed(key);
      if (result.outcome == KeyDecoder::Outcome::Key) keys_.push_back(result.code);
      if (result.outcome == KeyDecoder::Outcome::Refused) beep();
      continue;
    }
    if (r == TERMKEY_RES_AGAIN) {
      if (!partial_) {
        partial_ = true;
        partial_deadline_ = Clock::now() + std::chrono::milliseconds(settings_.escape_wait_ms);
      }
    } else {
      partial_ = false;
    }
    return;
  }
}

// Waits until a key is decoded or the time is up (-1: no limit). Keys stay
// queued in the tty while the terminal is too small to show the screen.
bool Terminal::pump(int timeout_ms) {
  const Clock::time_point deadline =
      timeout_ms < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    handle_signal_flags();
    if (!too_small_) decode_buffered(false);
    if (!keys_.empty()) return true;
    if (input_closed_) return false;
    const Clock::time_point now = Clock::now();
    const bool sequence_open = partial_ && !too_small_;
    if (sequence_open && now >= partial_deadline_) {
      decode_buffered(true);  // a lone Esc, or a sequence that never ends
      continue;
    }
    const bool last = now >= deadline;
    Clock::time_point until = deadline;
    if (sequence_open) until = std::min(until, partial_deadline_);
    int wait = -1;
    if (last) {
      wait = 0;
    } else if (until != Clock::time_point::max()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
      wait = static_cast<int>(std::min<long long>(ms, 60000));
    }
    if (!out_.empty()) flush();  // the beep of a refused prefix
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {in_fd_, static_cast<short>(too_small_ ? 0 : POLLIN), 0}};
    const int n = poll(fds, 2, wait);
    if (n < 0 && errno != EINTR) {
      input_closed_ = true;
      return false;
    }
    const bool readable = n > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR));
    if (readable) read_input();
    if (last && !readable && !(n > 0 && fds[0].revents)) {
      if (!too_small_) decode_buffered(false);
      return !keys_.empty();
    }
  }
}

bool Terminal::key_ready() {
  if (!keys_.empty()) return true;
  // A program that polls without ever waiting still needs its screen shown.
  if (Clock::now() - last_present_ >= std::chrono::milliseconds(50)) present();
  return pump(0);
}

uint16_t Terminal::read_key() {
  present();
  while (keys_.empty()) {
    pump(-1);
    if (keys_.empty() && input_closed_) throw InputClosed();
  }
  const uint16_t code = keys_.front();
  keys_.pop_front();
  return code;
}

bool Terminal::wait_key_ready(int milliseconds) {
  present();
  return pump(std::max(0, milliseconds));
}

TerminalOpening open_terminal(Video& video) {
  TerminalOpening opening;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    opening.error = kNeedTerminal;
    return opening;
  }
  try {
    opening.terminal = std::make_unique<Terminal>(video, STDIN_FILENO, STDOUT_FILENO, TerminalSettings::from_environment());
  } catch (const std::exception&) {
    opening.error = kNeedTerminal;
  }
  return opening;
}

}  // namespace platform
