#pragma once
// Advisory locks between programs that share an installation. A claim holds a
// store for a whole editing session; an operation lock keeps one read or write
// whole while another program works on the same file.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/dosfs.h"

namespace platform {

enum class LockMode { shared, exclusive };

// A long-held claim on a DOS file, through a lock file beside it (the file
// itself may be replaced by a rename while the claim is held). Released by
// release() or the destructor; dies with the process.
class FileClaim {
 public:
  enum class Result { held, busy, failed };

  FileClaim() = default;
  ~FileClaim() { release(); }
  FileClaim(FileClaim&& other) noexcept;
  FileClaim& operator=(FileClaim&& other) noexcept;
  FileClaim(const FileClaim&) = delete;
  FileClaim& operator=(const FileClaim&) = delete;

  // Never waits: busy when another holder has it. A claim already held by
  // this object is released first.
  Result claim(const DosFs& fs, std::string_view dos_path);
  void release();
  bool held() const { return fd_ >= 0; }
  const std::string& dos_path() const { return dos_path_; }

 private:
  int fd_ = -1;
  std::string dos_path_;
};

// Whether another holder has the claim on the file, without making a lock
// file where there is none.
bool claim_busy(const DosFs& fs, std::string_view dos_path);
// The same for a lock file by its host name, relative to an open folder
// (AT_FDCWD: to the working directory).
bool lock_file_busy(int dir_fd, const std::string& name);

// Host name of the lock file that guards a DOS file: a dot file beside it, so
// that no DOS name can clash with it. Empty when the path cannot be mapped.
std::string claim_lock_path(const DosFs& fs, std::string_view dos_path);

// An open file, locked for one operation; closing it ends the lock.
struct LockedFile {
  std::FILE* file = nullptr;
  int error = 0;         // errno of a failed open or lock
  bool created = false;  // the file did not exist and was made empty
  explicit operator bool() const { return file != nullptr; }
};

// Opens with a C library mode ("rb", "r+b") and waits up to wait_ms for the
// lock. With `create`, a missing file is made (empty) first. When another
// program renamed a new file over the path between the open and the lock, the
// new file is opened instead.
LockedFile open_locked(const DosFs& fs, std::string_view dos_path, const char* mode, LockMode lock, bool create = false,
                       int wait_ms = 5000);

}  // namespace platform
