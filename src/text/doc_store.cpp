#include "text/doc_store.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "console/windows.h"
#include "platform/dos_error.h"
#include "platform/file_handle.h"
#include "platform/file_lock.h"
#include "platform/safe_writer.h"
#include "report/report_file.h"

namespace text {

namespace {

struct Header {
  uint16_t version = 0;
  int count = 0;
};

// Reads the header and checks it.
StoreStatus read_header(std::FILE* f, Header& h) {
  uint8_t b[kStoreHeaderSize];
  if (std::fseek(f, 0, SEEK_SET) != 0) return StoreStatus::read_failed;
  if (std::fread(b, 1, sizeof b, f) != sizeof b)
    return std::ferror(f) ? StoreStatus::read_failed : StoreStatus::short_header;
  h.version = static_cast<uint16_t>(b[0] | b[1] << 8);
  h.count = static_cast<int16_t>(static_cast<uint16_t>(b[2] | b[3] << 8));
  if (h.version != kStoreVersion) return StoreStatus::bad_version;
  if (h.count < 0 || h.count > kMaxDocs) return StoreStatus::bad_count;
  return StoreStatus::ok;
}

// Reads a store front to back through one 4096-byte buffer.
class Scanner {
 public:
  explicit Scanner(std::FILE* f, uint64_t at) : f_(f), offset_(at) {}

  // The next byte, -1 at the end of the file or on a read error.
  int next() {
    if (pos_ == fill_ && !refill()) return -1;
    ++offset_;
    return buf_[pos_++];
  }
  bool failed() const { return failed_; }
  uint64_t offset() const { return offset_; }  // file position of the next byte

  // Skips k documents; false when the file ends first.
  bool skip_docs(int k) {
    while (k > 0) {
      if (pos_ == fill_ && !refill()) return false;
      const uint8_t* start = buf_.data() + pos_;
      const uint8_t* end = buf_.data() + fill_;
      const uint8_t* hit = std::find(start, end, kDocEnd);
      const size_t used = static_cast<size_t>((hit == end ? end : hit + 1) - start);
      pos_ += used;
      offset_ += used;
      if (hit != end) --k;
    }
    return true;
  }

  // The strings up to the next 0x1A: at most 10 kept, each cut to 998.
  StoreStatus read_doc(Doc& out) {
    out.clear();
    std::string cur;
    bool any = false;  // bytes of a string not yet ended by its NUL
    for (;;) {
      const int c = next();
      if (c < 0) return failed_ ? StoreStatus::read_failed : StoreStatus::cut_short;
      if (c == kDocEnd) break;
      if (c == 0) {
        if (out.size() < kMaxDocStrings) out.push_back(std::move(cur));
        cur.clear();
        any = false;
      } else {
        if (cur.size() < kMaxDocString) cur += static_cast<char>(c);
        any = true;
      }
    }
    if (any && out.size() < kMaxDocStrings) out.push_back(std::move(cur));  // a last string without its NUL
    return StoreStatus::ok;
  }

  // Length of the document here, its 0x1A included.
  StoreStatus doc_length(uint64_t& length) {
    const uint64_t start = offset_;
    if (!skip_docs(1)) return failed_ ? StoreStatus::read_failed : StoreStatus::cut_short;
    length = offset_ - start;
    return StoreStatus::ok;
  }

 private:
  bool refill() {
    fill_ = std::fread(buf_.data(), 1, buf_.size(), f_);
    pos_ = 0;
    if (fill_ == 0 && std::ferror(f_)) failed_ = true;
    return fill_ > 0;
  }

  std::FILE* f_;
  std::array<uint8_t, kStoreBuffer> buf_{};
  size_t pos_ = 0;
  size_t fill_ = 0;
  uint64_t offset_;
  bool failed_ = false;
};

StoreStatus open_status(int error) {
  return error == ENOENT        ? StoreStatus::missing
         : error == EWOULDBLOCK ? StoreStatus::read_failed
                                : StoreStatus::open_failed;
}

bool file_size(std::FILE* f, uint64_t& size) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  const long at = std::ftell(f);
  if (at < 0) return false;
  size = static_cast<uint64_t>(at);
  return true;
}

bool valid_text(const Doc& doc) {
  for (size_t i = 0; i < doc.size() && i < kMaxDocStrings; ++i) {
    const std::string& s = doc[i];
    if (s.size() > kMaxDocString) return false;
    if (s.find('\0') != std::string::npos || s.find(static_cast<char>(kDocEnd)) != std::string::npos) return false;
  }
  return true;
}

}  // namespace

