/*
 * Lists a host folder and reads the start of its files through one descriptor that stays open as
 * long as the object lives. Names from items() are meant to go back into read_head(), which opens
 * them relative to that descriptor and reports failures in the returned FileHead. A separate
 * function collects the inodes of flock locks from the kernel's list, so that many lock files can
 * be checked without opening each.
 */
#include "platform/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_lock.h"
#include "platform/io_faults.h"

namespace platform {

namespace {

int64_t nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// As many bytes as the length said, or fewer when the file got shorter.
void read_at_start(int fd, size_t bytes, FileHead& head) {
  head.bytes.resize(bytes);
  size_t got = 0;
  // pread may return less than asked, so it is repeated from the offset reached. A signal only
  // causes a retry; a real error keeps the bytes already read and sets head.error.
  while (got < bytes) {
    const ssize_t n = ::pread(fd, head.bytes.data() + got, bytes - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      head.error = errno;
      break;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Cuts off the zero bytes that the first resize put where nothing was read.
  head.bytes.resize(got);
}

}  // namespace

// A file that cannot be opened still has a time to show.
void HostFolder::stat_time(const std::string& name, FileHead& head) const {
  // fstatat may change errno, so the value of the failed open is put back for the caller.
  const int saved_errno = errno;
  struct stat st {};
  if (::fstatat(fd_, name.c_str(), &st, 0) == 0) {
    head.size = static_cast<uint64_t>(st.st_size);
    head.modified = nanoseconds(st.st_mtim);
  }
  errno = saved_errno;
}

HostFolder::HostFolder(const std::string& host_dir)
    : path_(host_dir), fd_(::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

HostFolder::~HostFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<FolderItem> HostFolder::items() const {
  std::vector<FolderItem> out;
  if (fd_ < 0) return out;
  // The listing reads through its own descriptor: fd_ stays for the opens.
  const int listing = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be listed looks the same as an empty one here; ok() tells only whether
  // the constructor opened it.
  if (listing < 0) return out;
  // On success the stream owns the descriptor and closedir closes it; only on failure is it closed
  // by hand.
  DIR* d = ::fdopendir(listing);
  if (!d) {
    ::close(listing);
    return out;
  }
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    bool directory = e->d_type == DT_DIR;
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      // The listing cannot tell; the link's target decides, as a stat would.
      struct stat st {};
      if (::fstatat(fd_, e->d_name, &st, 0) != 0) continue;  // a dangling link is no file
      directory = S_ISDIR(st.st_mode);
    }
    // For a link, the inode is the link's own from the listing, while the directory flag describes
    // its target.
    out.push_back({e->d_name, static_cast<uint64_t>(e->d_ino), directory});
  }
  ::closedir(d);
  return out;
}

FileHead HostFolder::read_head(const std::string& name, size_t bytes) const {
  FileHead head;
  const std::string full = path_ + "/" + name;
  // The test hook wants a full path, though the real open uses the name relative to fd_.
  if (io_fault(IoOp::open, full.c_str()) != 0) {
    head.error = errno;
    stat_time(name, head);
    return head;
  }
  const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    head.error = errno;
    stat_time(name, head);
    return head;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    head.error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    head.directory = true;
  } else {
    head.size = static_cast<uint64_t>(st.st_size);
    head.modified = nanoseconds(st.st_mtim);
  }
  if (head.error == 0 && !head.directory) {
    if (io_fault(IoOp::read, full.c_str()) != 0) {
      head.error = errno;
    } else {
      // Never asks for more than the file's length: with 512 bytes wanted and a size of 100, it
      // reads 100.
      read_at_start(fd, std::min<uint64_t>(bytes, head.size), head);
    }
  }
  ::close(fd);
  return head;
}

bool HostFolder::lock_busy(const std::string& lock_name) const { return fd_ >= 0 && lock_file_busy(fd_, lock_name); }

std::optional<std::unordered_set<uint64_t>> whole_file_locked_inodes() {
  std::FILE* f = std::fopen("/proc/locks", "re");
  if (!f) return std::nullopt;
  std::unordered_set<uint64_t> out;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    // "1: FLOCK  ADVISORY  WRITE 20534 fe:00:10958084 0 EOF"; a waiter's line has "->".
    char kind[16] = {}, mode[16] = {}, access[16] = {}, device_inode[64] = {};
    long pid = 0;
    // The skipped line number does not count towards the five fields. In a waiter's line "->"
    // shifts the fields by one, so %ld meets the access word, the count stops at 3 and the line is
    // passed over.
    if (std::sscanf(line, "%*d: %15s %15s %15s %ld %63s", kind, mode, access, &pid, device_inode) != 5) continue;
    if (std::strcmp(kind, "FLOCK") != 0) continue;
    const char* inode = std::strrchr(device_inode, ':');
    // From "fe:00:10958084" only 10958084 is kept; the device is dropped, so inodes of other file
    // systems are in the set too.
    if (inode) out.insert(std::strtoull(inode + 1, nullptr, 10));
  }
  std::fclose(f);
  return out;
}

}  // namespace platform
