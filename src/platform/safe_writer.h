#pragma once
// The one writer of every file the system replaces. The new file is written
// beside the target under a temporary name of our own, completed and synced;
// the old file becomes the backup by a hard link (or a synced copy); the
// temporary is renamed over the target; the folder is synced. At every instant
// the target is a complete file, old or new, and a failure of any step before
// the rename leaves the old file as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosfs.h"

namespace platform {

// What every program says of a save whose folder sync failed after the rename.
inline constexpr std::string_view kUnconfirmedSaveText = "Saved; the disk did not confirm it - check the disk";

struct ReplaceOptions {
  // Host path under which the old file is kept before it is replaced; empty
  // for none. A missing old file makes no backup and is no failure.
  std::string backup;
  bool sync = true;  // sync the new file and the folder
};

class SafeWriter {
 public:
  SafeWriter(const DosFs& fs, std::string_view dos_path);
  explicit SafeWriter(std::string host_target);
  ~SafeWriter();  // discards an uncommitted file
  SafeWriter(const SafeWriter&) = delete;
  SafeWriter& operator=(const SafeWriter&) = delete;

  bool ok() const { return ok_; }
  int error() const { return error_; }  // errno of the first failure
  bool write(const void* data, size_t size);
  bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
  bool put(uint8_t byte) { return write(&byte, 1); }
  // Overwrites bytes already written (e.g. a check byte in a header).
  bool patch(size_t offset, const void* data, size_t size);
  size_t written() const { return written_; }
  // For writers that open the file by name: they write to this path and close
  // their own handle before commit().
  const std::string& temp_path() const { return temp_; }
  const std::string& host_target() const { return target_; }

  // Syncs, keeps the backup, closes, renames over the target and syncs the
  // folder. False when nothing was replaced: the target is read-only, its
  // state cannot be seen, or a step before the rename fails; the target then
  // still holds the old file. True once the new file is in place, even when
  // the folder sync after the rename fails: unconfirmed() then says so and
  // error() why. Such a save is a save, to be told, never redone over the
  // backup, never removed.
  bool commit(const ReplaceOptions& options = {});
  // The new file replaced the old one, but the disk did not confirm it.
  bool unconfirmed() const { return unconfirmed_; }

 private:
  void open_temp();
  bool fail(int e);
  bool write_all(const char* data, size_t size);
  bool keep_backup(const std::string& backup);
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool ok_ = false;
  bool done_ = false;
  bool unconfirmed_ = false;
  int error_ = 0;
  size_t written_ = 0;
  long fail_write_after_ = -1;
};

// Temporary files of our pattern beside `host_target` (any target when it
// names a folder) whose writing process is gone: a save that was cut off.
std::vector<std::string> stale_temp_files(const std::string& host_dir, std::string_view target_name = {});
// Removes them; returns how many went.
int remove_stale_temp_files(const std::string& host_dir, std::string_view target_name = {});
// Those of the one file `host_target`.
int remove_stale_temps_of(const std::string& host_target);
// The same for the targets that `whose` chooses by name.
int remove_stale_temp_files(const std::string& host_dir, const std::function<bool(std::string_view target)>& whose);

}  // namespace platform
