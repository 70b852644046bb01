#pragma once
// Store files: the document stores of the fields, the scrap store and block
// files share one format. Version word 511, a 16-bit signed count, then the
// documents in number order, each a run of NUL-terminated strings ended by
// 0x1A. A document of empty strings is a deleted one that keeps its number.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "platform/dosfs.h"

namespace text {

inline constexpr uint16_t kStoreVersion = 511;
inline constexpr int kMaxDocs = 512;
inline constexpr size_t kMaxDocStrings = 10;
inline constexpr uint8_t kDocEnd = 0x1A;
inline constexpr size_t kStoreHeaderSize = 4;
inline constexpr size_t kStoreBuffer = 4096;
// No string of a document is longer than the edit buffer holds.
inline constexpr size_t kMaxDocString = 998;

inline constexpr std::string_view kBadVersionMessage = "Error...Bad Document Version Number.";

using Doc = std::vector<std::string>;

enum class StoreStatus {
  ok,
  missing,        // no such file
  open_failed,    // exists (or its directory is missing) but cannot be opened
  create_failed,  // did not exist and could not be made
  short_header,
  bad_version,
  bad_count,    // the count is negative or past 512
  no_such_doc,  // number outside 1..count
  cut_short,    // the file ends inside the documents the count promises
  full,         // 512 documents already
  bad_text,     // a string holds NUL or 0x1A, or is longer than 998
  no_room,      // the disk is full; the store is as it was
  read_failed,
  write_failed,
};

// A deleted document: every string empty.
bool is_deleted(const Doc& doc);

// The bytes of one document as stored: each string and its NUL, then 0x1A.
// At most the first 10 strings count.
std::string encode_doc(const Doc& doc);

// --- The file, without the screen.

// Document n (from 1), at most its first 10 strings, each cut to 998.
StoreStatus load_doc(const platform::DosFs& fs, std::string_view file, int n, Doc& out);

struct RecalledDoc {
  int number = 0;
  StoreStatus status = StoreStatus::ok;
  Doc doc;
};
// The documents of these numbers, in the order asked, from one pass over the
// store in ascending order. `extra_bytes` is set when bytes follow the last
// counted document: damage that the next write keeps aside.
StoreStatus load_docs(const platform::DosFs& fs, std::string_view file, const std::vector<int>& numbers,
                      std::vector<RecalledDoc>& out, bool* extra_bytes = nullptr);
// Every document of the store in number order (deleted ones included); those
// before a damage when the store is cut short.
StoreStatus load_all_docs(const platform::DosFs& fs, std::string_view file, std::vector<Doc>& out,
                          bool* extra_bytes = nullptr);

struct WriteResult {
  StoreStatus status = StoreStatus::ok;
  int index = -1;            // number from 0 under which it was written
  int dos_error = 0;         // the DOS error number of a failed open, create or write
  bool unconfirmed = false;  // written and in place, but the disk did not confirm it
};
// Overwrites document n when 1 <= n <= count, else appends after the counted
// documents. Creates a missing store. The new store is written beside the old
// one and renamed over it, so any failure leaves the store exactly as it was;
// bytes past the counted documents are dropped, the old file kept aside as a
// damaged one (NAME.BAD).
WriteResult store_doc(const platform::DosFs& fs, std::string_view file, const Doc& doc, int n);

// The count of the header; 0 when the file is missing or not a sound store.
int count_docs(const platform::DosFs& fs, std::string_view file);

// --- With the screen, as the user meets them.

// null when the document cannot be read; a wrong version shows
// "Error...Bad Document Version Number." on line 24, bytes past the last
// document a damage message.
std::optional<Doc> read_doc(console::Console& con, const platform::DosFs& fs, std::string_view file, int n);
// The messages of a read: the bad version, or bytes past the last document.
void show_read_status(console::Console& con, const platform::DosFs& fs, std::string_view file, StoreStatus s,
                      bool extra_bytes);
// The number (from 0) it was written under, -1 on failure, -2 when the store
// could not be created. Every failure, of an append or an overwrite alike,
// shows "write_doc - ERROR #%d" (the DOS error number) on line 24, a wrong
// version its message; it never ends the program and never beeps: the caller
// beeps for every failure.
int write_doc(console::Console& con, const platform::DosFs& fs, std::string_view file, const Doc& doc, int n);

}  // namespace text
