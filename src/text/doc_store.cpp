#include "text/doc_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "console/windows.h"
#include "platform/dos_error.h"
#include "platform/file_handle.h"
#include "platform/file_lock.h"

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
  if (std::fread(b, 1, sizeof b, f) != sizeof b) return std::ferror(f) ? StoreStatus::read_failed : StoreStatus::short_header;
  h.version = static_cast<uint16_t>(b[0] | b[1] << 8);
  h.count = static_cast<int16_t>(static_cast<uint16_t>(b[2] | b[3] << 8));
  if (h.version != kStoreVersion) return StoreStatus::bad_version;
  if (h.count < 0 || h.count > kMaxDocs) return StoreStatus::bad_count;
  return StoreStatus::ok;
}

bool write_header(std::FILE* f, int count) {
  const uint8_t b[kStoreHeaderSize] = {kStoreVersion & 0xFF, kStoreVersion >> 8, static_cast<uint8_t>(count & 0xFF),
                                       static_cast<uint8_t>((count >> 8) & 0xFF)};
  return std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(b, 1, sizeof b, f) == sizeof b;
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
  return error == ENOENT ? StoreStatus::missing : error == EWOULDBLOCK ? StoreStatus::read_failed : StoreStatus::open_failed;
}

bool file_size(std::FILE* f, uint64_t& size) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  const long at = std::ftell(f);
  if (at < 0) return false;
  size = static_cast<uint64_t>(at);
  return true;
}

// Cuts the open store at `size`.
bool cut_file(const platform::DosFs& fs, std::string_view file, std::FILE* f, uint64_t size) {
  if (std::fflush(f) != 0) return false;
  auto host = fs.host_path(file);
  if (!host) return false;
  std::error_code ec;
  std::filesystem::resize_file(*host, size, ec);
  return !ec;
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

StoreStatus load_doc(const platform::DosFs& fs, std::string_view file, int n, Doc& out) {
  out.clear();
  OpenStore store = open_for_reading(fs, file);
  if (store.status != StoreStatus::ok) return store.status;
  if (n < 1 || n > store.header.count) return StoreStatus::no_such_doc;
  Scanner scan(store.file.get(), kStoreHeaderSize);
  if (!scan.skip_docs(n - 1)) return scan.failed() ? StoreStatus::read_failed : StoreStatus::cut_short;
  Doc doc;
  if (StoreStatus s = scan.read_doc(doc); s != StoreStatus::ok) return s;
  out = std::move(doc);
  return StoreStatus::ok;
}

StoreStatus load_all_docs(const platform::DosFs& fs, std::string_view file, std::vector<Doc>& out) {
  out.clear();
  OpenStore store = open_for_reading(fs, file);
  if (store.status != StoreStatus::ok) return store.status;
  const Header& h = store.header;
  Scanner scan(store.file.get(), kStoreHeaderSize);
  std::vector<Doc> docs;
  docs.reserve(static_cast<size_t>(h.count));
  for (int i = 0; i < h.count; ++i) {
    Doc doc;
    StoreStatus s = scan.read_doc(doc);
    if (s == StoreStatus::cut_short) break;  // the documents before the damage stay readable
    if (s != StoreStatus::ok) return s;
    docs.push_back(std::move(doc));
  }
  out = std::move(docs);
  return static_cast<int>(out.size()) == h.count ? StoreStatus::ok : StoreStatus::cut_short;
}

int count_docs(const platform::DosFs& fs, std::string_view file) {
  OpenStore store = open_for_reading(fs, file);
  return store.status == StoreStatus::ok ? store.header.count : 0;
}

bool move_data(std::FILE* f, uint64_t from, int64_t delta, StoreStatus* why) {
  auto fail = [&](StoreStatus s) {
    if (why) *why = s;
    return false;
  };
  uint64_t size;
  if (!file_size(f, size)) return fail(StoreStatus::read_failed);
  if (delta == 0) return true;
  if (from > size || (delta < 0 && static_cast<uint64_t>(-delta) > from)) return fail(StoreStatus::write_failed);
  std::array<uint8_t, kStoreBuffer> buf{};
  if (delta > 0) {
    // Room first: when the disk is full this is the write that fails, while
    // every byte of the file is still where it was.
    for (uint64_t left = static_cast<uint64_t>(delta); left > 0;) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(left, buf.size()));
      if (std::fseek(f, 0, SEEK_END) != 0 || std::fwrite(buf.data(), 1, n, f) != n) return fail(StoreStatus::no_room);
      left -= n;
    }
    if (std::fflush(f) != 0) return fail(StoreStatus::no_room);
    // From the end backwards, so that nothing is overwritten before it is read.
    for (uint64_t end = size; end > from;) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(end - from, buf.size()));
      const uint64_t start = end - n;
      if (std::fseek(f, static_cast<long>(start), SEEK_SET) != 0 || std::fread(buf.data(), 1, n, f) != n)
        return fail(StoreStatus::read_failed);
      if (std::fseek(f, static_cast<long>(start + static_cast<uint64_t>(delta)), SEEK_SET) != 0 ||
          std::fwrite(buf.data(), 1, n, f) != n)
        return fail(StoreStatus::write_failed);
      end = start;
    }
  } else {
    const uint64_t back = static_cast<uint64_t>(-delta);
    for (uint64_t start = from; start < size;) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(size - start, buf.size()));
      if (std::fseek(f, static_cast<long>(start), SEEK_SET) != 0 || std::fread(buf.data(), 1, n, f) != n)
        return fail(StoreStatus::read_failed);
      if (std::fseek(f, static_cast<long>(start - back), SEEK_SET) != 0 || std::fwrite(buf.data(), 1, n, f) != n)
        return fail(StoreStatus::write_failed);
      start += n;
    }
  }
  if (std::fflush(f) != 0) return fail(StoreStatus::write_failed);
  return true;
}

