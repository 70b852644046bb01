#include "text/store_rewrite.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "console/text_utils.h"
#include "platform/file_handle.h"
#include "platform/file_lock.h"
#include "platform/safe_writer.h"
#include "text/doc_store.h"

namespace text {

namespace {

// Where a document lies in the store, and what sorts it.
struct Item {
  uint64_t offset = 0;
  uint64_t length = 0;  // its 0x1A included
  int number = 0;
  bool empty = true;
  std::string key;  // upper case, from its first non-NUL byte
};

// One pass over the documents the header counts.
int scan_store(std::FILE* f, size_t key_length, std::vector<Item>& items) {
  uint8_t head[kStoreHeaderSize];
  if (std::fread(head, 1, sizeof head, f) != sizeof head) return rewrite_error::short_header;
  if ((head[0] | head[1] << 8) != kStoreVersion) return rewrite_error::bad_version;
  const int count = static_cast<int16_t>(static_cast<uint16_t>(head[2] | head[3] << 8));
  if (count < 0 || count > kMaxDocs) return rewrite_error::damaged;
  try {
    items.reserve(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    return rewrite_error::no_memory;
  }
  std::array<uint8_t, kStoreBuffer> buf;
  size_t pos = 0, fill = 0;
  uint64_t offset = kStoreHeaderSize;
  Item cur;
  cur.offset = offset;
  bool in_key = false, key_done = false;
  while (static_cast<int>(items.size()) < count) {
    if (pos == fill) {
      fill = std::fread(buf.data(), 1, buf.size(), f);
      pos = 0;
      if (fill == 0) return std::ferror(f) ? rewrite_error::cannot_open : rewrite_error::damaged;
    }
    const uint8_t c = buf[pos++];
    ++offset;
    if (c == kDocEnd) {
      cur.length = offset - cur.offset;
      cur.number = static_cast<int>(items.size()) + 1;
      items.push_back(std::move(cur));
      cur = Item{};
      cur.offset = offset;
      in_key = key_done = false;
    } else if (c == 0) {
      if (in_key) key_done = true;
      in_key = false;
    } else {
      cur.empty = false;
      if (!key_done) in_key = true;
      if (in_key && cur.key.size() <= key_length) cur.key += static_cast<char>(console::to_upper(c));
    }
  }
  return rewrite_error::none;
}

// The key character; a document without text sorts as its terminator.
uint8_t lead(const Item& item) { return item.key.empty() ? kDocEnd : static_cast<uint8_t>(item.key[0]); }

bool sorts_after(const Item& a, const Item& b) {
  return std::lexicographical_compare(b.key.begin(), b.key.end(), a.key.begin(), a.key.end(),
                                      [](char x, char y) { return static_cast<uint8_t>(x) < static_cast<uint8_t>(y); });
}

// Items i < j of [from, to) are exchanged whenever j must come first. Not
// stable: the order in which documents of equal text come out follows these
// exchanges.
template <class Before>
void exchange_sort(std::vector<const Item*>& v, size_t from, size_t to, Before j_first) {
  for (size_t i = from; i < to; ++i)
    for (size_t j = i + 1; j < to; ++j)
      if (j_first(v[i], v[j])) std::swap(v[i], v[j]);
}

// Writes the kept documents in the given order beside the store and renames
// the result over it.
int write_store(const platform::DosFs& fs, std::string_view file, std::FILE* src, const std::vector<const Item*>& order,
                int pass, const RewriteProgress& progress, bool& unconfirmed) {
  if (order.empty()) return fs.remove(file) ? rewrite_error::none : rewrite_error::write_failed;
  platform::SafeWriter out(fs, file);
  const uint16_t count = static_cast<uint16_t>(order.size());
  const uint8_t head[kStoreHeaderSize] = {kStoreVersion & 0xFF, kStoreVersion >> 8, static_cast<uint8_t>(count & 0xFF),
                                          static_cast<uint8_t>(count >> 8)};
  if (!out.write(head, sizeof head)) return rewrite_error::write_failed;
  uint64_t expected = kStoreHeaderSize;
  std::array<uint8_t, kStoreBuffer> buf;
  for (const Item* item : order) {
    if (progress) progress(pass, item->number);
    if (std::fseek(src, static_cast<long>(item->offset), SEEK_SET) != 0) return rewrite_error::cannot_open;
    for (uint64_t left = item->length; left > 0;) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(left, buf.size()));
      if (std::fread(buf.data(), 1, n, src) != n) return rewrite_error::cannot_open;
      if (!out.write(buf.data(), n)) return rewrite_error::write_failed;
      left -= n;
    }
    expected += item->length;
  }
  // The copy must be whole before it may replace the store.
  if (!out.ok() || out.written() != expected) return rewrite_error::write_failed;
  if (!out.commit()) return rewrite_error::write_failed;
  unconfirmed = out.unconfirmed();
  return rewrite_error::none;
}

RewriteResult rewrite(const platform::DosFs& fs, std::string_view file, bool sort, size_t compare_length,
                      const RewriteProgress& progress) {
  RewriteResult r;
  // Held for the whole rewrite, so that no other program writes a document
  // into the old store after it has been copied.
  auto lf = platform::open_locked(fs, file, "rb", platform::LockMode::exclusive);
  if (!lf) {
    r.error = rewrite_error::cannot_open;
    return r;
  }
  platform::FileHandle closer(lf.file);
  std::vector<Item> items;
  r.error = scan_store(lf.file, sort ? compare_length : 0, items);
  if (r.error != rewrite_error::none) return r;
  std::vector<const Item*> all;
  for (const Item& item : items) all.push_back(&item);
  if (sort) {
    if (progress) progress(1, 0);
    exchange_sort(all, 0, all.size(), [](const Item* a, const Item* b) { return lead(*b) < lead(*a); });
    if (progress) progress(2, 0);
    for (size_t run = 0; run < all.size();) {
      size_t end = run + 1;
      while (end < all.size() && lead(*all[end]) == lead(*all[run])) ++end;
      exchange_sort(all, run, end, [](const Item* a, const Item* b) { return sorts_after(*a, *b); });
      run = end;
    }
  }
  std::vector<const Item*> order;
  for (const Item* item : all)
    if (!item->empty) order.push_back(item);
  const int pass = sort ? 3 : 1;
  r.error = write_store(fs, file, lf.file, order, pass, progress, r.unconfirmed);
  if (r.error == rewrite_error::none) r.count = static_cast<int>(order.size());
  return r;
}

}  // namespace

RewriteResult renumber_store(const platform::DosFs& fs, std::string_view file, const RewriteProgress& progress) {
  return rewrite(fs, file, false, 0, progress);
}

RewriteResult alphabetize_store(const platform::DosFs& fs, std::string_view file, size_t compare_length,
                                const RewriteProgress& progress) {
  return rewrite(fs, file, true, compare_length, progress);
}

}  // namespace text
