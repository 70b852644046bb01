#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>

namespace platform {

namespace {

// flock locks belong to the open file, not to the process: closing another
// descriptor of the same file elsewhere in the program does not drop them.
bool try_lock(int fd, LockMode mode) {
  int rc;
  do rc = ::flock(fd, (mode == LockMode::exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  return rc == 0;
}

bool same_file(int fd, const std::string& host) {
  struct stat a {
  }, b{};
  return ::fstat(fd, &a) == 0 && ::stat(host.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string claim_lock_path(const DosFs& fs, std::string_view dos_path) {
  auto host = fs.host_path(dos_path);
  if (!host) return {};
  const size_t slash = host->rfind('/');
  std::string name = host->substr(slash + 1);
  // One lock file whatever case a program used for the name.
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return host->substr(0, slash + 1) + "." + name + ".lock";
}

bool claim_busy(const DosFs& fs, std::string_view dos_path) {
  const std::string lock = claim_lock_path(fs, dos_path);
  return !lock.empty() && lock_file_busy(AT_FDCWD, lock);
}

bool lock_file_busy(int dir_fd, const std::string& name) {
  const int fd = ::openat(dir_fd, name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;  // never claimed since the folder was made
  const bool busy = !try_lock(fd, LockMode::exclusive) && errno == EWOULDBLOCK;
  ::close(fd);
  return busy;
}

FileClaim::FileClaim(FileClaim&& other) noexcept : fd_(other.fd_), dos_path_(std::move(other.dos_path_)) {
  other.fd_ = -1;
}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    dos_path_ = std::move(other.dos_path_);
    other.fd_ = -1;
  }
  return *this;
}

FileClaim::Result FileClaim::claim(const DosFs& fs, std::string_view dos_path) {
  release();
  const std::string lock = claim_lock_path(fs, dos_path);
  if (lock.empty()) return Result::failed;
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::failed;
  if (!try_lock(fd, LockMode::exclusive)) {
    const int e = errno;
    ::close(fd);
    return e == EWOULDBLOCK ? Result::busy : Result::failed;
  }
  fd_ = fd;
  dos_path_ = std::string(dos_path);
  return Result::held;
}

void FileClaim::release() {
  if (fd_ >= 0) ::close(fd_);  // the lock file stays: removing it would race a new claim
  fd_ = -1;
  dos_path_.clear();
}

LockedFile open_locked(const DosFs& fs, std::string_view dos_path, const char* mode, LockMode lock, bool create,
                       int wait_ms) {
  LockedFile out;
  auto host = fs.host_path(dos_path);
  if (!host) {
    out.error = ENOENT;
    return out;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  // A writer that replaces the file by a rename may win the race again and
  // again; the deadline, not a count, ends the chase.
  for (;;) {
    std::FILE* f = std::fopen(host->c_str(), mode);
    if (!f && errno == ENOENT && create) {
      // "x": never truncate a file that another program made meanwhile.
      f = std::fopen(host->c_str(), "w+bx");
      if (f)
        out.created = true;
      else if (errno == EEXIST)
        continue;
    }
    if (!f) {
      out.error = errno;
      return out;
    }
    const int fd = fileno(f);
    while (!try_lock(fd, lock)) {
      const int e = errno;
      if (e != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
        out.error = e;
        std::fclose(f);
        return out;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (same_file(fd, *host)) {
      out.file = f;
      return out;
    }
    std::fclose(f);  // replaced or removed between open and lock: take the file now there
    out.created = false;
    if (std::chrono::steady_clock::now() >= deadline) {
      out.error = EBUSY;
      return out;
    }
  }
}

}  // namespace platform