bool is_deleted(const Doc& doc) {
  return std::all_of(doc.begin(), doc.end(), [](const std::string& s) { return s.empty(); });
}

std::string encode_doc(const Doc& doc) {
  std::string out;
  for (size_t i = 0; i < doc.size() && i < kMaxDocStrings; ++i) {
    out += doc[i];
    out += '\0';
  }
  out += static_cast<char>(kDocEnd);
  return out;
}

namespace {

// A store opened for reading under a shared lock, with its header read.
struct OpenStore {
  platform::FileHandle file;
  Header header;
  StoreStatus status = StoreStatus::ok;
};

OpenStore open_for_reading(const platform::DosFs& fs, std::string_view path) {
  OpenStore store;
  auto lf = platform::open_locked(fs, path, "rb", platform::LockMode::shared);
  if (!lf) {
    store.status = open_status(lf.error);
    return store;
  }
  store.file.reset(lf.file);
  store.status = read_header(lf.file, store.header);
  return store;
}

}  // namespace

namespace {

// Reads the counted documents once, front to back: `want(i)` says whether
// document i (from 0) is kept. `extra` is set when bytes follow the last of
// them: the trace of a save that was cut off, never a document.
template <class Want, class Keep>
StoreStatus scan_docs(std::FILE* f, int count, Want want, Keep keep, bool* extra) {
  if (std::fseek(f, static_cast<long>(kStoreHeaderSize), SEEK_SET) != 0) return StoreStatus::read_failed;
  Scanner scan(f, kStoreHeaderSize);
  for (int i = 0; i < count; ++i) {
    if (!want(i)) {
      if (!scan.skip_docs(1)) return scan.failed() ? StoreStatus::read_failed : StoreStatus::cut_short;
      continue;
    }
    Doc doc;
    if (StoreStatus st = scan.read_doc(doc); st != StoreStatus::ok) return st;
    keep(i, std::move(doc));
  }
  if (extra) *extra = scan.next() >= 0;
  return scan.failed() ? StoreStatus::read_failed : StoreStatus::ok;
}

}  // namespace

StoreStatus load_docs(const platform::DosFs& fs, std::string_view file, const std::vector<int>& numbers,
                      std::vector<RecalledDoc>& out, bool* extra_bytes) {
  out.clear();
  if (extra_bytes) *extra_bytes = false;
  for (int n : numbers) out.push_back({n, StoreStatus::ok, {}});
  OpenStore store = open_for_reading(fs, file);
  if (store.status != StoreStatus::ok) {
    for (RecalledDoc& r : out) r.status = store.status;
    return store.status;
  }
  const int count = store.header.count;
  // Which numbers were asked for, by document; each is read once, in order.
  std::vector<char> wanted(static_cast<size_t>(count), 0);
  for (RecalledDoc& r : out) {
    if (r.number < 1 || r.number > count)
      r.status = StoreStatus::no_such_doc;
    else
      wanted[static_cast<size_t>(r.number - 1)] = 1;
  }
  std::vector<std::optional<Doc>> read(static_cast<size_t>(count));
  const StoreStatus st = scan_docs(
      store.file.get(), count, [&](int i) { return wanted[static_cast<size_t>(i)] != 0; },
      [&](int i, Doc doc) { read[static_cast<size_t>(i)] = std::move(doc); }, extra_bytes);
  for (RecalledDoc& r : out) {
    if (r.status != StoreStatus::ok) continue;
    const auto& got = read[static_cast<size_t>(r.number - 1)];
    if (got)
      r.doc = *got;
    else
      r.status = st == StoreStatus::ok ? StoreStatus::cut_short : st;
  }
  return st;
}

