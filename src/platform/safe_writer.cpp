#include "platform/safe_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/io_faults.h"
#include "platform/write_all.h"

namespace platform {

namespace {

constexpr std::string_view kTempSuffix = ".saving";
constexpr size_t kChunk = 4096;

// Keeps the slash: "/a/b.txt" gives "/a/". A bare name gives ".", to which temp_name adds the
// slash. Staying in the target's folder keeps the later rename within one directory.
std::string dir_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string name_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".NAME.PID.RANDOM.saving": hidden from DOS names, and it says which process
// wrote it.
std::string temp_name(const std::string& target, unsigned random) {
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string tag;
  // Six base-36 digits, lowest first: 37 gives "bbaaaa".
  for (int i = 0; i < 6; ++i, random /= 36) tag += digits[random % 36];
  std::string dir = dir_of(target);
  if (dir.back() != '/') dir += '/';
  return dir + "." + name_of(target) + "." + std::to_string(::getpid()) + "." + tag + std::string(kTempSuffix);
}

struct TempParts {
  std::string target;
  long pid = 0;
};

// Reads the name from the right, so dots in the target's own name survive:
// ".A.TXT.123.abcdef.saving" gives target "A.TXT" and pid 123. out is filled only on success.
bool parse_temp(std::string_view name, TempParts& out) {
  if (name.size() < kTempSuffix.size() + 5 || name[0] != '.' ||
      name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
    return false;
  name.remove_prefix(1);
  name.remove_suffix(kTempSuffix.size());
  const size_t tag_dot = name.rfind('.');
  if (tag_dot == std::string_view::npos || name.size() - tag_dot != 7) return false;
  const size_t pid_dot = name.rfind('.', tag_dot - 1);
  if (pid_dot == std::string_view::npos || pid_dot == 0) return false;
  const std::string_view pid = name.substr(pid_dot + 1, tag_dot - pid_dot - 1);
  // Nine digits always fit a 32-bit pid.
  if (pid.empty() || pid.size() > 9) return false;
  long value = 0;
  for (char c : pid) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out.target = std::string(name.substr(0, pid_dot));
  out.pid = value;
  return true;
}

// Signal 0 only probes. EPERM means that the process exists under another user, and pid 0 or below
// is excluded because kill would address a process group.
bool process_alive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// A temporary whose writer is gone: no live process of its number, and no
// lock on it (a writer holds one for as long as it writes).
bool abandoned(const std::string& path, long pid) {
  if (pid == ::getpid() || process_alive(pid)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // A file that cannot be opened counts as still in use, so doubt never leads to a deletion.
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

bool sync_fd(int fd, const char* path, IoOp op) {
  if (io_fault(op, path) != 0) return false;
  int rc;
  do rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// Copies `from` into a new file `to` and syncs it, for where links fail.
bool copy_synced(const std::string& from, const std::string& to, mode_t mode) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out =
      io_fault(IoOp::open, to.c_str()) ? -1 : ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    const int e = errno;
    ::close(in);
    errno = e;
    return false;
  }
  bool good = true;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      good = n == 0;
      break;
    }
    if (!write_all(out, std::string_view(buf, static_cast<size_t>(n)), {.fault_path = to.c_str()})) {
      good = false;
      break;
    }
  }
  good = good && (io_fault(IoOp::chmod, to.c_str()) == 0 && ::fchmod(out, mode) == 0) &&
         sync_fd(out, to.c_str(), IoOp::sync);
  const int e = errno;
  ::close(out);
  ::close(in);
  if (!good) ::unlink(to.c_str());
  errno = e;
  return good;
}

}  // namespace

// This constructor takes the write limit from fs; the other one leaves it at -1, meaning no limit.
SafeWriter::SafeWriter(const DosFs& fs, std::string_view dos_path) : fail_write_after_(fs.fail_write_after) {
  auto h = fs.host_path(dos_path);
  if (!h) {
    error_ = ENOENT;
    return;
  }
  target_ = *h;
  open_temp();
}

SafeWriter::SafeWriter(std::string host_target) : target_(std::move(host_target)) { open_temp(); }

void SafeWriter::open_temp() {
  std::random_device rd;
  for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
    temp_ = temp_name(target_, rd());
    if (io_fault(IoOp::open, temp_.c_str()) != 0) break;
    // 0666 less the umask, as any new file; a replaced file gets the old mode at commit.
    fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno;
    temp_.clear();
    return;
  }
  // Held while the file is written, so that a start-up clean-up never takes
  // it; without it the temporary is not safe, and neither is the save.
  int locked = io_fault(IoOp::lock, temp_.c_str()) ? -1 : 0;
  if (locked == 0) {
    do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
  }
  if (locked != 0) {
    error_ = errno;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
    return;
  }
  ok_ = true;
}

SafeWriter::~SafeWriter() {
  if (fd_ >= 0) ::close(fd_);
  // After a successful rename the temporary's name no longer belongs to this object, so done_
  // blocks the unlink.
  if (!done_ && !temp_.empty()) ::unlink(temp_.c_str());
}

// Returns false so that callers can pass it straight on. Only the first error is kept, and an
// errno of 0 becomes EIO so that a failure never looks like success.
bool SafeWriter::fail(int e) {
  if (error_ == 0) error_ = e ? e : EIO;
  ok_ = false;
  return false;
}

bool SafeWriter::write_all(const char* data, size_t size) {
  if (!platform::write_all(fd_, std::string_view(data, size), {.fault_path = temp_.c_str(), .piece = kChunk}))
    return fail(errno);
  return true;
}

