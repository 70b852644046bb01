/*
 * Translates DOS paths to host paths and does the file work through them. full_dos_path first
 * settles drive, current directory and dot parts; host_path then walks the result down from the
 * drive's host directory, matching one name at a time. A drive must be mapped before paths on it
 * resolve, and an unmapped drive or a climb above the root makes the operation fail. The object
 * holds the drive map, a current directory for each drive and the current drive, with letters kept
 * in upper case.
 */
#include "platform/dosfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/split_words.h"

namespace platform {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

std::vector<std::string> split_components(std::string_view dir) { return split_words(dir, "\\/"); }

// The entry of a host directory whose name matches without regard to case.
std::optional<std::string> find_entry(const std::string& host_dir, const std::string& name) {
  struct stat st {};
  std::string exact = host_dir + "/" + name;
  // The exact spelling is tried first, which saves a directory scan and decides between names that
  // differ only in case. lstat also accepts a link whose target is missing.
  if (lstat(exact.c_str(), &st) == 0) return name;
  DIR* d = opendir(host_dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  // Without an exact match the first fitting entry is taken, in whatever order the host lists
  // them.
  while (dirent* e = readdir(d)) {
    if (same_name(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

}  // namespace

void DosFs::map_drive(char letter, const std::string& host_dir) {
  // Trailing slashes go because host_path appends "/" and a name: "/data//" is kept as "/data",
  // while "/" alone stays.
  std::string dir = host_dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  drives_[upper(letter)] = dir;
}

bool DosFs::drive_mapped(char letter) const { return drives_.count(upper(letter)) != 0; }

std::string DosFs::drive_root(char letter) const {
  auto it = drives_.find(upper(letter));
  return it == drives_.end() ? std::string() : it->second;
}

bool DosFs::set_current_drive(char letter) {
  if (!drive_mapped(letter)) return false;
  current_drive_ = upper(letter);
  return true;
}

// An empty result means the root, or a drive whose directory was never set.
std::string DosFs::current_dir(char letter) const {
  auto it = cwd_.find(upper(letter));
  return it == cwd_.end() ? std::string() : it->second;
}

bool DosFs::set_current_dir(char letter, std::string_view dos_dir) {
  letter = upper(letter);
  if (!drive_mapped(letter)) return false;
  // A leading separator starts from the root, anything else from this drive's own directory: from
  // "DATA\SUB", "..\X" leads to "DATA\X".
  std::string base = dos_dir.size() && (dos_dir[0] == '\\' || dos_dir[0] == '/') ? std::string() : current_dir(letter);
  std::vector<std::string> parts = split_components(base);
  for (auto& p : split_components(dos_dir)) {
    if (p == ".") continue;
    if (p == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else {
      parts.push_back(p);
    }
  }
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "\\" : "") + parts[i];
  std::string candidate = std::string(1, letter) + ":\\" + joined;
  // Nothing is stored until the host confirms the directory, so a failed change leaves the old one
  // in force.
  if (!is_directory(candidate)) return false;
  cwd_[letter] = joined;
  return true;
}

// An empty string is the failure value; a valid result has at least the three characters of "C:\".
// With drive C in "DATA", "C:X.RPT" becomes "C:\DATA\X.RPT" but "C:\X.RPT" stays as it is.
std::string DosFs::full_dos_path(std::string_view path) const {
  char drive = current_drive_;
  if (path.size() >= 2 && path[1] == ':') {
    drive = upper(path[0]);
    path.remove_prefix(2);
  }
  if (!drive_mapped(drive)) return {};
  std::vector<std::string> parts;
  if (path.empty() || (path[0] != '\\' && path[0] != '/')) parts = split_components(current_dir(drive));
  for (auto& p : split_components(path)) {
    if (p == ".") continue;
    if (p == "..") {
      // A climb above the root is refused, not clamped to it, which keeps host_path from leaving
      // the drive's directory by "..".
      if (parts.empty()) return {};
      parts.pop_back();
    } else {
      parts.push_back(p);
    }
  }
  std::string out = std::string(1, drive) + ":\\";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "\\" : "") + parts[i];
  return out;
}

std::optional<std::string> DosFs::host_path(std::string_view dos_path) const {
  std::string full = full_dos_path(dos_path);
  if (full.empty()) return std::nullopt;
  std::string host = drive_root(full[0]);
  // Skips the "C:\" prefix. For the root itself no parts remain, and the drive's host directory is
  // returned.
  auto parts = split_components(std::string_view(full).substr(3));
  for (size_t i = 0; i < parts.size(); ++i) {
    auto found = find_entry(host, parts[i]);
    if (!found) {
      // A missing component: keep the given case for it and everything after.
      for (size_t j = i; j < parts.size(); ++j) host += "/" + parts[j];
      // A path is returned even though nothing exists there, so that open can create the file.
      // Callers that need an existing file must test for it, as exists does with stat.
      return host;
    }
    // Uses the host's spelling: with a host directory "Data", "C:\DATA\NEW.RPT" leads to
    // "Data/NEW.RPT" below the root.
    host += "/" + *found;
  }
  return host;
}

bool DosFs::exists(std::string_view dos_path) const {
  auto h = host_path(dos_path);
  struct stat st {};
  return h && stat(h->c_str(), &st) == 0;
}

bool DosFs::is_directory(std::string_view dos_path) const {
  auto h = host_path(dos_path);
  struct stat st {};
  return h && stat(h->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DosFs::remove(std::string_view dos_path) const {
  auto h = host_path(dos_path);
  return h && ::unlink(h->c_str()) == 0;
}

bool DosFs::rename(std::string_view from, std::string_view to) const {
  auto a = host_path(from);
  auto b = host_path(to);
  if (!a || !b) return false;
  struct stat st {};
  if (stat(b->c_str(), &st) == 0) return false;  // DOS rename never replaces
  return ::rename(a->c_str(), b->c_str()) == 0;
}

std::optional<uint64_t> DosFs::file_size(std::string_view dos_path) const {
  auto h = host_path(dos_path);
  struct stat st {};
  if (!h || stat(h->c_str(), &st) != 0) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

std::optional<int64_t> DosFs::modified(std::string_view dos_path) const {
  auto h = host_path(dos_path);
  struct stat st {};
  if (!h || stat(h->c_str(), &st) != 0) return std::nullopt;
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

uint64_t DosFs::free_space(char letter) const {
  // The test value replaces the real figure for any letter, mapped or not.
  if (fake_free_space) return *fake_free_space;
  std::string root = drive_root(letter);
  struct statvfs vfs {};
  // A failed query counts as unlimited too, just like an unmapped drive.
  if (root.empty() || statvfs(root.c_str(), &vfs) != 0) return UINT64_MAX;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

bool dos_wildcard_match(std::string_view pattern, std::string_view name) {
  // DOS splits at the dot: "*" covers the base or the extension, "?" one character.
  auto split = [](std::string_view s) {
    // The last dot divides: "A.B.TXT" has base "A.B" and extension "TXT". A name without a dot has
    // an empty extension.
    size_t dot = s.rfind('.');
    if (dot == std::string_view::npos) return std::pair{s, std::string_view()};
    return std::pair{s.substr(0, dot), s.substr(dot + 1)};
  };
  auto part_match = [](std::string_view p, std::string_view n) {
    size_t i = 0;
    for (; i < p.size(); ++i) {
      // A star accepts the rest of its part, and pattern characters after it are not looked at:
      // "A*B" matches "AXY".
      if (p[i] == '*') return true;
      // Each "?" needs a character, so "SMITH?" does not match "SMITH".
      if (i >= n.size()) return false;
      if (p[i] != '?' && upper(p[i]) != upper(n[i])) return false;
    }
    return i == n.size();
  };
  // A lone "*" needs this case: split would give it an empty extension, and it would then miss
  // "SMITH.RPT".
  if (pattern == "*.*" || pattern == "*") return true;
  auto [pb, pe] = split(pattern);
  auto [nb, ne] = split(name);
  return part_match(pb, nb) && part_match(pe, ne);
}

std::vector<FindEntry> DosFs::find(std::string_view dos_pattern) const {
  std::vector<FindEntry> out;
  std::string full = full_dos_path(dos_pattern);
  if (full.empty()) return out;
  // A full path has a backslash after the drive colon, so the search always succeeds.
  // "C:\DATA\*.RPT" is cut into "C:\DATA\" and "*.RPT".
  size_t slash = full.rfind('\\');
  std::string dir = full.substr(0, slash + 1);
  std::string pattern = full.substr(slash + 1);
  auto host = host_path(dir);
  if (!host) return out;
  DIR* d = opendir(host->c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!dos_wildcard_match(pattern, name)) continue;
    struct stat st {};
    // Leaves out an entry that vanished since it was listed or a link without a target.
    if (stat((*host + "/" + name).c_str(), &st) != 0) continue;
    out.push_back({name, static_cast<uint64_t>(st.st_size), S_ISDIR(st.st_mode),
                   static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
  }
  closedir(d);
  // The host lists entries in no fixed order; sorting by byte value gives a stable one, with
  // upper-case letters before lower-case ones.
  std::sort(out.begin(), out.end(), [](const FindEntry& a, const FindEntry& b) { return a.name < b.name; });
  return out;
}

std::optional<std::string> read_whole_file(const DosFs& fs, std::string_view dos_path) {
  auto host = fs.host_path(dos_path);
  if (!host) return std::nullopt;
  return read_host_file(*host);
}

std::optional<std::string> read_host_file(const std::string& host_path) {
  int error = 0;
  return read_host_file(host_path, error);
}

std::optional<std::string> read_host_file(const std::string& host_path, int& error, size_t limit) {
  // Cleared so that an old value is not taken for the cause of this failure; EIO stands in when
  // the library sets none.
  errno = 0;
  FILE* f = std::fopen(host_path.c_str(), "rb");
  if (!f) {
    error = errno ? errno : EIO;
    return std::nullopt;
  }
  std::string out;
  char buf[4096];
  size_t got;
  bool too_long = false;
  while (!too_long && (got = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Subtracting cannot wrap, since out never grows past the limit, while adding could. With a
    // limit of 5000 and 4096 bytes read, 904 more still fit and 905 are too many.
    too_long = got > limit - out.size();
    if (!too_long) out.append(buf, got);
  }
  const bool failed = std::ferror(f) != 0;
  // Saved before fclose, which may change errno.
  const int read_error = errno;
  std::fclose(f);
  if (failed || too_long) {
    error = too_long ? EFBIG : (read_error ? read_error : EIO);
    return std::nullopt;
  }
  error = 0;
  return out;
}

// The caller owns the returned stream and must close it. Modes such as "wb" can create a file
// because host_path also answers for missing names.
FILE* DosFs::open(std::string_view dos_path, const char* mode) const {
  auto h = host_path(dos_path);
  if (!h) return nullptr;
  return std::fopen(h->c_str(), mode);
}

}  // namespace platform