WriteResult store_doc(const platform::DosFs& fs, std::string_view file, const Doc& doc, int n) {
  WriteResult r;
  if (!valid_text(doc)) {
    r.status = StoreStatus::bad_text;
    return r;
  }
  const bool existed = fs.exists(file);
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
  if (!file_size(f, size)) {
    r.status = StoreStatus::read_failed;
    return r;
  }
  // A new store, or an empty file left by a program that died while making one.
  if (size == 0) {
    if (!write_header(f, 0) || std::fflush(f) != 0) {
      r.status = StoreStatus::write_failed;
      if (lf.created) {
        closer.reset();
        fs.remove(file);
      }
      return r;
    }
  }
  Header h;
  if (StoreStatus s = read_header(f, h); s != StoreStatus::ok) {
    r.status = s;
    return r;
  }
  const std::string bytes = encode_doc(doc);
  uint64_t at;
  if (n >= 1 && n <= h.count) {
    Scanner scan(f, kStoreHeaderSize);
    if (std::fseek(f, static_cast<long>(kStoreHeaderSize), SEEK_SET) != 0 || !scan.skip_docs(n - 1)) {
      r.status = scan.failed() ? StoreStatus::read_failed : StoreStatus::cut_short;
      return r;
    }
    at = scan.offset();
    uint64_t old_length;
    if (StoreStatus s = scan.doc_length(old_length); s != StoreStatus::ok) {
      r.status = s;
      return r;
    }
    const int64_t delta = static_cast<int64_t>(bytes.size()) - static_cast<int64_t>(old_length);
    if (!file_size(f, size)) {
      r.status = StoreStatus::read_failed;
      return r;
    }
    if (delta != 0) {
      StoreStatus why = StoreStatus::write_failed;
      if (!move_data(f, at + old_length, delta, &why)) {
        // No room: the file is whole but may have grown; take that back.
        if (why == StoreStatus::no_room) cut_file(fs, file, f, size);
        r.status = why;
        return r;
      }
      if (delta < 0 && !cut_file(fs, file, f, size - static_cast<uint64_t>(-delta))) {
        r.status = StoreStatus::write_failed;
        return r;
      }
    }
    r.index = n - 1;
  } else {
    if (h.count >= kMaxDocs) {
      r.status = StoreStatus::full;
      return r;
    }
    if (!file_size(f, size)) {
      r.status = StoreStatus::read_failed;
      return r;
    }
    at = size;
    r.index = h.count;
  }
  if (std::fseek(f, static_cast<long>(at), SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
      std::fflush(f) != 0) {
    if (r.index == h.count) cut_file(fs, file, f, at);  // an append leaves no partial document behind
    r.status = StoreStatus::write_failed;
    r.index = -1;
    return r;
  }
  if (r.index == h.count && (!write_header(f, h.count + 1) || std::fflush(f) != 0)) {
    cut_file(fs, file, f, at);
    r.status = StoreStatus::write_failed;
    r.index = -1;
    return r;
  }
  const int closed = std::fclose(closer.release());
  if (closed != 0) {
    r.status = StoreStatus::write_failed;
    r.index = -1;
  }
  return r;
}

std::optional<Doc> read_doc(console::Console& con, const platform::DosFs& fs, std::string_view file, int n) {
  Doc doc;
  const StoreStatus s = load_doc(fs, file, n, doc);
  if (s == StoreStatus::bad_version) console::message_line(con, kBadVersionMessage);
  if (s != StoreStatus::ok) return std::nullopt;
  return doc;
}

int write_doc(console::Console& con, const platform::DosFs& fs, std::string_view file, const Doc& doc, int n) {
  const WriteResult r = store_doc(fs, file, doc, n);
  switch (r.status) {
    case StoreStatus::ok:
      return r.index;
    case StoreStatus::bad_version:
      console::message_line(con, kBadVersionMessage);
      return -1;
    case StoreStatus::open_failed:
      console::message_line(con, "write_doc - ERROR #" + std::to_string(r.dos_error));
      return -1;
    case StoreStatus::create_failed:
      console::message_line(con, "write_doc - ERROR #" + std::to_string(r.dos_error));
      return -2;
    case StoreStatus::no_room:
      console::message_line(con, "write_doc - ERROR #" + std::to_string(platform::dos_error::disk_full));
      return -1;
    default:
      return -1;
  }
}

}  // namespace text
