/*
 * Starts a program on a pseudo-terminal and feeds what it writes to libvterm, whose cells are then
 * read back as the screen. Output moves only while pump runs, and the waiting methods all call it,
 * so the screen stands still between calls. Keys go the other way, through the same master
 * descriptor. The child's end is collected in one place, reap, which sets the exit state that the
 * other methods consult.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include "support/wait_for.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// Encodes one code point in one to four bytes: U+00E9 becomes C3 A9, and U+2500 becomes E2 94 80.
std::string utf8(uint32_t c) {
  std::string out;
  if (c < 0x80)
    out += static_cast<char>(c);
  else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The steady clock keeps the timeouts right when the system time is changed.
long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                       const std::string& working_dir, int rows, int cols)
    : rows_(rows), cols_(cols) {
  vt_ = vterm_new(rows, cols);
  vterm_set_utf8(vt_, 1);
  vs_ = vterm_obtain_screen(vt_);
  vterm_screen_reset(vs_, 1);
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  // The child has the window size from its first moment, and it is the size of the emulator's
  // screen, so both agree on where lines end.
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ == 0) {
    // TERM is set before the caller's variables, so env can replace it.
    setenv("TERM", "xterm-256color", 1);
    for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    // The child leaves by _exit, so it does not run the test program's exit handlers. The codes
    // 126 and 127 reach the test through wait_exit.
    if (!working_dir.empty() && chdir(working_dir.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so the first argument must be the path of the program.
    execv(args[0], args.data());
    _exit(127);
  }
}

PtySession::~PtySession() {
  if (!exited_ && pid_ > 0) {
    kill(pid_, SIGTERM);
    // This blocks until the child has ended, so none outlives its session.
    reap(true);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vt_);
}

void PtySession::reap(bool block) {
  // A child can be collected only once, and its number may then be given to another process. The
  // flag also keeps send_signal away from it.
  if (exited_ || pid_ <= 0) return;
  int status = 0;
  if (waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) {
    exited_ = true;
    // A death by signal is reported as a shell does it: SIGTERM, 15, gives 143.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}

void PtySession::send(const std::string& bytes) {
  size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = write(master_, bytes.data() + off, bytes.size() - off);
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
}

void PtySession::hang_up() {
  if (master_ >= 0) close(master_);
  // With -1 the destructor does not close it again, and poll ignores the descriptor, so pump just
  // lets its time pass.
  master_ = -1;
}

void PtySession::send_signal(int sig) {
  if (pid_ > 0 && !exited_) kill(pid_, sig);
}

void PtySession::pump(int ms) {
  long end = now_ms() + ms;
  char buf[4096];
  for (;;) {
    long left = end - now_ms();
    if (left < 0) left = 0;
    pollfd p{master_, POLLIN, 0};
    int r = poll(&p, 1, static_cast<int>(left));
    if (r > 0 && (p.revents & POLLIN)) {
      ssize_t n = read(master_, buf, sizeof buf);
      if (n > 0) {
        raw_.append(buf, static_cast<size_t>(n));
        vterm_input_write(vt_, buf, static_cast<size_t>(n));
        // Going straight back to poll drains waiting output before a hang-up or the time limit is
        // looked at, so the program's last lines are not lost.
        continue;
      }
    }
    if (r > 0 && (p.revents & (POLLHUP | POLLERR))) {
      reap(false);
      if (exited_) return;
    }
    if (left == 0) return;
  }
}

bool PtySession::wait_for(const std::string& text, int timeout_ms) {
  long end = now_ms() + timeout_ms;
  while (now_ms() < end) {
    if (contains(text)) return true;
    pump(50);
  }
  // The last pump may have brought the text just as the time ran out.
  return contains(text);
}

bool PtySession::pump_until(const std::function<bool()>& condition, int timeout_ms) {
  return test_support::wait_for(
      [&] {
        pump(10);
        return condition();
      },
      std::chrono::milliseconds(timeout_ms));
}

bool PtySession::wait_keys_read(int timeout_ms) {
  const char* slave_name = ptsname(master_);
  if (slave_name == nullptr) return false;
  return pump_until(
      [&] {
        // The bytes still in the terminal's input queue; opened only for the look
        // so that the child's end still hangs the master up.
        const int slave = open(slave_name, O_RDWR | O_NOCTTY);
        if (slave < 0) return false;
        int queued = -1;
        const bool looked = ioctl(slave, FIONREAD, &queued) == 0;
        close(slave);
        return looked && queued == 0;
      },
      timeout_ms);
}

bool PtySession::running() {
  reap(false);
  return !exited_;
}

int PtySession::wait_exit(int timeout_ms) {
  long end = now_ms() + timeout_ms;
  while (now_ms() < end) {
    // Output must be read while waiting, or a child that fills the terminal's buffer would block
    // and never end.
    pump(50);
    reap(false);
    if (exited_) return status_;
  }
  return -1;
}

std::string PtySession::row(int r) const {
  std::string out;
  for (int c = 0; c < cols_; ++c) {
    VTermScreenCell cell{};
    VTermPos pos{r, c};
    vterm_screen_get_cell(vs_, pos, &cell);
    if (cell.chars[0] == 0)
      out += ' ';
    else
      for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) out += utf8(cell.chars[i]);
    // A wide character also covers the next cell, which has no character of its own.
    if (cell.width > 1) ++c;
  }
  return out;
}

std::string PtySession::screen() const {
  std::string out;
  for (int r = 0; r < rows_; ++r) out += row(r) + "\n";
  return out;
}

// Rows are joined by newlines, so a text that wraps onto the next row is not found.
bool PtySession::contains(const std::string& text) const { return screen().find(text) != std::string::npos; }
