#pragma once
// DOS file names on the host: drive letters map to host directories, each drive
// has its own current directory, "\" becomes "/", and existing names are found
// without regard to case. Paths stay in DOS form everywhere above this layer.
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr size_t kDosPathMax = 79;  // characters of a full DOS path

struct FindEntry {
  std::string name;  // DOS name as found on the host, e.g. "SMITH.RPT"
  uint64_t size = 0;
  bool directory = false;
  int64_t modified = 0;  // time of the last change, in nanoseconds
};

class DosFs {
 public:
  // Maps a drive letter (A-Z, any case) to a host directory.
  void map_drive(char letter, const std::string& host_dir);
  bool drive_mapped(char letter) const;
  std::string drive_root(char letter) const;  // host directory, empty when unmapped

  char current_drive() const { return current_drive_; }
  bool set_current_drive(char letter);
  // Current directory of a drive in DOS form without drive and leading "\": "" or "DATA\SUB".
  std::string current_dir(char letter) const;
  bool set_current_dir(char letter, std::string_view dos_dir);

  // Full DOS form of a path: "C:\DATA\X.RPT". Empty when the drive is unknown.
  std::string full_dos_path(std::string_view dos_path) const;
  // Host path of a DOS path. Existing components are matched without regard to
  // case; a missing last component keeps the case given. Refuses ".." that
  // would climb out of the drive's root.
  std::optional<std::string> host_path(std::string_view dos_path) const;

  bool exists(std::string_view dos_path) const;
  bool is_directory(std::string_view dos_path) const;
  bool remove(std::string_view dos_path) const;
  bool rename(std::string_view from, std::string_view to) const;
  std::optional<uint64_t> file_size(std::string_view dos_path) const;
  // Time of the last change, in nanoseconds; nullopt when there is no such file.
  std::optional<int64_t> modified(std::string_view dos_path) const;
  // Free bytes on the drive (DOS function 36h); unknown drives count as unlimited.
  uint64_t free_space(char letter) const;
  // find first / next: entries matching a DOS wildcard pattern ("C:\DATA\*.RPT").
  std::vector<FindEntry> find(std::string_view dos_pattern) const;
  // Opens with a C library mode ("rb", "wb", "r+b"); nullptr on failure.
  FILE* open(std::string_view dos_path, const char* mode) const;

  // Test hooks: pretend the disk has this many free bytes; fail writes of the
  // safe writer (safe_writer.h) after this many bytes (-1 = never).
  std::optional<uint64_t> fake_free_space;
  long fail_write_after = -1;

 private:
  std::map<char, std::string> drives_;
  std::map<char, std::string> cwd_;
  char current_drive_ = 'C';
};

// The whole file; nullopt when it cannot be opened or read.
std::optional<std::string> read_whole_file(const DosFs& fs, std::string_view dos_path);
// The same by its host path. With `error`: errno when it fails, EFBIG for a
// file longer than `limit` (a user's import file, which may be endless).
std::optional<std::string> read_host_file(const std::string& host_path);
std::optional<std::string> read_host_file(const std::string& host_path, int& error, size_t limit = SIZE_MAX);

// DOS wildcard match of one name ("*.RPT", "SMITH?.*"), without regard to case.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

}  // namespace platform
