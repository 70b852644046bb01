#pragma once
// One pass over a host folder that lists many files: the folder is opened
// once, its entries read in one go, and each file opened relative to it, so a
// listing of thousands costs a few system calls a file rather than a path
// look-up each.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

struct FolderItem {
  std::string name;  // as on the host
  uint64_t inode = 0;
  bool directory = false;  // known to be one from the listing alone
};

// The start of one file, with its length and time from the open file.
struct FileHead {
  int error = 0;  // errno of a failed open or read
  bool directory = false;
  uint64_t size = 0;
  int64_t modified = 0;  // nanoseconds
  std::string bytes;     // at most the bytes asked for
};

class HostFolder {
 public:
  explicit HostFolder(const std::string& host_dir);
  ~HostFolder();
  HostFolder(const HostFolder&) = delete;
  HostFolder& operator=(const HostFolder&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  // Every entry but "." and "..", in the host's order; a link that leads
  // nowhere is left out, as a stat would leave it.
  std::vector<FolderItem> items() const;
  // Opens the entry, reads its length, time and first `bytes` bytes, closes it.
  FileHead read_head(const std::string& name, size_t bytes) const;
  // Whether another holder has the claim of this lock file (file_lock.h).
  bool lock_busy(const std::string& lock_name) const;

 private:
  void stat_time(const std::string& name, FileHead& head) const;

  std::string path_;
  int fd_ = -1;
};

// The inodes that hold a whole-file lock right now, whoever holds it, from
// the kernel's one list of locks; nullopt when that list cannot be read.
// One read of it costs a wait for the kernel's lock table (milliseconds):
// worth it only for thousands of lock files.
std::optional<std::unordered_set<uint64_t>> whole_file_locked_inodes();

}  // namespace platform