StoreStatus load_doc(const platform::DosFs& fs, std::string_view file, int n, Doc& out) {
  out.clear();
  std::vector<RecalledDoc> got;
  load_docs(fs, file, {n}, got);
  if (got[0].status == StoreStatus::ok) out = std::move(got[0].doc);
  return got[0].status;
}

StoreStatus load_all_docs(const platform::DosFs& fs, std::string_view file, std::vector<Doc>& out, bool* extra_bytes) {
  out.clear();
  if (extra_bytes) *extra_bytes = false;
  OpenStore store = open_for_reading(fs, file);
  if (store.status != StoreStatus::ok) return store.status;
  std::vector<Doc> docs;
  docs.reserve(static_cast<size_t>(store.header.count));
  const StoreStatus st = scan_docs(
      store.file.get(), store.header.count, [](int) { return true; },
      [&](int, Doc doc) { docs.push_back(std::move(doc)); }, extra_bytes);
  // The documents before the damage stay readable.
  out = std::move(docs);
  return st;
}

int count_docs(const platform::DosFs& fs, std::string_view file) {
  OpenStore store = open_for_reading(fs, file);
  return store.status == StoreStatus::ok ? store.header.count : 0;
}

namespace {

StoreStatus write_status(int error) {
  return error == ENOSPC || error == EFBIG || error == EDQUOT ? StoreStatus::no_room : StoreStatus::write_failed;
}

// Copies bytes [from, to) of the old store into the new one.
StoreStatus copy_range(std::FILE* f, uint64_t from, uint64_t to, platform::SafeWriter& out) {
  std::array<uint8_t, kStoreBuffer> buf{};
  if (std::fseek(f, static_cast<long>(from), SEEK_SET) != 0) return StoreStatus::read_failed;
  for (uint64_t left = to - from; left > 0;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, buf.size()));
    if (std::fread(buf.data(), 1, n, f) != n) return StoreStatus::read_failed;
    if (!out.write(buf.data(), n)) return write_status(out.error());
    left -= n;
  }
  return StoreStatus::ok;
}

}  // namespace