bool SafeWriter::write(const void* data, size_t size) {
  if (!ok_) return false;
  // The limit refuses a write whole, before any byte goes out: with a limit of 100 and 90 written,
  // 10 more bytes pass and 11 fail.
  if (fail_write_after_ >= 0 && written_ + size > static_cast<size_t>(fail_write_after_)) return fail(ENOSPC);
  if (!write_all(static_cast<const char*>(data), size)) return false;
  written_ += size;
  return true;
}

bool SafeWriter::patch(size_t offset, const void* data, size_t size) {
  // Only bytes already written may be patched: with 10 written, offset 8 takes 2 bytes but not 3.
  if (!ok_ || offset + size > written_) return fail(EINVAL);
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return fail(errno);
  if (!write_all(static_cast<const char*>(data), size)) return false;
  // Back to the end, so that the next write appends instead of overwriting what follows the patch.
  if (::lseek(fd_, 0, SEEK_END) < 0) return fail(errno);
  return true;
}

bool SafeWriter::keep_backup(const std::string& backup) {
  // Beside the backup under a name of ours first, then renamed over it, so
  // that an older backup is replaced whole too.
  std::random_device rd;
  const std::string staged = temp_name(backup, rd());
  bool made = false;
  if (io_fault(IoOp::link, staged.c_str()) == 0) made = ::link(target_.c_str(), staged.c_str()) == 0;
  if (!made) {
    const int e = errno;
    if (e != EXDEV && e != EPERM && e != EMLINK && e != ENOTSUP && e != EOPNOTSUPP) return fail(e);
    struct stat st {};
    if (::stat(target_.c_str(), &st) != 0 || !copy_synced(target_, staged, st.st_mode & 07777)) return fail(errno);
  }
  if (io_fault(IoOp::rename, backup.c_str()) != 0 || ::rename(staged.c_str(), backup.c_str()) != 0) {
    const int e = errno;
    ::unlink(staged.c_str());
    return fail(e);
  }
  ::unlink(staged.c_str());  // left when the backup already was this very file
  return true;
}

bool SafeWriter::commit(const ReplaceOptions& options) {
  if (!ok_ || fd_ < 0 || done_) return fail(EBADF);
  struct stat old {};
  bool has_old = false;
  if (io_fault(IoOp::stat, target_.c_str()) != 0) return fail(errno);
  if (::stat(target_.c_str(), &old) == 0) {
    has_old = true;
    if (!S_ISREG(old.st_mode)) return fail(EISDIR);
    // A read-only file stays what it is, even to a writer who could replace it.
    if ((old.st_mode & 0222) == 0) return fail(EACCES);
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return fail(errno);
  } else if (errno != ENOENT) {
    return fail(errno);
  }
  if (has_old) {
    if (io_fault(IoOp::chmod, temp_.c_str()) != 0 || ::fchmod(fd_, old.st_mode & 07777) != 0) return fail(errno);
    // Only root can give the file back to its owner; a failure keeps ours.
    if (::geteuid() == 0) {
      const int owned = ::fchown(fd_, old.st_uid, old.st_gid);
      (void)owned;
    }
  }
  if (options.sync && !sync_fd(fd_, temp_.c_str(), IoOp::sync)) return fail(errno);
  // Closed before the backup and the rename: a close that fails (a full or
  // vanished network disk reports there what the writes did not) is a failed save.
  const int fd = fd_;
  fd_ = -1;
  const int faulted = io_fault(IoOp::close, temp_.c_str());
  if (::close(fd) != 0 || faulted != 0) return fail(faulted ? faulted : errno);
  if (has_old && !options.backup.empty() && !keep_backup(options.backup)) return false;
  if (io_fault(IoOp::rename, target_.c_str()) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0) return fail(errno);
  done_ = true;
  if (!options.sync) return true;
  // The rename itself is durable only once the folder is. From here on the new
  // file is in place: a failure is told, but it is no failure to save.
  const std::string dir = dir_of(target_);
  const int dfd = io_fault(IoOp::open, dir.c_str()) ? -1 : ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = dfd >= 0 && sync_fd(dfd, dir.c_str(), IoOp::sync_dir);
  const int e = errno;
  if (dfd >= 0) ::close(dfd);
  if (!synced) {
    unconfirmed_ = true;
    error_ = e ? e : EIO;
  }
  return true;
}

namespace {

std::vector<std::string> stale_temps(const std::string& host_dir, const std::function<bool(std::string_view)>& whose) {
  std::vector<std::string> out;
  DIR* d = ::opendir(host_dir.c_str());
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    TempParts parts;
    if (!parse_temp(e->d_name, parts) || !whose(parts.target)) continue;
    const std::string path = host_dir + (host_dir.back() == '/' ? "" : "/") + e->d_name;
    if (abandoned(path, parts.pid)) out.push_back(path);
  }
  ::closedir(d);
  return out;
}

int remove_all(const std::vector<std::string>& paths) {
  int removed = 0;
  for (const std::string& path : paths)
    if (::unlink(path.c_str()) == 0) ++removed;
  return removed;
}

}  // namespace

std::vector<std::string> stale_temp_files(const std::string& host_dir, std::string_view target_name) {
  return stale_temps(host_dir, [&](std::string_view t) { return target_name.empty() || t == target_name; });
}

int remove_stale_temp_files(const std::string& host_dir, std::string_view target_name) {
  return remove_all(stale_temp_files(host_dir, target_name));
}

int remove_stale_temps_of(const std::string& host_target) {
  return remove_stale_temp_files(dir_of(host_target), name_of(host_target));
}

int remove_stale_temp_files(const std::string& host_dir, const std::function<bool(std::string_view target)>& whose) {
  return remove_all(stale_temps(host_dir, whose));
}

}  // namespace platform