WriteResult store_doc(const platform::DosFs& fs, std::string_view file, const Doc& doc, int n) {
  WriteResult r;
  auto fail = [&r](StoreStatus st, int error = 0) {
    r.status = st;
    r.index = -1;
    if (error) r.dos_error = platform::dos_error_of(error);
    return r;
  };
  if (!valid_text(doc)) return fail(StoreStatus::bad_text);
  const bool existed = fs.exists(file);
  // Held until the new store has been renamed over this one: another writer
  // waits, then finds the new file (open_locked follows the rename).
  // Opened for writing too, so that a read-only store or a folder in its place
  // fails here.
  auto lf = platform::open_locked(fs, file, "r+b", platform::LockMode::exclusive, true);
  if (!lf) {
    const bool made = existed || fs.exists(file);
    r.status = made ? StoreStatus::open_failed : StoreStatus::create_failed;
    // A missing directory is "path not found", as DOS says it.
    r.dos_error = lf.error == ENOENT ? platform::dos_error::path_not_found : platform::dos_error_of(lf.error);
    return r;
  }
  platform::FileHandle closer(lf.file);
  std::FILE* f = lf.file;
  uint64_t size;
  if (!file_size(f, size)) return fail(StoreStatus::read_failed, EIO);
  // Empty: a new store, or the placeholder of a program that died making one.
  Header h;
  h.version = kStoreVersion;
  if (size > 0) {
    if (StoreStatus s = read_header(f, h); s != StoreStatus::ok) return fail(s);
  }
  // Where the counted documents lie; bytes after them are damage.
  std::vector<uint64_t> starts;
  uint64_t end = kStoreHeaderSize;
  if (h.count > 0) {
    if (std::fseek(f, static_cast<long>(kStoreHeaderSize), SEEK_SET) != 0) return fail(StoreStatus::read_failed, EIO);
    Scanner scan(f, kStoreHeaderSize);
    for (int i = 0; i < h.count; ++i) {
      starts.push_back(scan.offset());
      if (!scan.skip_docs(1)) return fail(scan.failed() ? StoreStatus::read_failed : StoreStatus::cut_short, EIO);
    }
    end = scan.offset();
  }
  starts.push_back(end);
  const bool overwrite = n >= 1 && n <= h.count;
  if (!overwrite && h.count >= kMaxDocs) return fail(StoreStatus::full);
  const int index = overwrite ? n - 1 : h.count;
  const int count = overwrite ? h.count : h.count + 1;

  platform::SafeWriter out(fs, file);
  const uint8_t head[kStoreHeaderSize] = {kStoreVersion & 0xFF, kStoreVersion >> 8, static_cast<uint8_t>(count & 0xFF),
                                          static_cast<uint8_t>((count >> 8) & 0xFF)};
  StoreStatus st = out.write(head, sizeof head) ? StoreStatus::ok : write_status(out.error());
  if (st == StoreStatus::ok) st = copy_range(f, kStoreHeaderSize, starts[static_cast<size_t>(index)], out);
  if (st == StoreStatus::ok && !out.write(encode_doc(doc))) st = write_status(out.error());
  if (st == StoreStatus::ok && overwrite) st = copy_range(f, starts[static_cast<size_t>(index + 1)], end, out);
  platform::ReplaceOptions replace;
  if (size > end && size > 0) {
    // What follows the documents is kept aside, as a damaged report is.
    auto keep = fs.host_path(report::damaged_keep_name(fs, file));
    if (keep)
      replace.backup = *keep;
    else
      st = StoreStatus::write_failed;
  }
  if (st == StoreStatus::ok && !out.commit(replace)) st = write_status(out.error());
  if (st != StoreStatus::ok) {
    const int error = out.error() ? out.error() : EIO;
    // The empty placeholder of a store being made goes again.
    if (lf.created) {
      closer.reset();
      fs.remove(file);
    }
    return fail(st, error);
  }
  r.index = index;
  r.unconfirmed = out.unconfirmed();
  return r;
}

std::optional<Doc> read_doc(console::Console& con, const platform::DosFs& fs, std::string_view file, int n) {
  std::vector<RecalledDoc> got;
  bool extra = false;
  const StoreStatus s = load_docs(fs, file, {n}, got, &extra);
  show_read_status(con, fs, file, got[0].status == StoreStatus::bad_version ? StoreStatus::bad_version : s, extra);
  if (got[0].status != StoreStatus::ok) return std::nullopt;
  return std::move(got[0].doc);
}

void show_read_status(console::Console& con, const platform::DosFs& fs, std::string_view file, StoreStatus s,
                      bool extra_bytes) {
  if (s == StoreStatus::bad_version) {
    console::message_line(con, kBadVersionMessage);
  } else if (extra_bytes) {
    const size_t cut = file.find_last_of("\\/:");
    const std::string keep = report::damaged_keep_name(fs, file);
    const std::string text = std::string(file.substr(cut + 1)) + " is damaged after its documents; kept as " +
                             keep.substr(keep.find_last_of("\\/:") + 1) + " at next save";
    console::message_line(con, text.substr(0, 76));
  }
}

int write_doc(console::Console& con, const platform::DosFs& fs, std::string_view file, const Doc& doc, int n) {
  const WriteResult r = store_doc(fs, file, doc, n);
  switch (r.status) {
    case StoreStatus::ok:
      if (r.unconfirmed) console::message_line(con, platform::kUnconfirmedSaveText);
      return r.index;
    case StoreStatus::bad_version: console::message_line(con, kBadVersionMessage); return -1;
    case StoreStatus::full:
    case StoreStatus::bad_text: return -1;
    case StoreStatus::no_room:
      console::message_line(con, "write_doc - ERROR #" + std::to_string(platform::dos_error::disk_full));
      return -1;
    default: {
      const int dos = r.dos_error ? r.dos_error : platform::dos_error::general_failure;
      console::message_line(con, "write_doc - ERROR #" + std::to_string(dos));
      return r.status == StoreStatus::create_failed ? -2 : -1;
    }
  }
}

}  // namespace text
